#include "brivolamgr.h"

#include "common/logcategories.h"
#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivola_info.h"
#include "model/pacing.h"
#include "userdb/q_measurement.h"
#include "userdb/sc_idealrange.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbenums.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <QtDebug>

#include <array>
#include <memory>

brivolamgr* brivolamgr::instance_ = nullptr;

namespace {

// parameter ids of the device methods 1 to 37 (scenario ids 421 to 457)
constexpr std::array<int, 37> method_parameters{183, 188, 187, 0,   186, 189, 190, 184, 181, 182, 185, 192, 199,
                                                200, 220, 221, 222, 223, 224, 225, 226, 227, 202, 203, 228, 229,
                                                230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240};
constexpr int scenario_base = 420;
constexpr int parameter_unknown = 194;

QString save_failed_text()
{
    //% "The measurements could not be saved. They remain on the device."
    return qtTrId("brivapp_import_error_save");
}

// keys of the stored measurements of one device taken at any of the times
QSet<brivolamgr::record_key> stored_keys(const QString& serial, const QSet<qint64>& times)
{
    udbproxy* udb = UDB();
    QSet<brivolamgr::record_key> keys;
    for (qint64 time : times) {
        for (q_measurement* m : udb->get_measurements_at(time))
            if (m->get_device_serial() == serial)
                keys.insert({m->get_timestamp(), m->get_scenario_id(), m->get_value()});
    }
    return keys;
}

} // namespace

void brivolamgr::init(QObject* parent)
{
    deinit();
    instance_ = new brivolamgr(parent);
}

void brivolamgr::deinit()
{
    delete instance_;
    instance_ = nullptr;
}

int brivolamgr::pszen_to_paramid(int scenario_id)
{
    const int index = scenario_id - scenario_base;
    if (index < 1 || index > int(method_parameters.size()))
        return parameter_unknown;
    return method_parameters[size_t(index - 1)];
}

brivolamgr::brivolamgr(QObject* parent)
    : QObject(parent)
    , m_import_timer(new QTimer(this))
{
    m_import_timer->setSingleShot(true);
    connect(m_import_timer, &QTimer::timeout, this, [this] {
        //% "The user database did not confirm the import in time. The measurements remain on the device."
        fail_import(qtTrId("brivapp_import_error_timeout"));
    });
}

int brivolamgr::import_confirm_wait_ms()
{
    return std::max(pacing::scaled(import_confirm_ms), 2000);
}

brivolamgr::~brivolamgr()
{
    end_import_wait();
    delete m_dev;
    if (instance_ == this)
        instance_ = nullptr;
}

bool brivolamgr::isConnected() const { return m_dev && m_dev->is_fully_connected(); }
bool brivolamgr::isConnecting() const { return m_dev && m_dev->is_connecting(); }
bool brivolamgr::isOTArunning() const { return m_dev && m_dev->is_doing_OTA(); }
bool brivolamgr::isOTAavailable() const { return isConnected() && m_dev->is_update_available(); }

void brivolamgr::disconnect_device()
{
    if (m_dev)
        m_dev->disconnect_();
}

void brivolamgr::fdisc() { dev_disconnected(); }

void brivolamgr::connect_device(QBluetoothDeviceInfo info)
{
    if (m_dev)
        return;
    m_dev = new ble_device(this, info);
    connect(m_dev, &ble_device::connected, this, &brivolamgr::dev_connected);
    connect(m_dev, &ble_device::disconnected, this, &brivolamgr::dev_disconnected);
    connect(m_dev, &ble_device::onerror, this, &brivolamgr::dev_error);
    connect(m_dev, &ble_device::ready, this, &brivolamgr::dev_ready);
    connect(m_dev, &ble_device::measurements_loaded, this, &brivolamgr::dev_measures_received);
    connect(m_dev, &ble_device::device_in_bootloadermode, this, &brivolamgr::dev_connected_to_bootldr);
    connect(m_dev, &ble_device::device_OTA_progress, this, &brivolamgr::dev_OTA_progress);
    connect(m_dev, &ble_device::OEM_active_ID_set, this, &brivolamgr::dev_OEM_active_id_set);
    connect(m_dev, &ble_device::measurements_reset, this, &brivolamgr::dev_measures_reset);
    m_dev->connect_();
}

