/*
 * Reads an older SQLite user database without writing to it. It turns the accounts, each account's
 * measurements, the user products and chosen options into new record objects, held in four lists
 * that this object owns. The constructor runs open and then importDB. Any failure becomes a
 * udb_exception after cleanup has deleted the records and removed the connection, so a constructed
 * object always holds a finished import. Accounts, measurements and products get revision fields
 * through set_common. Measurements with an unusable time or a missing reference are skipped and
 * counted in result.
 */
#include "dovra2import.h"

#include "common/logcategories.h"
#include "model/mdl_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"
#include "userdb/device_type.h"
#include "userdb/udb_exception.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// open, importDB and cleanup all find the connection by this fixed name, so two imports alive at
// once would share one connection.
const QString connection_name = QStringLiteral("DOVRA2SQLIMPORT");
// set_common writes this on every imported account, measurement and product. Options get no
// revision fields.
const QString revision_comment = QStringLiteral("imported from DOVRA2 or Corbinel");

// Each alias gives a result column the name of a column of the target record. For example,
// poolsize becomes volume and customer_id becomes customerid.
const QString sql_accounts = QStringLiteral(
    "SELECT id as account_id, forename, surname, street, zipcode, city, customer_id as customerid, "
    "phone1, phone2, fax, email, country, canton, notes, poolsize as volume,poolnotes as pooltext, gps "
    "FROM accounts ORDER BY id ASC");
// The single placeholder is bound to one account id per run. Measurements whose account id matches
// no account row are never read.
const QString sql_measurements = QStringLiteral(
    "SELECT id as measurement_id, account_id, timestamp, dev_serial as device_serial, scenario_id, "
    "parameter_id, value, ideal_low as idealrange_low, ideal_high as idealrange_high, "
    "operator_app as operator_name, comment as comment_text, last_edited as revision_time "
    "FROM measurements WHERE account_id = ? ORDER BY id ASC");
// The result has no product_change_unit or product_change_amount, so read_wtps sets both to fixed
// values.
const QString sql_wtps = QStringLiteral(
    "SELECT id as wtp_id, group_id, effect as product_effect, name as product_name, unit as unit_id, "
    "type as product_type, amount as product_amount, change as product_change "
    "FROM user_chemicals ORDER BY id ASC");
const QString sql_options = QStringLiteral("SELECT key, value FROM options ORDER BY key ASC");

// The older options carried over. The two passwords among them are left out:
// nothing here reads them and they must not reach the options in the clear.
const QStringList option_whitelist = {
    QStringLiteral("var_rsi_temperature"), QStringLiteral("var_rsi_phvalue"),
    QStringLiteral("var_rsi_tdsvalue"), QStringLiteral("var_rsi_hardness"),
    QStringLiteral("var_rsi_alkalinity"), QStringLiteral("var_operator_user_name"),
    QStringLiteral("var_last_vexamet_sn"), QStringLiteral("var_cloud_username"),
    QStringLiteral("var_cloud_password"), QStringLiteral("var_application_language"),
    QStringLiteral("selected_scenario_id"), QStringLiteral("proxyuser"),
    QStringLiteral("proxytype"), QStringLiteral("proxyport"), QStringLiteral("proxypasswd"),
    QStringLiteral("proxyauth"), QStringLiteral("proxyaddress"),
    QStringLiteral("opt_datetime_format"), QStringLiteral("filter_datatime_end"),
    QStringLiteral("filter_datetime_begin"), QStringLiteral("cloud_host"),
};
// Both names are also in the whitelist. read_options drops any key listed here, so only the other
// whitelisted keys are copied.
const QStringList password_options = {
    QStringLiteral("var_cloud_password"), QStringLiteral("proxypasswd"),
};

// read_accounts leaves these out of text conversion, because set_common has just given them
// numbers or fixed text.
const QStringList common_fields = {
    QStringLiteral("delete_state"), QStringLiteral("revision_comment"),
    QStringLiteral("revision_id"), QStringLiteral("revision_time"), QStringLiteral("sync_state"),
};

