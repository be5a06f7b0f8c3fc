#pragma once

#include "common/helpers.h"
#include "model/model_exception.h"

#include <QBluetoothDeviceInfo>
#include <QHashFunctions>
#include <QObject>
#include <QSet>
#include <QString>

#include <cmath>

class QTimer;
class ble_device;

// The application-wide owner of the Brivola link: connects to the device the
// user picked, turns the link's signals into its own, starts the firmware
// update and imports the device's records into the user database. GUI thread.
class brivolamgr : public QObject
{
    Q_OBJECT

public:
    // What makes a record of one device the same measurement again: time,
    // method and value (a record without a value, NaN, matches NaN).
    struct record_key
    {
        qint64 time;
        int scenario_id;
        double value;
        bool operator==(const record_key& o) const
        {
            return time == o.time && scenario_id == o.scenario_id && helpers::sameValue(value, o.value);
        }
    };

    // how long the import waits for the user database to confirm the commit (paced)
    static constexpr int import_confirm_ms = 10000;
    // the confirmation wait as run: paced like the device's delays, but never
    // shorter than the user database's own commit cycle, which pacing does not shorten
    static int import_confirm_wait_ms();

    static void init(QObject* parent);
    static void deinit();
    static brivolamgr* instance() { return instance_; }
    // chemistry parameter id of a Brivola method (scenario id)
    static int pszen_to_paramid(int scenario_id);

    explicit brivolamgr(QObject* parent);
    ~brivolamgr() override;

    bool isConnected() const;
    bool isConnecting() const;
    bool isOTArunning() const;
    bool isOTAavailable() const;
    ble_device* getDevice() const { return m_dev; }
    void disconnect_device();
    void fdisc();

signals:
    void device_connected(bool connected);
    void device_measures_imported();
    void device_OTA_bootldrmode();
    void device_OTA_progress(uint percent);
    void device_OEM_id_set();
    // the import did not complete; the records stay on the device
    void device_import_failed(QString message);
    // an update that was started ended without completing (the link's error
    // or loss); comes before device_connected(false). The kind tells a
    // firmware file that did not load (me_fwfile_open) from any other failure.
    void device_OTA_failed(model_exception_type kind, QString message);

public slots:
    void connect_device(QBluetoothDeviceInfo info);
    void import_measurements();
    void start_OTA();
    void start_OTA_btldr();

private slots:
    void dev_connected();
    void dev_ready();
    void dev_disconnected();
    void dev_error(QString msg);
    void dev_connected_to_bootldr();
    void dev_measures_received();
    void dev_OTA_progress(uint percent);
    void dev_OEM_active_id_set();
    void dev_measures_reset();

private:
    void release_device(const QString& cause);
    void check_import_committed();
    void finish_import();
    void fail_import(const QString& message);
    void end_import_wait();
    // an import in flight: handed over and unconfirmed, or the erase not yet answered
    bool import_busy() const;
    void start_waiting_OTA();

    static brivolamgr* instance_;
    ble_device* m_dev = nullptr;
    // keys of the records handed to the user database, awaiting its confirmation
    QSet<record_key> m_import_keys;
    bool m_importing = false;
    QTimer* m_import_timer = nullptr;
    QList<QMetaObject::Connection> m_import_connections;
    // an update asked for during an import starts when the import has ended
    bool m_ota_waiting = false;
    // an update was started on the device and has not reported its end
    bool m_ota_started = false;
};

inline uint qHash(const brivolamgr::record_key& k, uint seed = 0)
{
    // every NaN hashes alike, whatever its bits
    const uint value_hash = std::isnan(k.value) ? seed + 0x7ff8u : qHash(k.value, seed + 1);
    return qHash(k.time, seed) ^ (qHash(k.scenario_id, seed) * 31u) ^ value_hash;
}
