/*
 * Runs one measuring device's session over a vx_connection. Most public methods can be called from
 * any thread and only queue the slot of the same name with a trailing underscore, so requests to
 * the device run one after another on the event loop of the thread this object lives in. A session
 * starts with connect, open_link and connection_ready, after which init_device_session reads
 * identity, versions, parameters, accounts and measurements into info and sets the device clock.
 * Other threads read info through getInfoCopy under m_info_lock, and changes go through
 * write_info. An import with clearing hands new data to the user database, and the device is
 * cleared only once the database holds every reading.
 */
#include "vexametdevice.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "common/helpers.h"
#include "common/logcategories.h"
#include "model/pacing.h"
#include "userdb/device_type.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbproxy.h"
#include "vexametexception.h"
#include "vx_connection.h"
#include "vx_request.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {
// Reply code that counts as success for the identity request, which compares rcode directly; the
// other requests are judged by ok().
const QString ok_code = QStringLiteral("0x00005000");
// a real link that is not ready after this is given up
constexpr int connect_timeout_ms = 30000;
// how long a clearing after an import waits for the import's commit
constexpr int commit_wait_ms = 10000;

// The six texts are joined with U+001F, so ("ab","c") and ("a","bc") give different keys, which
// plain concatenation would not. Both callers pass forename, surname, city, street, zipcode,
// customerid in this order, and the key matches only if they keep doing so.
QString account_key(const QString& forename, const QString& surname, const QString& city, const QString& street,
                     const QString& zipcode, const QString& customerid)
{
    return QStringList{forename, surname, city, street, zipcode, customerid}.join(QChar(0x1f));
}

// The timestamp is the UTC instant, not the device reading: scenario 3, parameter 7 and instant
// 1000 give "3/7/1000". Device and stored measurements must both be keyed this way to meet.
QString measurement_key(int scenario, int parameter, qint64 timestamp)
{
    return QStringLiteral("%1/%2/%3").arg(scenario).arg(parameter).arg(timestamp);
}

// the six texts as the device stores them: Base64, joined by ";"
QString account_fields(const h2oaccount& a)
{
    // This order (surname, forename, street, zipcode, city, customerid) is the device's field
    // order. It differs from the order used by account_key, so the two must not be swapped.
    return QStringList{helpers::b64encode(a.surname), helpers::b64encode(a.forename), helpers::b64encode(a.street),
                       helpers::b64encode(a.zipcode), helpers::b64encode(a.city), helpers::b64encode(a.customerid)}
        .join(QLatin1Char(';'));
}

// the counted lines of an answer, parsed as records
template <typename T>
std::vector<T> records(const vx_request& answer)
{
    // Builds one T from each line, so T must be constructible from a QString. An answer with no
    // lines gives an empty vector.
    std::vector<T> out;
    out.reserve(answer.lines.size());
    for (const QString& line : answer.lines)
        out.emplace_back(line);
    return out;
}

// numbers go out with "." and no grouping, whatever the user's locale
QString fixed(double v, int decimals)
{
    // For example, 7.5 with two decimals gives "7.50".
    return QString::number(v, 'f', decimals);
}
}

vexametdevice::vexametdevice(QObject* parent) : QObject(parent)
{
    helpers::qdbg(QStringLiteral("[VDEVICE] constructed via ") + helpers::threadName(nullptr));
}

vexametdevice::~vexametdevice()
{
    // Only a synchronised session is closed here. disconnect_ runs directly on the destroying
    // thread rather than being queued, because the object will be gone before any queued call
    // could run.
    if (getStatus() == vxs_synchronised) {
        helpers::qdbg(QStringLiteral("[VDEVICE] destructing while still connected (thread: ")
                      + helpers::threadName(QThread::currentThread()) + QLatin1Char(')'));
        disconnect_();
    }
}

template <typename... Args>
void vexametdevice::queue(const char* slot, Args... args)
{
    // Queued invokeMethod looks the slot up by its name and copies the arguments into the event. A
    // name that matches no invokable member, or an argument type Qt cannot queue, makes the lookup
    // fail, and that failure ends in nFatal.
    if (!QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection, args...))
        helpers::nFatal(QStringLiteral("vexametdevice::") + QLatin1String(slot) + QStringLiteral(" not found!"));
}

void vexametdevice::connect(const QBluetoothDeviceInfo& info)
{
    qCDebug(lc_devices) << "[VDEVICE] connect" << info.address().toString() << info.deviceUuid().toString();
    queue("connect_", Q_ARG(QBluetoothDeviceInfo, info));
}

void vexametdevice::connect(const QBluetoothServiceInfo& info)
{
    qCDebug(lc_devices) << "[VDEVICE] connect" << info.device().address().toString() << info.device().deviceUuid().toString();
    queue("connectsvc_", Q_ARG(QBluetoothServiceInfo, info));
}

void vexametdevice::connect_virtual_debug()
{
    queue("connect_virtual_");
}
// Both disconnect entry points queue the same slot.
void vexametdevice::disconnect()
{
    queue("disconnect_");
}
void vexametdevice::disconnectDevice()
{
    queue("disconnect_");
}
void vexametdevice::emitStatus()
{
    queue("emitStatus_");
}

void vexametdevice::importData(bool clearAfter)
{
    // The counter is raised before anything is queued, so the clearMeasurements_ queued just after
    // the import sees it and makes the clear depend on that import. Each clearing request adds
    // one, and each clearMeasurements_ consumes one. Because the import is queued before the
    // clear, it runs first on the worker's event queue.
    if (clearAfter)
        ++m_clear_after_import;
    queue("importData_");
    if (clearAfter)
        clearMeasurements();
}

void vexametdevice::clearMeasurements()
{
    queue("clearMeasurements_");
}
void vexametdevice::clearDatabase()
{
    queue("clearDatabase_");
}
void vexametdevice::renameDevice(const QString& name)
{
    queue("renameDevice_", Q_ARG(QString, name));
}
void vexametdevice::factoryReset()
{
    queue("factoryReset_");
}
void vexametdevice::setWpMinMax(int paramid, const wp_minmax& values)
{
    queue("setWpMinMax_", Q_ARG(int, paramid), Q_ARG(wp_minmax, values));
}
void vexametdevice::calibrate()
{
    queue("calibrate_");
}
void vexametdevice::measure()
{
    queue("measure_");
}
void vexametdevice::calCalibrate(const QList<double>& values)
{
    queue("calCalibrate_", Q_ARG(QList<double>, values));
}
void vexametdevice::setMeasureMode(int mode)
{
    queue("setMeasureMode_", Q_ARG(int, mode));
}

// The worker never reads the screens' objects, which a refresh of the user
// data can free: the six texts are copied here, on the calling thread.
void vexametdevice::writeToVexamet(const QList<q_account*>& data)
{
    std::vector<h2oaccount> copies;
    copies.reserve(size_t(data.size()));
    for (const q_account* a : data) {
        h2oaccount c;
        c.surname = a->get_surname();
        c.forename = a->get_forename();
        c.street = a->get_street();
        c.zipcode = a->get_zipcode();
        c.city = a->get_city();
        c.customerid = a->get_customerid();
        copies.push_back(c);
    }
    queue("writeToVexamet_", Q_ARG(std::vector<h2oaccount>, copies));
}