bool is_null(const QVariant& v)
{
    // An invalid QVariant and an SQL NULL both count as missing.
    return !v.isValid() || v.isNull();
}

// "text": null becomes empty, anything else its text trimmed at both ends
QVariant as_text(const QVariant& v)
{
    // Example: "  Basel " becomes "Basel", and NULL becomes "". Numbers also become text, so 4051
    // becomes "4051".
    return is_null(v) ? QStringLiteral("") : v.toString().trimmed();
}

void set_if_null(mdl_base& record, const QString& key, const QVariant& neutral)
{
    // Only a missing value is replaced. A stored 0 or an empty string stays as it is.
    if (is_null(record.getC(key)))
        record.set(key, neutral);
}

void set_common(mdl_base& record, qint64 revision_time)
{
    // Every imported record starts as revision 1, not deleted, with sync state 0.
    record.set(QStringLiteral("revision_id"), 1);
    record.set(QStringLiteral("revision_time"), revision_time);
    record.set(QStringLiteral("revision_comment"), revision_comment);
    record.set(QStringLiteral("delete_state"), 0);
    record.set(QStringLiteral("sync_state"), 0);
}

// ok and moved give a time in seconds. Each other value is a separate reason to skip, counted on
// its own in result.
enum class time_reading { ok, moved, missing, integer, unreadable, impossible };

// An ISO 8601 date and time (local time unless it carries an offset) as
// seconds since the epoch. A local time inside a daylight-saving gap becomes
// the first valid time after it.
time_reading to_secs(const QVariant& v, qint64* secs)
{
    if (is_null(v))
        return time_reading::missing;
    switch (v.userType()) {
    // A column typed as an integer is never taken as seconds since the epoch. It is reported as a
    // number and skipped.
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return time_reading::integer;
    default:
        break;
    }
    const QString text = v.toString().trimmed();
    // Accepts forms such as "2019-05-03T14:20:00" or "2019-05-03T14:20:00.250+02:00". A value
    // without an offset is read as local time.
    const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (dt.isValid()) {
        *secs = dt.toSecsSinceEpoch();
        return time_reading::ok;
    }
    // a number, whether the column kept it as one or as its text
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+$"));
    // Example: "1557000000" and "-5" are numbers kept as text, and they are reported like integer
    // columns.
    if (number.match(text).hasMatch())
        return time_reading::integer;
    // Besides the ISO form, this accepts a space instead of T, missing seconds, and one to three
    // fraction digits, which are dropped.
    static const QRegularExpression local(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,3})?)?$"));
    const QRegularExpressionMatch m = local.match(text);
    if (!m.hasMatch())
        return time_reading::unreadable;
    // An unmatched seconds group captures an empty string, and toInt turns it into 0.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Example: "2019-02-30 10:00" and "2019-05-03 25:00" are impossible rather than unreadable.
    if (!date.isValid() || !time.isValid())
        return time_reading::impossible;
    // a valid date and time that is no valid local time lies in a gap, and
    // gaps end on a whole minute: walk the wall clock forward to its end
    const QDateTime wall(date, QTime(time.hour(), time.minute()), Qt::UTC);
    // Example: "2019-03-31 02:30" in a gap from 02:00 to 03:00 is tried at 02:31, 02:32 and so on
    // until 03:00, the first valid local time, which is returned as moved. After a full day
    // without a valid time, the value counts as impossible.
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        const QDateTime later = wall.addSecs(minute * 60);
        const QDateTime candidate(later.date(), later.time(), Qt::LocalTime);
        if (candidate.isValid()) {
            *secs = candidate.toSecsSinceEpoch();
            return time_reading::moved;
        }
    }
    return time_reading::impossible;
}

bool is_time(time_reading r)
{
    return r == time_reading::ok || r == time_reading::moved;
}

// ends a read loop: a failed step is a damaged file, not the last row
void finish_rows(const QSqlQuery& query, const QString& table)
{
    // query.next() returns false both at the end and on an error. Only lastError tells them apart.
    if (query.lastError().type() == QSqlError::NoError)
        return;
    // The constructor turns this thrown QString into a udb_exception of kind udb_ex_model.
    throw QString(QStringLiteral("DOVRA2SQL reading %1 failed: %2").arg(table, query.lastError().databaseText()));
}

