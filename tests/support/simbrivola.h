#pragma once

#include "devices/port/gatt_controller.h"
#include "devices/port/gatt_service.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

class simbrivola_controller;

// An in-process Brivola photometer behind the GATT seam. It outlives the
// controllers the link creates for it (install() makes it the factory's only
// device), speaks the command channel and the bootloader packet protocol byte
// for byte, logs every write, and can be told to fail in every way the link
// handles. Replies never come inside the write call: the write is confirmed,
// then the reply is stored on the response characteristic and announced on
// the response-ready characteristic (the bootloader notifies its reply on its
// data characteristic).
class simbrivola : public QObject
{
    Q_OBJECT

public:
    enum mode { standard, bootloader };

    enum fault {
        none,
        // connection and discovery
        no_service,        // neither service is offered
        no_cmd_cc,         // the Brivola service lacks the command characteristic
        no_resp_cc,
        no_signal_cc,
        no_cccd,           // the response-ready characteristic lacks its CCCD
        detail_fails,      // the Brivola service's detail discovery fails
        controller_error,  // the controller reports an error instead of connecting
        error_in_connect,  // ... already inside connectToDevice()
        // command channel; n counts command writes from 1
        no_answer,         // the n-th command gets no reply
        wrong_first_byte,  // row, identity and measure replies start with 0x61
        short_half,        // row and identity replies carry 127 data bytes
        status_not_40,     // the clock reply starts with 0x41
        mode_not_0,        // the clock reply reports mode 1
        short_measure,     // the measure reply has 13 bytes
        drop_at_write,     // the link drops at the n-th command write
        // bootloader; n counts bootloader packets from 1 (or rows for ota_drop_at_row)
        no_restart_bootloader, // after the start command the device restarts in standard mode
        no_ota_service,
        no_ota_data_cc,
        no_ota_cccd,
        ota_detail_fails,
        ota_bad_checksum,  // the n-th reply's checksum is off by one
        ota_status,        // the n-th reply carries the status `value`
        ota_wrong_size,    // the n-th reply has one data byte too many
        ota_verify_flash_0,
        ota_no_reply,      // the n-th packet is not answered
        ota_late_reply,    // the n-th reply comes `value` ms (paced) late
        ota_drop_at_row,   // the link drops when row n (from 0) is programmed
        ota_reply_exit,    // the exit command is answered before the restart
    };
    Q_ENUM(fault)

    enum target { t_cmd, t_cccd, t_ota, t_ota_cccd };
    struct write_entry
    {
        target to;
        QByteArray bytes;
    };

    explicit simbrivola(QObject* parent = nullptr);
    ~simbrivola() override;

    // makes this device the one every new link controller talks to
    void install();
    void uninstall();

    void set_fault(fault f, int n = 1, int value = 0);
    // a further controller error right after the first (with controller_error)
    bool second_error = false;

    // device content
    mode current_mode = standard;
    quint16 MN = 0x1234, MV = 41, MP = 7;
    quint8 BT = 88;
    QByteArray name = "Brivola 123";
    QByteArray address = QByteArray::fromHex("AABBCCDDEEFF"); // most significant first
    quint16 identity = 1;
    quint16 raw_values[6] = {1, 2, 3, 4, 5, 6};
    quint16 firmware_after_update = 42;
    quint32 silicon_id = 0x1E9A1193;
    quint8 silicon_rev = 0x11;

    // presets
    void preset_empty(quint16 firmware = 41);
    void preset_full_rows(quint16 firmware = 41);
    void preset_identity3();

    // the 16-byte record at slot (0..15) of a measurement row
    void put_record(int row, int slot, quint16 number, quint8 scenario, quint8 range, quint32 time, float value);
    static QByteArray record(quint16 number, quint8 scenario, quint8 range, quint32 time, float value);
    // the row's 256 bytes (zeros when never written)
    QByteArray row(int row) const;
    bool records_erased() const { return m_rows.isEmpty(); }