void vexametdevice::deleteUsers(const std::vector<h2oaccount>& users)
{
    queue("deleteUsers_", Q_ARG(std::vector<h2oaccount>, users));
}
void vexametdevice::deleteMeasures(const std::vector<h2oaccount>& users)
{
    queue("deleteMeasures_", Q_ARG(std::vector<h2oaccount>, users));
}
void vexametdevice::addUsers(const std::vector<h2oaccount>& users)
{
    queue("addUsers_", Q_ARG(std::vector<h2oaccount>, users));
}
void vexametdevice::editUsers(const std::vector<h2oaccount>& users)
{
    queue("editUsers_", Q_ARG(std::vector<h2oaccount>, users));
}
void vexametdevice::updateDevice(const QString& fw_file, const QString& db_path, bool reconnect_after)
{
    queue("updateDevice_", Q_ARG(QString, fw_file), Q_ARG(QString, db_path), Q_ARG(bool, reconnect_after));
}
void vexametdevice::updateDevice2(bool firmware, bool database)
{
    queue("updateDevice2_", Q_ARG(bool, firmware), Q_ARG(bool, database));
}

bool vexametdevice::has_importable_data()
{
    bool result = false;
    // The caller waits until the worker has run has_importable_data_. This must not be called from
    // the thread this object lives in, because a blocking queued call would then wait for itself.
    if (!QMetaObject::invokeMethod(this, "has_importable_data_", Qt::BlockingQueuedConnection,
                                   Q_RETURN_ARG(bool, result)))
        helpers::nFatal(QStringLiteral("vexametdevice::has_importable_data_ not found!"));
    return result;
}

vx_info vexametdevice::getInfoCopy() const
{
    // Returns a copy taken under the lock, so the caller never shares info with the worker.
    QMutexLocker lock(&m_info_lock);
    return info;
}

void vexametdevice::setStoredZero(const mz_cm& zero)
{
    // The mode is stored next to the zero and the zero is marked valid. calibrate_ clears that
    // mark again.
    write_info([&](vx_info& i) {
        i.stored_zero = zero;
        i.stored_zero_mode = zero.mode_;
        i.stored_zero_valid = true;
    });
}

bool vexametdevice::isDebugDevice() const
{
    return isVirtual();
}

bool vexametdevice::isVirtual() const
{
    // A virtual device counts as virtual only once it is synchronised. While connect_virtual_ is
    // filling info, or after disconnect_, this is false even though bt_id may be "DEBUG".
    if (getStatus() != vxs_synchronised)
        return false;
    QMutexLocker lock(&m_info_lock);
    return info.bt_id == QLatin1String("DEBUG");
}

void vexametdevice::changeStatus(vx_status status, bool notify)
{
    // Passing false for notify updates the status without telling listeners.
    m_status = status;
    if (notify)
        emit onStatusChanged(status);
}

void vexametdevice::thread_init()
{
    // The timer is created in thread_init with this object as parent, so it lives in the worker
    // thread. It repeats at the given interval but is not started here: _sleepAfterOperation
    // starts or restarts it, so battery polling begins only after a device operation and is pushed
    // back by every later one.
    battery_timer = new QTimer(this);
    QObject::connect(battery_timer, SIGNAL(timeout()), this, SLOT(timerTick_()));
    battery_timer->setInterval(pacing::scaled(150000));
    udbproxy* udb = UDB();
    // The session reads the stored accounts and looks up measurements by
    // their time: a copy of every measurement would cost far more than those
    // look-ups, which go to the worker's master.
    udb->proxy_init(udbproxy::cs_no_measurements);
    // The thread's user-database proxy holds the saved language only once its
    // copy is loaded, which may be after this thread's event loop has started;
    // read before that, it would give English whatever the user chose.
    if (udb->readable()) {
        CDB()->proxy_init(udb->get_application_language());
        return;
    }
    // The lambda runs once the proxy reports ready. Using this object as the context ties the
    // connection to its lifetime.
    QObject::connect(udb, &udbproxy::proxy_ready_signal, this,
                     [] { CDB()->proxy_init(UDB()->get_application_language()); });
}

void vexametdevice::_sleepAfterOperation()
{
    // A virtual device has no link to poll or pace, so there is neither a timer restart nor a
    // pause.
    if (isVirtual())
        return;
    // QTimer::start restarts a running timer, so the next battery poll comes one full interval
    // after the most recent operation.
    if (battery_timer)
        battery_timer->start();
    pacing::sleep_ms(50);
}

bool vexametdevice::linkAvailable(const char* slot)
{
    // slot is used only in the log line. Callers return at once when this is false, and the error
    // signal has already been emitted.
    if (link)
        return true;
    qWarning() << "vexametdevice::" << slot << "no open link, nothing sent";
    emit onError(vxe_link);
    return false;
}

void vexametdevice::drop_link()
{
    // A failing close is ignored so that the link is still deleted and the status still reset.
    if (link) {
        try {
            link->close();
        } catch (...) {
        }
        delete link;
        link = nullptr;
    }
    // Deleting the connect timer also cancels a pending timeout.
    delete m_connect_timer;
    m_connect_timer = nullptr;
    // The status is set and announced even when there was no link, so every failure path ends in
    // vxs_disconnected.
    m_status = vxs_disconnected;
    emit onStatusChanged(vxs_disconnected);
}

void vexametdevice::handleException(const vexametexception& e)
{
    // Kind 1 becomes vxe_protocol and any other kind becomes vxe_link. The link is dropped in
    // every case.
    if (e.kind == 1)
        qCDebug(lc_devices) << "[VDEVICE] caught requestexception: " << e.message;
    else if (e.kind == 0)
        qCDebug(lc_devices) << "[VDEVICE] caught socketexception: " << e.message;
    else
        qCritical() << "[VDEVICE] caught undefined exception (vexametdevice)";
    drop_link();
    emit onError(e.kind == 1 ? vxe_protocol : vxe_link);
}

void vexametdevice::emitStatus_()
{
    emit onStatusChanged(getStatus());
}

void vexametdevice::disconnect_()
{
    // held() receives a lambda that repeats this call. When it returns true, the slot does nothing
    // further now; every underscore slot below begins the same way.
    if (held([=] { disconnect_(); }))
        return;
    // A virtual session has no link, so only info and the status are reset.
    if (isVirtual()) {
        write_info([](vx_info& i) { i = vx_info(); });
        m_status = vxs_disconnected;
        emit onStatusChanged(vxs_disconnected);
        return;
    }
    if (!link) {
        qWarning() << "vexametdevice::disconnect_ cannot disconnect, connection not open";
        return;
    }
    // h2osorc is sent only to a synchronised device, and any failure is ignored. A link in the
    // bootloader or connecting state is closed without it.
    if (getStatus() == vxs_synchronised) {
        try {
            vx_request(link, QStringLiteral("h2osorc"), 100, QString(), false, false);
        } catch (const vexametexception&) {
        }
    }
    drop_link();
}

// --- opening the link ---------------------------------------------------------

void vexametdevice::open_link(vx_connection* newLink, const QString& address)
{
    // link is set before init so that connection_ready and connect_timed_out can compare against
    // it.
    qCDebug(lc_devices) << "[VDEVICE] connecting to " << address;
    link = newLink;
    QObject::connect(link, &vx_connection::io_ready, this, &vexametdevice::connection_ready);
    // a link that never becomes ready (pairing refused, no connection) is given up
    delete m_connect_timer;
    m_connect_timer = new QTimer(this);
    m_connect_timer->setSingleShot(true);
    // The lambda captures the link it was started for, so a timeout belonging to an earlier link
    // that was since replaced does nothing.
    QObject::connect(m_connect_timer, &QTimer::timeout, this, [this, newLink] { connect_timed_out(newLink); });
    m_connect_timer->start(pacing::scaled(connect_timeout_ms));
    try {
        link->init(true);
    } catch (const vexametexception& e) {
        // handleException drops and deletes the link and the connect timer, so nothing waits for
        // readiness after a failed init.
        handleException(e);
        link = nullptr;
    }
}