device_type device_type_of(const QString& serial)
{
    // Example: "" or "Manual entry" gives devt_none, a serial of 17 or more characters gives
    // devt_vexamet, and "AB123" gives devt_other.
    if (serial.isEmpty() || serial.contains(QLatin1String("manual"), Qt::CaseInsensitive))
        return devt_none;
    return serial.size() >= 17 ? devt_vexamet : devt_other;
}

} // namespace

dovra2import::dovra2import(const QString& path)
    : m_path(path)
{
    try {
        // A missing file is reported as udb_ex_file before any connection is added.
        if (!QFileInfo::exists(path))
            throw udb_exception(udb_ex_file, QStringLiteral("DOVRA2SQL: database not found at ") + path);
        // The inner handlers pass a udb_exception on unchanged and wrap a QString or an
        // mdl_exception as udb_ex_model. The outer handlers then clean up for every kind.
        try {
            open();
            importDB();
        } catch (const udb_exception& e) {
            qCDebug(lc_userdb).noquote() << "expetion:" << e.message();
            throw;
        } catch (const QString& text) {
            qWarning().noquote() << "QString exception caught:" << text;
            throw udb_exception(udb_ex_model, QStringLiteral("QS exeption during DOVRA2SQLITE import:") + text);
        } catch (const mdl_exception& e) {
            qWarning().noquote() << "Model execution during DOVRA2IMPORT:" << e.message();
            throw udb_exception(udb_ex_model,
                                QStringLiteral("model exception during legacydb import:") + e.message());
        }
    } catch (const udb_exception& e) {
        qCDebug(lc_userdb).noquote().nospace() << "dovra2import failed with error: " << e.message();
        // A throwing constructor never runs the destructor, so without this the records already
        // read and the named connection would remain.
        cleanup();
        throw;
    } catch (...) {
        qCritical() << "dovra2import failed with untyped exception";
        cleanup();
        // Any other exception type leaves as udb_ex_internal, so callers only ever catch
        // udb_exception.
        throw udb_exception(udb_ex_internal, QStringLiteral("dovra2import untyped exception"));
    }
}

dovra2import::~dovra2import()
{
    // Exceptions from cleanup are logged and never leave the destructor.
    try {
        cleanup();
    } catch (...) {
        qWarning() << "~dovra2import() exception caught";
    }
}

void dovra2import::open()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name);
    db.setDatabaseName(m_path);
    // the older file is only read, never written
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        qCDebug(lc_userdb).noquote() << "DOVRA2SQLITE QSqlDatabase::open() failed on:" << m_path;
        qCDebug(lc_userdb).noquote() << db.lastError().text();
        throw udb_exception(udb_ex_sql, QStringLiteral("DOVRA2SQLITE database file could not be opened: ") + m_path);
    }
}

void dovra2import::importDB()
{
    // One time shared by all accounts and products as their revision time. Measurements use their
    // own times instead.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The false argument takes the connection without opening it again, since open has already
    // done that.
    QSqlDatabase db = QSqlDatabase::database(connection_name, false);
    // Only measurements and user_chemicals are optional. If the accounts or options table is
    // missing, prepare fails and the import throws.
    const QStringList tables = db.tables();
    QSqlQuery query(db);

    // Accounts come first, because measurements are read per loaded account.
    read_accounts(query, now);
    if (tables.contains(QStringLiteral("measurements"))) {
        for (const d_account* account : qAsConst(accounts))
            read_measurements(query, *account);
    }
    if (tables.contains(QStringLiteral("user_chemicals")))
        read_wtps(query, now);
    read_options(query);

    // The warning appears only when at least one measurement was skipped or one gap time was
    // moved.
    if (result.skipped() > 0 || result.gap_times_moved > 0)
        qWarning().noquote() << QStringLiteral("DOVRA2SQL measurements skipped: %1 without time, %2 with a number "
                                               "as time, %3 with an unreadable time, %4 with a date or time that "
                                               "does not exist, %5 without account, parameter or scenario; %6 "
                                               "times in a daylight-saving gap moved to its end")
                                    .arg(result.time_missing)
                                    .arg(result.time_integer)
                                    .arg(result.time_unreadable)
                                    .arg(result.time_impossible)
                                    .arg(result.reference_missing)
                                    .arg(result.gap_times_moved);
    qCDebug(lc_userdb).noquote() << QStringLiteral("DOVRA2SQL loaded: %1 accounts, %2 measurements, %3 wtps, %4 options")
                              .arg(accounts.size())
                              .arg(measurements.size())
                              .arg(wtps.size())
                              .arg(options.size());
}

