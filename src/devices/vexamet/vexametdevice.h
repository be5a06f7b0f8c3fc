#pragma once

#include "h2oaccount.h"
#include "vx_codes.h"
#include "vx_info.h"
#include "vx_status.h"
#include "wp_minmax.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class YModem;
class q_account;
class vexametexception;
class vx_connection;

// The one session with a Vexamet photometer. Lives on "worker:VEXAMET"; every
// device exchange runs there, synchronously inside a slot. Public operations
// queue the slot of the same name with a trailing underscore; results come
// back as signals.
class vexametdevice : public QObject
{
    Q_OBJECT

public:
    explicit vexametdevice(QObject* parent = nullptr);
    ~vexametdevice() override;

    // queued operations
    void connect(const QBluetoothDeviceInfo& info);
    void connect(const QBluetoothServiceInfo& info);
    void connect_virtual_debug();
    void disconnect();
    void disconnectDevice();
    void emitStatus();
    void importData(bool clearAfter);
    void clearMeasurements();
    void clearDatabase();
    void renameDevice(const QString& name);
    void factoryReset();
    void setWpMinMax(int paramid, const wp_minmax& values);
    void calibrate();
    void measure();
    void calCalibrate(const QList<double>& values);
    void setMeasureMode(int mode);
    void writeToVexamet(const QList<q_account*>& data);
    void deleteUsers(const std::vector<h2oaccount>& users);
    void deleteMeasures(const std::vector<h2oaccount>& users);
    void addUsers(const std::vector<h2oaccount>& users);
    void editUsers(const std::vector<h2oaccount>& users);
    void updateDevice(const QString& fw_file, const QString& db_path, bool reconnect_after);
    void updateDevice2(bool firmware, bool database);
    // waits for the worker's answer; never call it on the worker thread
    bool has_importable_data();