void vexametdevice::connect_timed_out(vx_connection* which)
{
    // A timeout for a link that has already been replaced or dropped is ignored.
    if (link != which)
        return;
    qWarning() << "[VDEVICE] link not ready in time, closing it";
    drop_link();
    emit onError(vxe_link);
}

void vexametdevice::connect_(QBluetoothDeviceInfo info)
{
    if (held([=] { connect_(info); }))
        return;
    open_link(new vx_connection(this, info), info.address().toString());
}

void vexametdevice::connectsvc_(QBluetoothServiceInfo info)
{
    if (held([=] { connectsvc_(info); }))
        return;
    open_link(new vx_connection(this, info), info.device().address().toString());
}

void vexametdevice::connection_ready()
{
    // Disconnecting io_ready means a second readiness report from the same connection cannot start
    // another session.
    if (auto* source = qobject_cast<vx_connection*>(sender()))
        QObject::disconnect(source, &vx_connection::io_ready, this, &vexametdevice::connection_ready);
    delete m_connect_timer;
    m_connect_timer = nullptr;
    qCDebug(lc_devices) << "VX CON READY";
    // The link may have been dropped between readiness and this slot; in that case no session is
    // started.
    if (link)
        init_device_session();
}

// --- session start ----------------------------------------------------------

// A wall time that occurs twice (the hour repeated when summer time ends) is
// read as its first occurrence. A wall time that never occurs (the hour skipped
// when summer time starts) is read with the offset in force before the change,
// as the device clock, set before it, went on counting: in Europe/Berlin on
// 2024-03-31 the stamp 02:30 is 01:30 UTC, the instant a set clock calls 03:30.
// Local-time offsets change at most once within the two days around a stamp.
namespace {

// The offset of local time from UTC at an instant, as QDateTime gives it. The
// zone is read once, at construction; the conversions then use the C
// library's local time directly, where QDateTime would read the zone again for
// every one. Outside the range where QDateTime itself relies on the C library
// it answers.
class local_offsets
{
public:
    // Reads the time-zone setting once, so that localtime_r in at() uses the current zone.
    local_offsets() { tzset(); }
    qint64 at(qint64 instant) const
    {
        // The fast path covers instants from 0 up to the largest 32-bit value. There localtime_r
        // fills the POSIX tm_gmtoff field, and if it fails the code falls back to QDateTime.
        if (instant >= 0 && instant <= std::numeric_limits<qint32>::max()) {
            const time_t t = time_t(instant);
            tm local{};
            if (localtime_r(&t, &local))
                return local.tm_gmtoff;
        }
        return QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc();
    }
};

// The instant whose local wall time the device shows: of two (an hour the
// wall clock repeats) the earlier; for a wall time that never occurs (a
// skipped hour), the instant the offset of the day before gives.
qint64 to_utc(qint64 device_seconds, const local_offsets& offsets)
{
    // On an ordinary day both guesses agree. When a zone goes from +1 h to +2 h during the day, a
    // reading of 12:00 gives before = 11:00 UTC, which shows 13:00, and after = 10:00 UTC, which
    // shows 12:00, so after is returned. When the hour is repeated, a reading of 02:30 gives
    // before = 00:30 UTC, which shows 02:30 at +2 h, so the first occurrence wins.
    constexpr qint64 day = 86400;
    auto shows = [&](qint64 instant) { return instant + offsets.at(instant) == device_seconds; };
    const qint64 before = device_seconds - offsets.at(device_seconds - day);
    const qint64 after = device_seconds - offsets.at(device_seconds + day);
    // before is also the answer when neither guess shows the reading, which is the skipped-hour
    // case.
    if (shows(before) || !shows(after))
        return before;
    return after;
}

} // namespace

qint64 vexametdevice::device_time_to_utc(qint64 device_seconds)
{
    // Builds a fresh local_offsets each time, so every call re-reads the zone.
    return to_utc(device_seconds, local_offsets());
}

