#pragma once

#include "devices/brivola/ble_measurement.h"
#include "devices/brivola/ble_metadata.h"
#include "devices/brivola/ble_rawmeasure.h"
#include "devices/brivola/ota_protocol.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>

#include <functional>

class QTimer;
class brivola_info;
class gatt_controller;
class gatt_service;
class ota_flash_row;
class ota_fwfile;

// The Bluetooth LE link to one Brivola photometer: connection, the command
// channel (write a command, wait for the ready notification, read the reply),
// the read sequence after connecting and the firmware update through the
// bootloader. Runs on the GUI thread, paced by single-shot timers whose context
// is the link, so pending steps die with it. One link per connection attempt.
class ble_device : public QObject
{
    Q_OBJECT

public:
    enum pstate {
        psNotconn = 0,
        psConnecting = 1,
        psInitiating = 2,
        psWaitStatus = 3,
        psReady = 4,
        psWaitMeasure = 5,
        psReConnecting = 6,
        psWaitReadMDL = 7,
        psWaitReadMDH = 8,
        psWaitReadRowL = 9,
        psWaitReadRowH = 10,
        psWaitResetMM = 11,
        psOTA_started = 12,
        psOTA_waitreboot = 13,
        psOTA_waitreconnect = 14,
        psOTA_reconnecting = 15,
        psOTA_serviceDiscovery = 16,
        psOTA_serviceDetailDiscovery = 17,
        psOTA_enabling_notifications = 18,
        psOTA_entering_bootloader = 19,
        psOTA_exiting_bootloader = 20,
        psOTA_sending_row_data = 21,
        psOTA_programming_row = 22,
        psOTA_verifying_row = 23,
        psOTA_verifying_flash = 24,
        psX_ready = 25,
        psX_wait_pairing = 26,
        psX_wait_pairing_prediscover = 27,
        ps_wait_get_ID = 28,
        ps_wait_set_ID = 29,
    };
    Q_ENUM(pstate)

    // GATT identifiers, upper case without braces
    static const QString uuid_service;
    static const QString uuid_cmd;
    static const QString uuid_resp;
    static const QString uuid_resp_signal;
    static const QString uuid_ota_service;
    static const QString uuid_ota_data;

    // rows of the device's flash read by the link
    static constexpr int row_metadata = 0x03FC;
    static constexpr int row_first_measurement = 0x03FA;
    static constexpr int rows_measurements = 16;
    // the bootloader must answer every packet within this time (paced)
    static constexpr int ota_reply_timeout_ms = 10000;

    // Called with false at the end of a firmware update; the application sets it
    // to its adapter switch.
    static void set_adapter_hook(std::function<void(bool)> hook);

    ble_device(QObject* parent, const QBluetoothDeviceInfo& info);
    ~ble_device() override;

    pstate get_state() const { return m_state; }
    const ble_metadata* get_md() const { return m_md; }
    brivola_info* get_info() const { return m_info; }
    const QBluetoothDeviceInfo& get_device_info() const { return m_devinfo; }
    const ble_rawmeasure& get_rawmeasure() const { return m_rawmeasure; }
    // the records parsed by the last measurement read, in device order
    const QList<ble_measurement*>& get_measurements() const { return m_measurements; }

    bool is_fully_connected() const;
    bool is_connecting() const;
    bool is_doing_OTA() const;
    bool is_connected() const;
    bool is_update_available() const;
    // the last update could not start because its firmware file did not load
    bool update_file_failed() const { return m_update_file_failed; }

    void logdbg(const QString& where, const QString& text);
    void fatal_error(const QString& msg);

    void parse_measurements();
    static QString format_bdaddr(const unsigned char* six);
    void OEM_get_active_ID();
    void OEM_set_active_ID(int n);