void dovra2import::read_accounts(QSqlQuery& query, qint64 now)
{
    _prepare(query, sql_accounts);
    _exec(query, sql_accounts);
    while (query.next()) {
        auto account = std::make_unique<d_account>();
        account->fromSQL_partial(query);
        set_common(*account, now);
        // volume stays numeric, and a missing volume becomes 0.0.
        set_if_null(*account, QStringLiteral("volume"), 0.0);
        // Every other column becomes trimmed text, and NULL becomes "".
        const QStringList texts = account->keys_except(
            common_fields + QStringList{QStringLiteral("account_id"), QStringLiteral("volume")});
        for (const QString& key : texts)
            account->set(key, as_text(account->getC(key)));
        // From here the list owns the record until cleanup deletes it.
        accounts.append(account.release());
    }
    finish_rows(query, QStringLiteral("accounts"));
}

void dovra2import::read_measurements(QSqlQuery& query, const d_account& account)
{
    _prepare(query, sql_measurements);
    // The id is bound exactly as it is stored on the imported account.
    query.addBindValue(account.getC(QStringLiteral("account_id")));
    _exec(query, sql_measurements);
    while (query.next()) {
        auto m = std::make_unique<d_measurement>();
        m->fromSQL_partial(query);
        qint64 timestamp = 0;
        qint64 last_edited = 0;
        const time_reading time = to_secs(m->getC(QStringLiteral("timestamp")), &timestamp);
        // An unusable revision time does not skip the measurement. It only rules out the second
        // revision.
        const bool has_edit = is_time(to_secs(m->getC(QStringLiteral("revision_time")), &last_edited));
        // The four failing readings skip the row with their own counter. A time moved out of a gap
        // is counted but kept.
        switch (time) {
        case time_reading::missing: ++result.time_missing; continue;
        case time_reading::integer: ++result.time_integer; continue;
        case time_reading::unreadable: ++result.time_unreadable; continue;
        case time_reading::impossible: ++result.time_impossible; continue;
        case time_reading::moved: ++result.gap_times_moved; break;
        case time_reading::ok: break;
        }
        // A measurement that lacks its account, parameter or scenario id is skipped, even when its
        // time is fine.
        if (is_null(m->getC(QStringLiteral("account_id"))) || is_null(m->getC(QStringLiteral("parameter_id")))
            || is_null(m->getC(QStringLiteral("scenario_id")))) {
            ++result.reference_missing;
            continue;
        }

        // Both revisions keep the older file's times: the first was made when the
        // measurement was taken, an added second one at its last edit.
        set_common(*m, timestamp);
        // The stored text or date is replaced by its seconds value.
        m->set(QStringLiteral("timestamp"), timestamp);
        set_if_null(*m, QStringLiteral("value"), 0.0);
        set_if_null(*m, QStringLiteral("idealrange_low"), 0.0);
        set_if_null(*m, QStringLiteral("idealrange_high"), 0.0);
        for (const char* key : {"operator_name", "comment_text", "device_serial"})
            m->set(QLatin1String(key), as_text(m->getC(QLatin1String(key))));
        m->set(QStringLiteral("device_type"),
               devt_to_int(device_type_of(m->get_string(QStringLiteral("device_serial")))));

        // Example: timestamp 1000 and last_edited 5000 give revision 1 at 1000 and, listed before
        // it, revision 2 at 5000 with the same content. An equal or earlier edit time adds
        // nothing.
        if (has_edit && last_edited > timestamp) {
            std::unique_ptr<d_measurement> edited(detached_copy(m.get()));
            edited->set(QStringLiteral("revision_id"), 2);
            edited->set(QStringLiteral("revision_time"), last_edited);
            edited->set(QStringLiteral("delete_state"), 0);
            measurements.append(edited.release());
        }
        measurements.append(m.release());
    }
    finish_rows(query, QStringLiteral("measurements"));
}