void vexametdevice::init_device_session()
{
    try {
        // Clears the flag left by an earlier session.
        m_bootloader_reconnected = false;
        const QBluetoothDeviceInfo device = link->get_real_addr();
        write_info([&](vx_info& i) {
            // reset drops everything an earlier device left in info before any value of the new
            // one is stored.
            i.reset();
            i.device = device;
        });
        // Waits half a second before the first request.
        pacing::sleep_ms(500);
        qCDebug(lc_devices) << "[VDEVICE] BlueTooth socket connected! Starting Session...";
        emit onConnectingProgress(10);

        QString firstCode;
        // Sends at most four start requests with a five-second pause after each of the first three
        // failures. If the fourth also fails, the exception quotes the code of the first failure,
        // not the last.
        for (int repetition = 0;; ++repetition) {
            vx_request start(link, QStringLiteral("h2osarc"), 10000, QString(), false, false);
            if (start.ok())
                break;
            if (repetition == 0)
                firstCode = start.rcode;
            if (repetition == 3)
                throw requestexception(QStringLiteral("cannot start session: ") + firstCode);
            qCDebug(lc_devices).nospace() << "[VDEVICE] session-catch 1 (try #" << repetition + 1 << ")";
            pacing::sleep_ms(5000);
        }

        emit onConnectingProgress(15);
        QString identity;
        {
            vx_request id(link, QStringLiteral("h2ogetbta"), 2500, QString(), false, false);
            // Only this exact code gives the identity. 0x00005002 leads to a pause, a strict
            // restart of the session and a strict repeat of the request. 0x00002101 leads to the
            // bootloader path. Any other code throws and ends the session through the catch below.
            if (id.rcode == ok_code) {
                identity = id.payload;
            } else if (id.rcode == QLatin1String("0x00005002")) {
                qCDebug(lc_devices) << "[VDEVICE] Vexamet session-catch 2";
                pacing::sleep_ms(7500);
                vx_request(link, QStringLiteral("h2osarc"), 10000, QString(), false, true);
                pacing::sleep_ms(2500);
                identity = vx_request(link, QStringLiteral("h2ogetbta"), 2500, QString(), false, true).payload;
            } else if (id.rcode == QLatin1String("0x00002101")) {
                emit onConnectingProgress(70);
                // Only the bootloader version is read strictly here. The other three values are
                // stored only when their answers succeed, and a missing firmware or database
                // answer raises updateRequired.
                const QString boot = vx_request(link, QStringLiteral("h2ogbv"), 500, QString(), false, true).payload;
                vx_request fw(link, QStringLiteral("h2ogfv"), 500, QString(), false, false);
                vx_request db(link, QStringLiteral("h2ogdv"), 2000, QString(), false, false);
                vx_request serial(link, QStringLiteral("h2ogds"), 500, QString(), false, false);
                write_info([&](vx_info& i) {
                    i.bootloader_version = boot;
                    if (fw.ok())
                        i.firmware_version = firmware_versioncode(fw.payload);
                    if (db.ok())
                        i.database_version = versioncode(db.payload);
                    if (serial.ok())
                        i.serial = serial.payload;
                });
                m_status = vxs_bootloader;
                emit onStatusChanged(vxs_bootloader);
                _sleepAfterOperation();
                if (!fw.ok() || !db.ok()) {
                    qCDebug(lc_devices) << "Update required Signal";
                    emit updateRequired();
                }
                // Returns with status vxs_bootloader and the link open, skipping parameters,
                // accounts, measurements and the clock.
                return;
            } else {
                throw requestexception(QStringLiteral("h2ogetbta invalid response"));
            }
        }

        qCDebug(lc_devices) << "[VDEVICE] Session opened! Synchronizing...";
        // bt_id is the text before the first space; the name is the Base64-decoded remainder,
        // spaces included.
        const QString btid = identity.section(QLatin1Char(' '), 0, 0);
        const QString name = helpers::b64decode(identity.section(QLatin1Char(' '), 1));
        write_info([&](vx_info& i) {
            i.bt_id = btid;
            i.name = name;
        });
        emit onConnectingProgress(20);

        const QString boot = vx_request(link, QStringLiteral("h2ogbv"), 2500, QString(), false, true).payload;
        const QString serial = vx_request(link, QStringLiteral("h2ogds"), 5200, QString(), false, true).payload;
        const firmware_versioncode fw(vx_request(link, QStringLiteral("h2ogfv"), 2500, QString(), false, true).payload);
        write_info([&](vx_info& i) {
            i.bootloader_version = boot;
            i.serial = serial;
            i.firmware_version = fw;
        });
        // This one firmware version stops the session with updateRequired before the database
        // version is read. The link stays open and the status is not changed to synchronised.
        if (fw == firmware_versioncode(1, 10, 9, 1)) {
            emit updateRequired();
            return;
        }
        vx_request db(link, QStringLiteral("h2ogdv"), 2500, QString(), false, false);
        // A database version the device will not give also stops here with updateRequired, leaving
        // the link open and the status unchanged.
        if (!db.ok()) {
            emit updateRequired();
            return;
        }
        write_info([&](vx_info& i) { i.database_version = versioncode(db.payload); });
        emit onConnectingProgress(40);

        // These three values are read strictly, so a refusal throws and ends the session.
        const int mem = vx_request(link, QStringLiteral("h2omem"), 2500, QString(), false, true).payload.toInt();
        write_info([&](vx_info& i) { i.h2omem_value = mem; });
        const int battery = vx_request(link, QStringLiteral("h2ogbs"), 2500, QString(), false, true).payload.toInt();
        write_info([&](vx_info& i) { i.battery = battery; });
        emit onBatteryLevelChanged(battery);
        const int gmu = vx_request(link, QStringLiteral("h2ogmu"), 2500, QString(), false, true).payload.toInt();
        write_info([&](vx_info& i) { i.h2ogmu_value = gmu; });

        emit onConnectingProgress(45);
        pacing::sleep_ms(250);

        for (int attempt = 1;; ++attempt) {
            // Up to four attempts are made 250 ms apart. The first three are not strict and only
            // log a refusal; the fourth is strict, so its refusal throws.
            vx_request pl(link, QStringLiteral("h2ogpl"), 15000, QStringLiteral("0"), true, attempt == 4);
            if (pl.ok()) {
                std::vector<h2oparameter> parameters = records<h2oparameter>(pl);
                write_info([&](vx_info& i) { i.parameters = std::move(parameters); });
                break;
            }
            qCDebug(lc_devices) << pl.toString();
            pacing::sleep_ms(250);
        }

        emit onConnectingProgress(50);
        pacing::sleep_ms(500);
        emit onConnectingProgress(70);

        {
            // Accounts and measurements are read strictly and each list replaces the stored one
            // whole.
            vx_request au(link, QStringLiteral("h2ogau"), 5000, QString(), true, true);
            std::vector<h2oaccount> accounts = records<h2oaccount>(au);
            write_info([&](vx_info& i) { i.accounts = std::move(accounts); });
        }
        pacing::sleep_ms(250);
        emit onConnectingProgress(85);
        {
            vx_request md(link, QStringLiteral("h2ogmd"), 5000, QStringLiteral("0"), true, true);
            std::vector<h2omeasurement> measurements = records<h2omeasurement>(md);
            write_info([&](vx_info& i) { i.measurements = std::move(measurements); });
        }
        emit onConnectingProgress(90);

        // the device shows local time: the wall-clock reading is sent as if it were UTC
        const QDateTime now = QDateTime::currentDateTime();
        // At 14:05:00 local time, the instant 14:05:00 UTC of the same date is sent. to_utc turns
        // device readings back into real instants.
        const qint64 clock = QDateTime(now.date(), now.time(), Qt::UTC).toMSecsSinceEpoch() / 1000;
        vx_request(link, QStringLiteral("h2ost"), 5000, QString::number(clock), false, true);

        // Computed before the status becomes synchronised, so the importable signals follow the
        // synchronised status signal.
        const importable fresh = find_importable();
        qCDebug(lc_devices) << "[VDEVICE] Synchronization complete!";
        emit onConnectingProgress(100);
        m_status = vxs_synchronised;
        emit onStatusChanged(vxs_synchronised);
        if (!fresh.accounts.empty() || !fresh.measurements.empty()) {
            emit onImportableDataAny();
            emit onImportableData(int(fresh.accounts.size()), int(fresh.measurements.size()));
        }
    } catch (const vexametexception& e) {
        handleException(e);
    }
    // Runs after a failed start as well, which restarts the battery timer. timerTick_ then finds
    // no synchronised link and returns.
    _sleepAfterOperation();
}

void vexametdevice::reloadInfo()
{
    try {
        {
            // Each list is emptied before its request, so a reader between the two steps sees an
            // empty list rather than a stale one. The link is used without a check, so callers
            // must have one open.
            write_info([](vx_info& i) { i.accounts.clear(); });
            vx_request au(link, QStringLiteral("h2ogau"), 15000, QString(), true, true);
            std::vector<h2oaccount> accounts = records<h2oaccount>(au);
            write_info([&](vx_info& i) { i.accounts = std::move(accounts); });
            _sleepAfterOperation();
        }
        {
            write_info([](vx_info& i) { i.measurements.clear(); });
            vx_request md(link, QStringLiteral("h2ogmd"), 15000, QStringLiteral("0"), true, true);
            std::vector<h2omeasurement> measurements = records<h2omeasurement>(md);
            write_info([&](vx_info& i) { i.measurements = std::move(measurements); });
            _sleepAfterOperation();
        }
        const int mem = vx_request(link, QStringLiteral("h2omem"), 500, QString(), false, true).payload.toInt();
        write_info([&](vx_info& i) { i.h2omem_value = mem; });
        _sleepAfterOperation();
        const int battery = vx_request(link, QStringLiteral("h2ogbs"), 500, QString(), false, true).payload.toInt();
        write_info([&](vx_info& i) { i.battery = battery; });
        _sleepAfterOperation();
    } catch (const vexametexception& e) {
        handleException(e);
    } catch (...) {
        // Any exception other than a device exception is fatal.
        helpers::nFatal(QStringLiteral("uncaught exception vexamedevice::reloadInfo"));
    }
}

// --- import ----------------------------------------------------------------