    static QString uuid_text(const QBluetoothUuid& uuid);

signals:
    void connected();
    void initiated();
    void ready();
    void measure_received();
    void measure_failed();
    void disconnected();
    void onerror(QString err);
    void reconnecting();
    void measurements_loaded();
    // the device answered the erase of its records
    void measurements_reset();
    void device_in_bootloadermode();
    void device_OTA_progress(uint percent);
    void OEM_active_ID_set();

public slots:
    void connect_();
    void reconnect_();
    void disconnect_();
    void measure();
    void read_md();
    void read_measurements();
    void reset_measurements();
    void start_OTA();
    void start_OTA_btldr();

private slots:
    void init_controller();
    void cleanup_controller();
    void rxTimeout();
    void ble_connected();
    void ble_disconnected();
    void ble_error(QLowEnergyController::Error err);
    void ble_svcscan_result(const QBluetoothUuid& uuid);
    void ble_svcscan_finished();
    void ble_state_changed(QLowEnergyController::ControllerState newstate);
    void ble_poolsvc_state_changed(QLowEnergyService::ServiceState svcstate);
    void ble_write_success(const QBluetoothUuid& characteristic, const QByteArray& newValue);
    void ble_poolsvc_error(QLowEnergyService::ServiceError error);
    void ble_write_error();
    void ble_descr_written(const QBluetoothUuid& descriptor, const QByteArray& value);
    void ble_miso_changed(const QBluetoothUuid& chr, const QByteArray& data);
    void ble_read_again();
    void ble_miso_signal(const QBluetoothUuid& cc, const QByteArray& data);
    void ble_OTAsvc_state_changed(QLowEnergyService::ServiceState svcstate);
    void ble_OTAsvc_read();
    void ble_OTA_CC_write_command(ota_protocol::ota_command_type cmdtype, ota_flash_row* flashrow = nullptr);
    void ble_OTA_CC_tx_ok(const QBluetoothUuid& characteristic, const QByteArray& newValue);
    void ble_OTA_CCD_tx_ok(const QBluetoothUuid& ccd, const QByteArray& data);
    void ble_OTA_CC_error(QLowEnergyService::ServiceError svcerror);
    void ble_OTA_CC_rx_signal(const QBluetoothUuid& chr, const QByteArray& data);
    void ble_OTA_CC_rx(const QBluetoothUuid& chr, const QByteArray& data);
    void pair_dpConf(const QBluetoothAddress& addr, const QString& pin);
    void pair_dpPinCode(const QBluetoothAddress& addr, const QString& pin);
    void pair_finished(const QBluetoothAddress& addr, QBluetoothLocalDevice::Pairing pair);

private:
    void set_state(pstate s) { m_state = s; }
    // runs f after ms (paced) unless the link is gone by then
    void later(int ms, std::function<void()> f);
    void write_cmd(const QByteArray& cmd);
    static QByteArray row_request(int row, bool second_half);
    void request_row_half(int row, bool second_half, int delay_ms);
    // frames a row or identity reply into the buffer; false (after onerror) when wrong
    bool take_half(const QByteArray& data);
    void finish_read();
    void ble_poolsvc_discovered();
    void release_service(gatt_service*& service);
    void release_all();
    void on_status_reply(const QByteArray& data);
    void on_metadata_half(const QByteArray& data, bool second);
    void on_row_half(const QByteArray& data, bool second);
    void on_measure_reply(const QByteArray& data);
    void on_get_id_reply(const QByteArray& data);
    void on_set_id_reply();
    void on_reset_reply();
    bool load_image();
    void handle_ota_reply();
    void ota_failed(const QString& msg);
    void finish_OTA();
    QString state_name() const;

    QBluetoothDeviceInfo m_devinfo;
    ble_rawmeasure m_rawmeasure;
    pstate m_state = psNotconn;
    int m_first_error = 0;
    int m_closing = 0;
    ble_metadata* m_md = nullptr;
    QByteArray m_rxbuf;
    int m_rows_to_go = 0;
    int m_current_row = 0;
    QTimer* m_watchdog = nullptr;
    gatt_controller* m_controller = nullptr;
    gatt_service* m_poolsvc = nullptr;
    QBluetoothUuid m_cmd_cc;
    QBluetoothUuid m_resp_cc;
    QBluetoothUuid m_signal_cc;
    gatt_service* m_otasvc = nullptr;
    QBluetoothUuid m_ota_cc;
    bool m_ota_ccd_valid = false;
    ota_fwfile* m_fwfile = nullptr;
    bool m_update_file_failed = false;
    ota_protocol::ota_command_type m_ota_cmdtype = ota_protocol::OTA_CMDTYPE_INVALID;
    QTimer* m_ota_timeout = nullptr;
    brivola_info* m_info = nullptr;
    QList<ble_measurement*> m_measurements;
};