void dovra2import::read_wtps(QSqlQuery& query, qint64 now)
{
    _prepare(query, sql_wtps);
    _exec(query, sql_wtps);
    while (query.next()) {
        auto wtp = std::make_unique<d_wtp>();
        wtp->fromSQL_partial(query);
        set_common(*wtp, now);
        // Every product gets change unit 0 and change amount 1.0, because the source has neither
        // column.
        wtp->set(QStringLiteral("product_change_unit"), 0);
        wtp->set(QStringLiteral("product_change_amount"), 1.0);
        wtp->set(QStringLiteral("product_name"), as_text(wtp->getC(QStringLiteral("product_name"))));
        for (const char* key : {"group_id", "product_effect", "unit_id", "product_type"})
            set_if_null(*wtp, QLatin1String(key), 0);
        set_if_null(*wtp, QStringLiteral("product_amount"), 0.0);
        set_if_null(*wtp, QStringLiteral("product_change"), 0.0);
        wtps.append(wtp.release());
    }
    finish_rows(query, QStringLiteral("user_chemicals"));
}

void dovra2import::read_options(QSqlQuery& query)
{
    _prepare(query, sql_options);
    _exec(query, sql_options);
    while (query.next()) {
        // Values are read by position, key first and then value, as in the SELECT.
        const QString key = query.value(0).toString();
        QVariant value = query.value(1);
        // This key is checked before the whitelist filter because it is not copied as an option.
        // Only a value that converts to exactly the integer 1 makes cloud_active true, so "1"
        // counts and "yes" does not.
        if (key == QLatin1String("var_cloud_active")) {
            bool ok = false;
            cloud_active = value.toInt(&ok) == 1 && ok;
        }
        if (!option_whitelist.contains(key) || password_options.contains(key))
            continue;
        // A NULL value is stored as an empty string.
        if (is_null(value))
            value = QStringLiteral("");
        auto option = std::make_unique<d_option>();
        option->set(QStringLiteral("key"), key);
        option->set(QStringLiteral("value"), value);
        options.append(option.release());
    }
    finish_rows(query, QStringLiteral("options"));
}

bool dovra2import::_prepare(QSqlQuery& query, const QString& sql)
{
    // The same query object is reused for every statement, and for measurements once per account,
    // so it is cleared before each prepare.
    query.clear();
    if (!query.prepare(sql)) {
        qWarning().noquote().nospace() << "preparation of SQLQuery failed. Query: " << sql;
        throw QString(QStringLiteral("DOVRA2SQL_DEBUG Failed to prepare(): ") + sql + QStringLiteral("\nError:\n")
                      + query.lastError().text());
    }
    // Every failure throws, so the return value is always true.
    return true;
}

bool dovra2import::_exec(QSqlQuery& query, const QString& sql)
{
    if (!query.exec()) {
        qWarning().noquote().nospace() << "execution of SQLQuery failed. Query: " << sql;
        throw QString(QStringLiteral("DOVRA2SQL_DEBUG Failed to exec(): ") + sql + QStringLiteral("\r\nError:\r\n")
                      + query.lastError().text());
    }
    return true;
}

void dovra2import::cleanup()
{
    qDeleteAll(accounts);
    // Clearing each list after deleting its records lets cleanup run again without deleting
    // anything twice.
    accounts.clear();
    qDeleteAll(measurements);
    measurements.clear();
    qDeleteAll(wtps);
    wtps.clear();
    qDeleteAll(options);
    options.clear();
    // cleanup can run before open has added the connection, for example when the file is missing.
    if (QSqlDatabase::contains(connection_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_name);
    }
}