// A device measurement is held by the user database when a current
// measurement has its method, parameter and time. Readings that share these
// (two wall times that convert to one instant, or one repeated wall time) are
// told apart by their values: each stored measurement holds one reading, first
// one of the same value, then any other, in device order.
std::vector<int> vexametdevice::unstored_measurements() const
{
    // Device readings are grouped by key in device order, and the set of distinct UTC times drives
    // the database look-ups below.
    QHash<QString, std::vector<int>> readings;
    QSet<qint64> times;
    const local_offsets offsets;
    for (size_t n = 0; n < info.measurements.size(); ++n) {
        const h2omeasurement& m = info.measurements[n];
        const qint64 time = to_utc(m.timestamp, offsets);
        readings[measurement_key(m.scenario_id, m.parameter_id, time)].push_back(int(n));
        times.insert(time);
    }

    // the stored measurements of the readings' times, looked up by time
    udbproxy* udb = UDB();
    QHash<QString, QList<double>> stored;
    // One database query is made per distinct time, not per reading. Stored values are kept only
    // for keys the device also has.
    for (qint64 time : qAsConst(times)) {
        for (const q_measurement* m : udb->get_measurements_at(time)) {
            const QString key = measurement_key(m->get_scenario_id(), m->get_parameter_id(), m->get_timestamp());
            if (readings.contains(key))
                stored[key].append(m->get_value());
        }
    }

    std::vector<bool> held(info.measurements.size(), false);
    for (auto group = readings.cbegin(); group != readings.cend(); ++group) {
        // Example: the device has 5.0, 5.0 and 6.0 under one key and the database has 6.0 and 7.0.
        // 6.0 is matched by value, leaving [7.0]. The leftover 7.0 then covers the first unmatched
        // 5.0, so only the second 5.0 is reported.
        QList<double> values = stored.value(group.key());
        std::vector<int> rest;
        for (int n : group.value()) {
            const double value = info.measurements[size_t(n)].value;
            const auto same = std::find_if(values.begin(), values.end(),
                                           [value](double v) { return helpers::sameValue(v, value); });
            if (same != values.end()) {
                values.erase(same);
                held[size_t(n)] = true;
            } else {
                rest.push_back(n);
            }
        }
        // Stored values left after matching by value are paired with the unmatched readings by
        // count only, in device order.
        for (size_t k = 0; k < rest.size() && int(k) < values.size(); ++k)
            held[size_t(rest[k])] = true;
    }

    std::vector<int> out;
    // The returned indices into info.measurements are in ascending order.
    for (size_t n = 0; n < held.size(); ++n)
        if (!held[n])
            out.push_back(int(n));
    return out;
}

vexametdevice::importable vexametdevice::find_importable() const
{
    QSet<QString> stored_accounts;
    // An account counts as stored when all six texts match. Its id plays no part.
    for (const q_account* a : UDB()->get_accounts())
        stored_accounts.insert(account_key(a->get_forename(), a->get_surname(), a->get_city(), a->get_street(),
                                           a->get_zipcode(), a->get_customerid()));

    importable out;
    // The result holds indices into info.accounts and info.measurements, not copies.
    for (size_t n = 0; n < info.accounts.size(); ++n) {
        const h2oaccount& a = info.accounts[n];
        if (!stored_accounts.contains(account_key(a.forename, a.surname, a.city, a.street, a.zipcode, a.customerid)))
            out.accounts.push_back(int(n));
    }
    out.measurements = unstored_measurements();
    return out;
}

bool vexametdevice::has_importable_data_()
{
    const importable fresh = find_importable();
    // Runs on the worker, through the blocking call in has_importable_data.
    return !fresh.accounts.empty() || !fresh.measurements.empty();
}

void vexametdevice::importData_()
{
    if (held([=] { importData_(); }))
        return;
    qCDebug(lc_devices) << "[VDEVICE] vexametdevice::importData_";
    // Reset first so that last_import_committed judges only this import.
    m_readings_left_out = 0;
    // Outside a synchronised session the outcome is recorded as refused, which later stops a
    // dependent clearing.
    if (getStatus() != vxs_synchronised) {
        m_last_import = io_refused;
        emit onWarning(vxw_not_synchronised);
        return;
    }
    const importable fresh = find_importable();
    udbproxy* udb = UDB();
    // stored accounts by their six texts, for measurements of accounts already held
    QHash<QString, int> stored_ids;
    for (const q_account* a : udb->get_accounts()) {
        const QString key = account_key(a->get_forename(), a->get_surname(), a->get_city(), a->get_street(),
                                        a->get_zipcode(), a->get_customerid());
        // When several stored accounts share the same six texts, the first one's id is used.
        if (!stored_ids.contains(key))
            stored_ids.insert(key, a->get_account_id());
    }

    QList<q_account*> accounts;
    QList<q_measurement*> measurements;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int n : fresh.accounts) {
        const h2oaccount& d = info.accounts[size_t(n)];
        qCDebug(lc_devices) << "one new account importable";
        auto* a = new q_account();
        a->set_account_id(d.id);
        a->set_forename(d.forename);
        a->set_surname(d.surname);
        a->set_customerid(d.customerid);
        a->set_street(d.street);
        a->set_city(d.city);
        a->set_zipcode(d.zipcode);
        // Fields the device does not hold are set empty.
        for (auto setter : {&q_account::set_country, &q_account::set_canton, &q_account::set_email,
                            &q_account::set_phone1, &q_account::set_phone2, &q_account::set_fax,
                            &q_account::set_notes})
            (a->*setter)(QString());
        a->set_volume(0);
        a->set_pooltext(QString());
        a->set_gps(QString());
        // New accounts are stamped with the import time; measurements below use their own time
        // instead.
        a->set_revision_id(1);
        a->set_delete_state(0);
        a->set_revision_time(now);
        a->set_revision_comment(QStringLiteral("Vexamet1 import"));
        accounts.append(a);
    }

    const QString serial = info.serial;
    const QString operatorName = udb->get_operator_name();
    int running = 1;
    const local_offsets offsets;
    for (int n : fresh.measurements) {
        const h2omeasurement& d = info.measurements[size_t(n)];
        const qint64 stamp = to_utc(d.timestamp, offsets);
        bool owned = false;
        // The loop does not stop at the first match, so a device id shared by several device
        // accounts yields one measurement for each of them.
        for (const h2oaccount& owner : info.accounts) {
            if (owner.id != d.account_id)
                continue;
            owned = true;
            auto* m = new q_measurement();
            // Ids are numbered from 1 within this batch only.
            m->set_measurement_id(running++);
            m->set_value(d.value);
            m->set_timestamp(stamp);
            m->set_device_type(devt_to_int(device_type(1)));
            m->set_scenario_id(d.scenario_id);
            m->set_parameter_id(d.parameter_id);
            m->set_device_serial(serial);
            m->set_operator_name(operatorName);
            m->set_comment_text(QString());
            m->set_idealrange_low(d.ideal_low);
            m->set_idealrange_high(d.ideal_high);
            m->set_revision_time(stamp);
            m->set_delete_state(0);
            m->set_revision_id(1);
            m->set_revision_comment(QStringLiteral("Vexamet1 import"));
            const QString key = account_key(owner.forename, owner.surname, owner.city, owner.street, owner.zipcode,
                                            owner.customerid);
            // A measurement of an account already stored gets that account's id negated. One of an
            // account imported in this batch keeps the device id, which is also the id given to
            // that new q_account above.
            if (stored_ids.contains(key)) {
                qCDebug(lc_devices) << "new measurement for old account";
                m->set_account_id(-stored_ids.value(key));
            } else {
                qCDebug(lc_devices) << "new measurement for new account";
                m->set_account_id(owner.id);
            }
            measurements.append(m);
        }
        // A reading with no device account of its id is not imported. The count later keeps the
        // device from being cleared.
        if (!owned)
            ++m_readings_left_out;
    }

    if (accounts.isEmpty() && measurements.isEmpty()) {
        // With nothing to hand over, the outcome still allows a clearing.
        m_last_import = io_nothing_new;
    } else {
        try {
            udb->import_data(accounts, measurements, QList<q_wtp*>());
            m_last_import = io_handed_over;
        } catch (const udb_exception& e) {
            // the worker's copy is not writeable now: nothing was stored
            qWarning() << "[VDEVICE] import refused by the user database:" << e.message();
            m_last_import = io_refused;
            emit onWarning(vxw_not_synchronised);
        }
    }
    // The objects are deleted whether or not the import succeeded, so import_data must not keep
    // these pointers.
    qDeleteAll(accounts);
    qDeleteAll(measurements);
}