    // on the calling thread
    vx_status getStatus() const { return vx_status(m_status.load()); }
    // the worker's snapshot, read in place (worker thread, or after a signal)
    vx_info* getInfo() { return &info; }
    // a consistent copy for other threads
    vx_info getInfoCopy() const;
    bool isDebugDevice() const;
    // keeps a zero measurement for later programs (under the snapshot lock)
    void setStoredZero(const mz_cm& zero);
    void changeStatus(vx_status status, bool notify);

signals:
    void onConnected();
    void onDisconnected();
    void onStatusChanged(vx_status status);
    void onWarning(vx_warning warning);
    void onError(vx_error error);
    void onDataChanged();
    void onConnectingProgress(int value);
    void onImportableDataAny();
    void onImportableData(int numAccounts, int numMeasures);
    void onDataImported(int numAccounts, int numMeasures);
    void onCalibrationComplete();
    void onMeasurementComplete();
    void onMeasureModeSet(int mode);
    void onAccountsImported(int num);
    void onAccountCreated();
    void onBatteryLevelChanged(int newlevel);
    void onWpMinMaxSet();
    void onNameChanged();
    void updateRequired();
    void updateStatus(updater_status status, int percent);
    void virtual_measure_called();

public slots:
    void thread_init();
    void do_calibrate();
    void virtual_measure_mode(int mode);
    void virtual_measure_input(QList<double> spectra);

private slots:
    void connect_(QBluetoothDeviceInfo info);
    void connectsvc_(QBluetoothServiceInfo info);
    void connect_virtual_();
    void connection_ready();
    void disconnect_();
    void emitStatus_();
    void importData_();
    void clearMeasurements_();
    void clearDatabase_();
    void renameDevice_(QString newname);
    void factoryReset_();
    void setWpMinMax_(int paramid, wp_minmax values);
    void calibrate_();
    void measure_();
    void calCalibrate_(QList<double> values);
    void setMeasureMode_(int mode);
    void writeToVexamet_(std::vector<h2oaccount> data);
    void deleteUsers_(std::vector<h2oaccount> users);
    void deleteMeasures_(std::vector<h2oaccount> users);
    void addUsers_(std::vector<h2oaccount> users);
    void editUsers_(std::vector<h2oaccount> users);
    void timerTick_();
    bool has_importable_data_();
    void init_device_session();
    void updateDevice_(QString fw_file, QString db_path, bool reconnect_after);
    void updateDevice2_(bool firmware, bool database);
    void reconnect_after_bootldr();
    void ymodem_progress();

private:
    template <typename... Args>
    void queue(const char* slot, Args... args);
    void open_link(vx_connection* newLink, const QString& address);
    void connect_timed_out(vx_connection* which);
    void reloadInfo();
    struct maintenance_request
    {
        QString command;
        QString argument;
        int timeout;
    };
    // strict requests in order, then done() and onDataChanged; false after a failure
    bool maintenance(const char* slot, const std::vector<maintenance_request>& requests,
                     const std::function<void()>& done = {});
    // the update's steps on the device (all throw vexametexception on failure)
    void startUpdateSession();
    void stopUpdateSession();
    void startBootloader();
    void stopBootloader();
    // waits, processing this thread's events, until the link is back after the bootloader
    void wait_for_bootloader_exit();
    // the whole update once the slot has taken it; held operations run after it
    void run_update(const QString& fw_file, const QString& db_path, bool reconnect_after);
    // the firmware and the database step; false after a failure, which they report
    bool update_firmware(std::unique_ptr<YModem> firmware);
    bool update_database(std::vector<std::unique_ptr<YModem>> files);
    // While an update waits for the device, session operations that arrive are
    // kept (true) and run after the update, in the order they came.
    bool held(std::function<void()> operation);
    void run_held_operations();
    // one request per account, as the account operations send them
    struct account_step
    {
        QString command;
        bool (*argument)(const h2oaccount& account, QString& argument); // false: skip the account
        QString failure;                                                // warning log on refusal
        vx_warning warning;
        bool pause_after_failure;
    };
    void account_run(const char* slot, const std::vector<h2oaccount>& users, const account_step& step);
    void handleException(const vexametexception& e);
    void drop_link();
    void _sleepAfterOperation();
    bool isVirtual() const;
    // false (after a warning and onError(0)) when there is no link to talk to
    bool linkAvailable(const char* slot);
    template <typename F>
    void write_info(F f)
    {
        QMutexLocker lock(&m_info_lock);
        f(info);
    }

    // Records of the snapshot that the user database lacks, found through key
    // sets built once from the worker's copy.
    struct importable
    {
        std::vector<int> accounts;     // indexes into info.accounts
        std::vector<int> measurements; // indexes into info.measurements
    };
    importable find_importable() const;
    // indexes into info.measurements of the readings the user database lacks
    std::vector<int> unstored_measurements() const;
    // the device clock shows local wall time written as UTC
    static qint64 device_time_to_utc(qint64 device_seconds);
    // waits until the worker's copy holds every measurement of the snapshot
    bool last_import_committed();

    vx_connection* link = nullptr;
    std::atomic<int> m_status{vxs_disconnected};
    vx_info info;
    QTimer* battery_timer = nullptr;
    bool m_bootloader_reconnected = false;
    bool m_holding_operations = false;
    std::vector<std::function<void()>> m_held_operations;
    // progress of the running update's transfers
    unsigned int m_packet_total = 0;
    int m_fw_packets = 0;
    int m_db_packets = 0;
    mutable QMutex m_info_lock;
    QTimer* m_connect_timer = nullptr;

    // import followed by clearing: the clearing waits for the commit
    enum import_outcome { io_none, io_nothing_new, io_handed_over, io_refused };
    std::atomic<int> m_clear_after_import{0};
    import_outcome m_last_import = io_none;
    // new device measurements the last import could not store (no account)
    int m_readings_left_out = 0;
};