    // what the device saw
    QList<write_entry> writes;
    QList<QByteArray> writes_to(target t) const;
    quint32 clock = 0;
    // called as the erase command arrives, before the records go
    std::function<void()> before_erase;
    int connections = 0;
    int resets = 0;
    // bootloader flash: (array id << 16 | row number) -> 256 bytes
    QMap<int, QByteArray> flash;

    // framing of a bootloader reply, computed here independently of the application
    static QByteArray btl_frame(quint8 status, const QByteArray& data);

    // called by the simulated controller and services
    simbrivola_controller* active() const { return m_active; }
    void controller_connected(simbrivola_controller* c);
    void link_down(simbrivola_controller* c);
    QList<QBluetoothUuid> offered_services() const;
    QList<QBluetoothUuid> characteristics_of(const QBluetoothUuid& service) const;
    bool has_cccd(const QBluetoothUuid& characteristic) const;
    bool detail_discovery_fails(const QBluetoothUuid& service) const;
    // a written command; returns the reply (empty: none) and whether the link drops
    QByteArray command(const QByteArray& cmd, bool* drop);
    QByteArray bootloader_packet(const QByteArray& packet, bool* drop, int* delay_ms);
    bool faulted(fault f) const { return m_fault == f; }
    int fault_n() const { return m_fault_n; }
    int fault_value() const { return m_fault_value; }
    void exit_sent();

private:
    QByteArray metadata_block() const;
    QByteArray half(int row, bool second) const;

    fault m_fault = none;
    int m_fault_n = 1;
    int m_fault_value = 0;
    QMap<int, QByteArray> m_rows;
    QPointer<simbrivola_controller> m_active;
    int m_cmd_count = 0;
    int m_btl_count = 0;
    bool m_start_ota = false;
    QByteArray m_row_buffer;
};

class simbrivola_service;

class simbrivola_controller : public gatt_controller
{
    Q_OBJECT

public:
    simbrivola_controller(simbrivola* sim, QObject* parent);
    ~simbrivola_controller() override;

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    gatt_service* createServiceObject(const QBluetoothUuid& service) override;
    QLowEnergyController::ControllerState state() const override { return m_state; }
    QLowEnergyController::Error error() const override { return m_error; }
    QString errorString() const override { return m_error_string; }

    // the device dropped the link
    void drop();
    void raise_error(QLowEnergyController::Error e, const QString& text);

private:
    void set_state(QLowEnergyController::ControllerState s);

    QPointer<simbrivola> m_sim;
    QLowEnergyController::ControllerState m_state = QLowEnergyController::UnconnectedState;
    QLowEnergyController::Error m_error = QLowEnergyController::NoError;
    QString m_error_string;
};

class simbrivola_service : public gatt_service
{
    Q_OBJECT

public:
    simbrivola_service(simbrivola* sim, simbrivola_controller* controller, const QBluetoothUuid& uuid);

    QBluetoothUuid serviceUuid() const override { return m_uuid; }
    QString serviceName() const override;
    QLowEnergyService::ServiceState state() const override { return m_state; }
    void discoverDetails() override;
    QList<QBluetoothUuid> characteristics() const override;
    QString characteristicName(const QBluetoothUuid&) const override { return QString(); }
    bool hasDescriptor(const QBluetoothUuid& characteristic, QBluetoothUuid::DescriptorType type) const override;
    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value) override;
    void readCharacteristic(const QBluetoothUuid& characteristic) override;
    void writeDescriptor(const QBluetoothUuid& characteristic, QBluetoothUuid::DescriptorType type,
                         const QByteArray& value) override;

private:
    bool live() const;
    void notify_later(int ms, bool ota, const QByteArray& reply);

    QPointer<simbrivola> m_sim;
    QPointer<simbrivola_controller> m_controller;
    QBluetoothUuid m_uuid;
    QLowEnergyService::ServiceState m_state = QLowEnergyService::DiscoveryRequired;
    bool m_discovered = false;
    QByteArray m_response;
};