// The device can only be cleared of all its measurements at once, so it is
// cleared only when the user database holds every one of them: a reading the
// import left out (its account is not on the device) keeps them all there.
bool vexametdevice::last_import_committed()
{
    // Only nothing_new and handed_over can pass. refused, and none (no import since the last
    // clearing), always keep the device's data.
    if (m_last_import != io_nothing_new && m_last_import != io_handed_over)
        return false;
    if (m_readings_left_out > 0) {
        qWarning() << "[VDEVICE]" << m_readings_left_out << "device measurements without their account not imported";
        return false;
    }
    udbproxy* udb = UDB();
    // Committed means the proxy is ready and the database now holds every device reading,
    // recomputed from scratch on each check.
    auto committed = [&] { return udb->state() == udbproxy::ups_ready && unstored_measurements().empty(); };
    // the proxy's refresh arrives through this thread's event loop
    QElapsedTimer clock;
    clock.start();
    // a wait for this application's own database worker, not a device delay: not paced
    const int budget = commit_wait_ms;
    // Polls for up to ten seconds. Each pass runs a nested event loop that ends after 20 ms or on
    // a database update or state change, and a proxy error ends the wait at once. Queued calls to
    // this object can be delivered during these nested loops. One last check follows when the
    // budget runs out.
    while (clock.elapsed() < budget) {
        if (udb->error())
            return false;
        if (committed())
            return true;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        QObject::connect(udb, &udbproxy::database_updated, &loop, &QEventLoop::quit);
        QObject::connect(udb, &udbproxy::state_changed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return committed();
}

// --- maintenance -------------------------------------------------------------

void vexametdevice::clearMeasurements_()
{
    if (held([=] { clearMeasurements_(); }))
        return;
    // A clearing tied to an import consumes one pending request and waits for that import. A plain
    // clearing, with no request pending, goes ahead unconditionally.
    if (m_clear_after_import > 0) {
        --m_clear_after_import;
        const bool stored = last_import_committed();
        // Resetting the outcome means a later clearing cannot reuse this import's result.
        m_last_import = io_none;
        if (!stored) {
            // the device keeps every measurement that is not safely stored
            qWarning() << "[VDEVICE] import not committed, device measurements kept";
            return;
        }
    }
    // The argument "0" is the all-accounts form that valid_id refuses for single accounts.
    maintenance("clearMeasurements_", {{QStringLiteral("h2odmd"), QStringLiteral("0"), 5000}});
}

// Strict requests in order; a failure ends the session and skips the rest.
bool vexametdevice::maintenance(const char* slot, const std::vector<maintenance_request>& requests,
                                const std::function<void()>& done)
{
    // Without a link nothing is sent and no pause follows.
    if (!linkAvailable(slot))
        return false;
    bool success = false;
    try {
        for (const maintenance_request& r : requests)
            vx_request(link, r.command, r.timeout, r.argument, false, true);
        // done runs only after every request has succeeded and before onDataChanged, so listeners
        // see its changes.
        if (done)
            done();
        emit onDataChanged();
        success = true;
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
    // The return value lets callers act only on success, as renameDevice_ does.
    return success;
}

void vexametdevice::clearDatabase_()
{
    if (held([=] { clearDatabase_(); }))
        return;
    // Measurements are removed before accounts. If the first request fails, the second is not
    // sent.
    maintenance("clearDatabase_", {{QStringLiteral("h2odmd"), QStringLiteral("0"), 5000},
                                   {QStringLiteral("h2odu"), QStringLiteral("0"), 5000}});
}

void vexametdevice::renameDevice_(QString newname)
{
    if (held([=] { renameDevice_(newname); }))
        return;
    // A virtual device is renamed locally only, without onNameChanged.
    if (isVirtual()) {
        write_info([&](vx_info& i) { i.name = newname; });
        emit onDataChanged();
        return;
    }
    // The name is stored as Base64. info and onNameChanged follow only when the request succeeded.
    if (maintenance("renameDevice_", {{QStringLiteral("h2osdn"), helpers::b64encode(newname), 5000}},
                    [&] { write_info([&](vx_info& i) { i.name = newname; }); }))
        emit onNameChanged();
}

void vexametdevice::factoryReset_()
{
    if (held([=] { factoryReset_(); }))
        return;
    // Allows twenty seconds. info is not reset here.
    maintenance("factoryReset_", {{QStringLiteral("h2ores"), QString(), 20000}});
}

// --- accounts on the device --------------------------------------------------

void vexametdevice::writeToVexamet_(std::vector<h2oaccount> data)
{
    if (held([=] { writeToVexamet_(data); }))
        return;
    if (!linkAvailable("writeToVexamet_"))
        return;
    // The comparison uses a snapshot taken before sending and ignores customerid. Two equal
    // accounts in data are therefore both sent, while an account on the device that differs only
    // in customerid is skipped.
    const std::vector<h2oaccount> held = info.accounts;
    int count = 0;
    try {
        for (const h2oaccount& a : data) {
            bool onDevice = false;
            for (const h2oaccount& d : held)
                if (d.surname == a.surname && d.forename == a.forename && d.city == a.city
                    && d.zipcode == a.zipcode && d.street == a.street)
                    onDevice = true;
            if (onDevice)
                continue;
            vx_request r(link, QStringLiteral("h2oau"), 5000, account_fields(a), false, false);
            _sleepAfterOperation();
            // The first refusal ends the run with a warning. Accounts sent before it stay on the
            // device, but info is not re-read.
            if (!r.ok()) {
                qCDebug(lc_devices) << r.toString();
                emit onWarning(vxw_add_accounts_failed);
                return;
            }
            ++count;
        }
    } catch (const vexametexception& e) {
        handleException(e);
        return;
    }
    // Pauses 1.5 s before reloading. count covers only accounts actually sent.
    pacing::sleep_ms(1500);
    reloadInfo();
    emit onAccountsImported(count);
    emit onDataChanged();
}

// Sends one request per account; a refusal ends the run with its warning,
// otherwise the device is re-read. Anything but a link failure is fatal.
void vexametdevice::account_run(const char* slot, const std::vector<h2oaccount>& users, const account_step& step)
{
    if (!linkAvailable(slot))
        return;
    try {
        for (const h2oaccount& a : users) {
            QString argument;
            // An argument function that returns false skips that account without sending anything.
            if (!step.argument(a, argument))
                continue;
            vx_request r(link, step.command, 5000, argument, false, false);
            _sleepAfterOperation();
            if (!r.ok()) {
                if (!step.failure.isEmpty())
                    qWarning() << step.failure;
                qCDebug(lc_devices) << r.toString();
                emit onWarning(step.warning);
                // Only a run with this flag set pauses a second time after a refusal.
                if (step.pause_after_failure)
                    _sleepAfterOperation();
                return;
            }
        }
    } catch (const vexametexception& e) {
        handleException(e);
        return;
    } catch (...) {
        helpers::nFatal(QStringLiteral("uncaught exception vexamedevice::") + QLatin1String(slot));
    }
    // Reached only when every request succeeded. A refusal returns above without re-reading the
    // device.
    reloadInfo();
    emit onDataChanged();
}

namespace {
bool fields_only(const h2oaccount& a, QString& argument)
{
    argument = account_fields(a);
    return true;
}

bool id_and_fields(const h2oaccount& a, QString& argument)
{
    // Example: id 4 gives "4;" followed by the six Base64 fields.
    argument = QString::number(a.id) + QLatin1Char(';') + account_fields(a);
    return true;
}

// the all-accounts form "0" is never sent for single accounts
bool valid_id(const h2oaccount& a, QString& argument)
{
    // Ids of zero or below are skipped with a log line and are not counted as refusals.
    if (a.id <= 0) {
        qCDebug(lc_devices) << "[VDEVICE] Invalid ID sent to delete: id = " + QString::number(a.id);
        return false;
    }
    argument = QString::number(a.id);
    return true;
}
}

void vexametdevice::addUsers_(std::vector<h2oaccount> users)
{
    if (held([=] { addUsers_(users); }))
        return;
    qCDebug(lc_devices) << "h2oau";
    // Unlike writeToVexamet_, every given account is sent, whether or not it is already on the
    // device.
    account_run("addUsers_", users, {QStringLiteral("h2oau"), fields_only, QString(), vxw_add_accounts_failed, false});
}

void vexametdevice::editUsers_(std::vector<h2oaccount> users)
{
    if (held([=] { editUsers_(users); }))
        return;
    account_run("editUsers_", users,
                {QStringLiteral("h2ouu"), id_and_fields, QString(), vxw_edit_accounts_failed, false});
}

void vexametdevice::deleteUsers_(std::vector<h2oaccount> users)
{
    if (held([=] { deleteUsers_(users); }))
        return;
    account_run("deleteUsers_", users,
                {QStringLiteral("h2odu"), valid_id, QStringLiteral("Could not delete user!"),
                 vxw_delete_accounts_failed, false});
}

void vexametdevice::deleteMeasures_(std::vector<h2oaccount> users)
{
    if (held([=] { deleteMeasures_(users); }))
        return;
    account_run("deleteMeasures_", users,
                {QStringLiteral("h2odmd"), valid_id, QStringLiteral("[VDEVICE] Could not delete user measures!"),
                 vxw_delete_measurements_failed, true});
}

// --- measuring state ---------------------------------------------------------

namespace {
// what a refused measurement, colour computation or mode change reports
void classify(vexametdevice* device, const QString& rcode, void (vexametdevice::*warn)(vx_warning),
              void (vexametdevice::*fail)(vx_error))
{
    // The first two codes are compared exactly as written; the third is compared
    // case-insensitively by lowering rcode. Any other code becomes vxe_measurement.
    if (rcode == QLatin1String("0x00005009") || rcode == QLatin1String("0x0000500c"))
        (device->*warn)(vxw_calibration_invalid);
    else if (rcode.toLower() == QLatin1String("0x0000500a"))
        (device->*warn)(vxw_battery_low);
    else
        (device->*fail)(vxe_measurement);
}
}

void vexametdevice::setWpMinMax_(int paramid, wp_minmax values)
{
    if (held([=] { setWpMinMax_(paramid, values); }))
        return;
    // A virtual device stores no range and only reports success.
    if (isVirtual()) {
        emit onDataChanged();
        emit onWpMinMaxSet();
        return;
    }
    if (!linkAvailable("setWpMinMax_"))
        return;
    try {
        // Example: parameter 3 with 6.8 and 7.6 sends "3 6.80 7.60".
        vx_request r(link, QStringLiteral("h2ospa"), 5000,
                     QString::number(paramid) + QLatin1Char(' ') + fixed(values.min, 2) + QLatin1Char(' ')
                         + fixed(values.max, 2),
                     false, false);
        // A refusal is a warning, not an error. onDataChanged and onWpMinMaxSet are still emitted.
        if (!r.ok()) {
            emit onWarning(vxw_idealrange_failed);
        } else {
            pacing::sleep_ms(500);
            write_info([](vx_info& i) { i.parameters.clear(); });
            // On success the parameter list is re-read strictly with only a 500 ms timeout, and a
            // failure there ends the session.
            vx_request pl(link, QStringLiteral("h2ogpl"), 500, QStringLiteral("0"), true, true);
            std::vector<h2oparameter> parameters = records<h2oparameter>(pl);
            write_info([&](vx_info& i) { i.parameters = std::move(parameters); });
        }
        emit onDataChanged();
        emit onWpMinMaxSet();
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
}

void vexametdevice::calibrate_()
{
    if (held([=] { calibrate_(); }))
        return;
    // The stored zero is invalidated before anything else, so even a virtual or failed calibration
    // leaves it invalid.
    write_info([](vx_info& i) { i.stored_zero_valid = false; });
    if (isVirtual()) {
        pacing::sleep_ms(2500);
        emit onCalibrationComplete();
        return;
    }
    if (!linkAvailable("calibrate_"))
        return;
    try {
        vx_request r(link, QStringLiteral("h2ocal"), 15000, QString(), false, false);
        if (r.ok()) {
            emit onCalibrationComplete();
        } else {
            // A refused calibration sends h2osorc, ignores its outcome, and then ends the session
            // with vxe_calibration.
            try {
                vx_request(link, QStringLiteral("h2osorc"), -2499, QString(), false, false);
            } catch (const vexametexception&) {
            }
            drop_link();
            emit onError(vxe_calibration);
        }
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
}

void vexametdevice::measure_()
{
    if (held([=] { measure_(); }))
        return;
    // Cleared first, so a refused or malformed measurement leaves no older results behind.
    write_info([](vx_info& i) { i.colour_measurements.clear(); });
    if (isVirtual()) {
        emit virtual_measure_called();
        return;
    }
    if (!linkAvailable("measure_"))
        return;
    try {
        vx_request r(link, QStringLiteral("h2omea"), 30000, QString(), false, false);
        if (!r.ok()) {
            // A refusal returns here without the pause that follows other outcomes.
            classify(this, r.rcode, &vexametdevice::onWarning, &vexametdevice::onError);
            return;
        }
        const QStringList parts = r.payload.split(QLatin1Char(';'));
        // An empty answer splits into one empty part and so fails this check. Fourteen parts give
        // two results.
        if (parts.size() % 7 != 0) {
            qWarning() << "[VDEVICE] expected 7n double values as measure result";
            drop_link();
            emit onError(vxe_protocol);
            return;
        }
        // Every group uses the mode in info at the time of the answer.
        const int mode = info.measure_mode;
        for (int g = 0; g < parts.size(); g += 7) {
            double values[7];
            for (int k = 0; k < 7; ++k) {
                bool ok = false;
                values[k] = parts[g + k].toDouble(&ok);
                // Groups parsed before a bad value stay in colour_measurements even though the
                // session is ended.
                if (!ok) {
                    qWarning() << "[VDEVICE] error converting measurement doubles" << r.payload;
                    drop_link();
                    emit onError(vxe_protocol);
                    return;
                }
            }
            const mz_cm cm(values, mode);
            write_info([&](vx_info& i) { i.colour_measurements.push_back(cm); });
            qCDebug(lc_devices) << cm.toString();
        }
        emit onMeasurementComplete();
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
}

void vexametdevice::calCalibrate_(QList<double> values)
{
    if (held([=] { calCalibrate_(values); }))
        return;
    write_info([](vx_info& i) { i.colour_measurements.clear(); });
    if (isVirtual()) {
        emit virtual_measure_called();
        return;
    }
    if (!linkAvailable("calCalibrate_"))
        return;
    QString argument;
    // Example: [1, 2.5] sends "1.000000 2.500000". An empty list sends an empty argument.
    for (double v : values)
        argument += fixed(v, 6) + QLatin1Char(' ');
    argument = argument.trimmed();
    try {
        vx_request r(link, QStringLiteral("h2ogcd"), 30000, argument, false, false);
        if (!r.ok()) {
            classify(this, r.rcode, &vexametdevice::onWarning, &vexametdevice::onError);
            return;
        }
        const QStringList parts = r.payload.split(QLatin1Char(' '));
        // Only the first six values are used even when more groups arrive. The seventh channel
        // stays 0.
        if (parts.size() % 6 != 0) {
            qWarning() << "[VDEVICE] expected 6n double values as gcd result, got " << parts.size();
            drop_link();
            emit onError(vxe_protocol);
            return;
        }
        double channels[7] = {};
        for (int k = 0; k < 6; ++k) {
            bool ok = false;
            channels[k] = parts[k].toDouble(&ok);
            if (!ok) {
                qWarning() << "[VDEVICE] error converting GCD doubles" << r.payload;
                drop_link();
                emit onError(vxe_protocol);
                return;
            }
        }
        const mz_cm cm(channels, info.measure_mode);
        write_info([&](vx_info& i) { i.colour_measurements.push_back(cm); });
        qCDebug(lc_devices) << cm.toString();
        emit onMeasurementComplete();
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
}

void vexametdevice::setMeasureMode_(int mode)
{
    if (held([=] { setMeasureMode_(mode); }))
        return;
    qCDebug(lc_devices) << "[VDEVICE] Setting Sensor Mode: " << mode;
    if (isVirtual()) {
        write_info([&](vx_info& i) { i.measure_mode = mode; });
        emit onMeasureModeSet(mode);
        return;
    }
    if (!linkAvailable("setMeasureMode_"))
        return;
    try {
        vx_request r(link, QStringLiteral("h2omm"), 30000, QString::number(mode), false, false);
        // The mode is recorded only after the device accepts it, so a refusal keeps the previous
        // mode.
        if (!r.ok()) {
            classify(this, r.rcode, &vexametdevice::onWarning, &vexametdevice::onError);
            return;
        }
        pacing::sleep_ms(250);
        write_info([&](vx_info& i) { i.measure_mode = mode; });
        emit onMeasureModeSet(mode);
    } catch (const vexametexception& e) {
        handleException(e);
    }
    _sleepAfterOperation();
}

void vexametdevice::timerTick_()
{
    // Polling happens only on a real, synchronised, linked session.
    if (getStatus() != vxs_synchronised || isVirtual() || !link)
        return;
    try {
        const int level = vx_request(link, QStringLiteral("h2ogbs"), 500, QString(), false, true).payload.toInt();
        // A signal is sent only when the level changes.
        if (level != info.battery) {
            write_info([&](vx_info& i) { i.battery = level; });
            emit onBatteryLevelChanged(level);
        }
    } catch (const vexametexception& e) {
        handleException(e);
    }
}

// --- virtual debug device ----------------------------------------------------

void vexametdevice::connect_virtual_()
{
    if (held([=] { connect_virtual_(); }))
        return;
    // Seeded from the millisecond of the current second, so at most 1000 different sequences
    // occur.
    QRandomGenerator random(quint32(QTime::currentTime().msec()));
    // The status becomes synchronised only at the end, so isVirtual stays false while info is
    // being filled.
    m_status = vxs_connecting_virtual;
    emit onStatusChanged(vxs_connecting_virtual);
    write_info([&](vx_info& i) {
        i.reset();
        i.device = QBluetoothDeviceInfo();
        i.battery = 100;
        i.bootloader_version = QStringLiteral("1.0.0.0");
        i.database_version = versioncode(1, 10, 0, 217);
        i.firmware_version = firmware_versioncode(1, 10, 9, 2);
        i.name = QStringLiteral("Virtual Debug Device");
        i.serial = QStringLiteral("911111111111111111111111111111");
        i.bt_id = QStringLiteral("DEBUG");
        i.h2omem_value = 50;
        i.h2ogmu_value = 30;
        // Generates ten accounts with ids 0 to 9 and three measurements for each, parsed from
        // answer lines the same way real records are.
        for (int n = 0; n < 10; ++n) {
            i.accounts.emplace_back(
                QStringLiteral("0x00005000 %1;").arg(n)
                + QStringList{helpers::b64encode(QStringLiteral("Demo")),
                              helpers::b64encode(helpers::getRandomString(10)),
                              helpers::b64encode(QStringLiteral("Sample Street")), helpers::b64encode(QStringLiteral("12")),
                              helpers::b64encode(QStringLiteral("Exampletown")), helpers::b64encode(QStringLiteral("1000"))}
                      .join(QLatin1Char(';')));
            for (int k = 0; k < 3; ++k)
                i.measurements.emplace_back(
                    QStringLiteral("0x00005000 1477") + helpers::getRandomNumberString(3) + QStringLiteral("000;")
                    + QString::number(n) + QStringLiteral(";1;1;") + helpers::getRandomNumberString(2)
                    + QLatin1Char('.') + helpers::getRandomNumberString(5)
                    + QStringLiteral(";0.0000000000e+00;5.0000000000e+00;0.0;0.0;0.0;0.0;0.0;0.0"));
        }
    });
    quint32 r = random.generate();
    // Emits progress 0 to 99, sleeping before each step for a random time below n milliseconds.
    for (int n = 10; n < 110; ++n) {
        pacing::sleep_ms(int(r % quint32(n)));
        emit onConnectingProgress(n - 10);
        r = random.generate();
    }
    pacing::sleep_ms(int(r % 100));
    emit onDataChanged();
    emit onConnectingProgress(100);
    m_status = vxs_synchronised;
    emit onStatusChanged(vxs_synchronised);
}

void vexametdevice::virtual_measure_mode(int mode)
{
    // Called directly, not queued, so it runs on the caller's thread.
    if (!isVirtual()) {
        qWarning() << "[VDEVICE] virtual vexamet function called on real device: virtual_measure_mode";
        return;
    }
    qCDebug(lc_devices) << "[VDEVICE] New Sensor Mode: " << mode;
    write_info([&](vx_info& i) { i.measure_mode = mode; });
    emit onMeasureModeSet(mode);
}

void vexametdevice::virtual_measure_input(QList<double> spectra)
{
    if (!isVirtual()) {
        qWarning() << "[VDEVICE] virtual vexamet function called on real device: virtual_measure_input";
        return;
    }
    // Values beyond the seventh are ignored.
    if (spectra.size() < 7) {
        qWarning() << "[VDEVICE] virtual measurement needs seven values, got" << spectra.size();
        return;
    }
    double values[7];
    for (int k = 0; k < 7; ++k)
        values[k] = spectra[k];
    // The list is replaced by this single result, using the mode stored in info.
    write_info([&](vx_info& i) {
        i.colour_measurements.clear();
        i.colour_measurements.push_back(mz_cm(values, i.measure_mode));
    });
    emit onMeasurementComplete();
}

void vexametdevice::do_calibrate()
{
    // Queues calibrate_ like calibrate does.
    calibrate();
}