void brivolamgr::dev_connected() { qCDebug(lc_devices) << "BLE device connected (RAW)"; }

void brivolamgr::dev_ready()
{
    qCDebug(lc_devices) << "BLE device ready";
    emit device_connected(true);
}

void brivolamgr::release_device(const QString& cause)
{
    if (m_ota_waiting) {
        qWarning() << "Cannot Start OTA: not connected";
        m_ota_waiting = false;
    }
    const bool update_failed = m_ota_started;
    const model_exception_type failure = m_dev && m_dev->update_file_failed() ? me_fwfile_open : me_ota_failed;
    m_ota_started = false;
    if (m_dev) {
        m_dev->disconnect(this);
        // the link is the sender of the signal being handled
        m_dev->deleteLater();
        m_dev = nullptr;
    }
    if (m_importing) {
        //% "The connection to the device was lost before the import finished. The measurements remain on the device."
        fail_import(qtTrId("brivapp_import_error_link"));
    }
    if (update_failed) {
        qWarning().noquote() << QStringLiteral("Brivola update failed: ") + cause;
        emit device_OTA_failed(failure, cause);
    }
    emit device_connected(false);
}

void brivolamgr::dev_disconnected()
{
    qCDebug(lc_devices) << "dev_disconnected SLOT";
    release_device(QStringLiteral("Device disconnected"));
}

void brivolamgr::dev_error(QString msg)
{
    qCritical().noquote() << QStringLiteral("Brivola Error: ") + msg;
    release_device(msg);
}

void brivolamgr::dev_connected_to_bootldr()
{
    qCDebug(lc_devices) << "Device is in bootldr mode!";
    emit device_OTA_bootldrmode();
}

void brivolamgr::dev_measures_received() { qCDebug(lc_devices) << "measures received!"; }

void brivolamgr::dev_OTA_progress(uint percent)
{
    qCDebug(lc_devices) << "OTA Progress " << percent;
    // the device leaves its bootloader: the disconnect that follows is the end
    if (percent >= 100)
        m_ota_started = false;
    emit device_OTA_progress(percent);
}

void brivolamgr::dev_OEM_active_id_set() { emit device_OEM_id_set(); }

void brivolamgr::dev_measures_reset()
{
    if (m_ota_waiting)
        start_waiting_OTA();
}

bool brivolamgr::import_busy() const
{
    return m_importing || (m_dev && m_dev->get_state() == ble_device::psWaitResetMM);
}

// The waiting update starts on the next pass of the event loop, outside the
// link's handler that reported the end of the import.
void brivolamgr::start_waiting_OTA()
{
    QTimer::singleShot(0, this, [this] {
        if (!m_ota_waiting || import_busy())
            return;
        m_ota_waiting = false;
        start_OTA();
    });
}

// An update asked for while an import is in flight waits for its end, so that
// the import's erase never runs into the update.
void brivolamgr::start_OTA()
{
    if (import_busy()) {
        qCDebug(lc_devices) << "OTA waits for the import to end";
        m_ota_waiting = true;
        return;
    }
    if (!isConnected()) {
        qWarning() << "Cannot Start OTA: not connected";
        return;
    }
    m_ota_started = true;
    m_dev->start_OTA();
    // a firmware file that did not load has already released the device
    if (m_dev && m_dev->is_doing_OTA())
        emit device_OTA_progress(1);
}

void brivolamgr::start_OTA_btldr()
{
    if (!m_dev)
        return;
    const ble_device::pstate s = m_dev->get_state();
    if (s == ble_device::psInitiating || s == ble_device::psReady || s == ble_device::psX_ready) {
        m_ota_started = true;
        m_dev->start_OTA_btldr();
    }
}

// The device's records are erased only after the user database has confirmed
// that it holds them; until then, and after any failure, they stay on the device.
void brivolamgr::import_measurements()
{
    if (!isConnected() || m_importing)
        return;
    try {
        udbproxy* udb = UDB();
        const int account_id = udb->get_optioni(QStringLiteral("var_account_import_id"), 0);
        const QString operator_name = udb->get_operator_name();
        const QString serial = m_dev->get_info()->brivola_info_serial();

        QSet<qint64> times;
        for (const ble_measurement* r : m_dev->get_measurements())
            times.insert(qint64(r->time));
        const QSet<record_key> stored = stored_keys(serial, times);

        std::vector<std::unique_ptr<q_measurement>> owned;
        QList<q_measurement*> list;
        QSet<record_key> keys;
        for (const ble_measurement* r : m_dev->get_measurements()) {
            const int scenario_id = scenario_base + r->scenario_index;
            double value = double(r->value);
            if (r->range_status == 2)
                value = 1e11;
            else if (r->range_status == 1)
                value = -1e11;
            // in UTC: the local-time conversion of every record costs more than the rest of the loop
            qCDebug(lc_devices) << "importing record of" << QDateTime::fromSecsSinceEpoch(r->time, Qt::UTC);
            const record_key key{qint64(r->time), scenario_id, value};
            // already stored (an erase that never reached the device): not again
            if (stored.contains(key) || keys.contains(key))
                continue;
            auto m = std::make_unique<q_measurement>();
            m->set_account_id(account_id);
            m->set_delete_state(0);
            m->set_comment_text(QString());
            m->set_timestamp(r->time);
            m->set_operator_name(operator_name);
            m->set_scenario_id(scenario_id);
            sc_idealrange range;
            udb->load_scenario_idealranges(scenario_id, &range);
            if (range.enabled) {
                m->set_idealrange_low(range.low);
                m->set_idealrange_high(range.high);
            }
            m->set_parameter_id(pszen_to_paramid(scenario_id));
            m->set_value(value);
            m->set_device_serial(serial);
            keys.insert(key);
            list.append(m.get());
            owned.push_back(std::move(m));
        }
        if (list.isEmpty()) {
            finish_import();
            return;
        }
        udb->add_measurements(list);
        m_importing = true;
        m_import_keys = keys;
        m_import_connections << connect(udb, &udbproxy::database_updated, this, [this](int mask) {
            if (mask & rm_measurements)
                check_import_committed();
        });
        m_import_connections << connect(udb, &udbproxy::state_changed, this, [this] {
            if (UDB()->error())
                fail_import(save_failed_text());
        });
        m_import_timer->start(import_confirm_wait_ms());
    } catch (const udb_exception& e) {
        qWarning().noquote() << QStringLiteral("Brivola import failed: ") + e.message();
        fail_import(save_failed_text());
    }
}

void brivolamgr::check_import_committed()
{
    if (!m_dev)
        return;
    QSet<qint64> times;
    for (const record_key& key : qAsConst(m_import_keys))
        times.insert(key.time);
    const QSet<record_key> stored = stored_keys(m_dev->get_info()->brivola_info_serial(), times);
    for (const record_key& key : qAsConst(m_import_keys))
        if (!stored.contains(key))
            return;
    end_import_wait();
    finish_import();
}

void brivolamgr::finish_import()
{
    if (!m_dev)
        return;
    // never during an update: the records are stored, the next import erases them
    if (!m_dev->is_doing_OTA())
        m_dev->reset_measurements();
    emit device_measures_imported();
}

void brivolamgr::end_import_wait()
{
    for (const QMetaObject::Connection& c : qAsConst(m_import_connections))
        disconnect(c);
    m_import_connections.clear();
    m_import_timer->stop();
    m_import_keys.clear();
    m_importing = false;
}

void brivolamgr::fail_import(const QString& message)
{
    end_import_wait();
    emit device_import_failed(message);
    if (m_ota_waiting)
        start_waiting_OTA();
}
