/*
 * Loads the read-only chemistry database into in-memory record lists on the loader's thread.
 * load_database checks that the file exists, clears the old data under the write lock, then has
 * read_all open a named SQLite connection and read the tables in a fixed order. Along the way it
 * publishes the states loading, base, complete or error through state_changed. Any exception
 * thrown while reading, typed or not, is stored as a cdb_exception together with the error state.
 * The step records get their child lists from three grouped queries, merged by step id.
 */
#include "cdbloader.h"

#include "d_ci18n.h"
#include "d_conversion.h"
#include "d_group.h"
#include "d_language.h"
#include "d_parameter.h"
#include "d_scenario.h"
#include "d_text_template.h"
#include "d_unit.h"
#include "d_vx1state.h"
#include "model/mdl_exception.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// This single connection name ties together read_all, every read helper and the removeDatabase
// call in load_database.
const QString conn_name = QStringLiteral("rsqlite");
constexpr int guard_poll_ms = 10;
constexpr int guard_timeout_ms = 500;

} // namespace

cdbloader::cdbloader() = default;

cdbloader::~cdbloader()
{
    clear_data();
}

cdb_exception cdbloader::get_error() const
{
    // The error is copied under the mutex, so a reader on another thread never sees a
    // half-assigned value.
    QMutexLocker lock(&m_error_mutex);
    return m_error;
}

void cdbloader::_set_state(cdblstate state, bool notify)
{
    // The state is stored with release order, so writes made before the change are ordered before
    // the new state.
    m_state.store(state, std::memory_order_release);
    if (notify)
        emit state_changed();
}

void cdbloader::_set_err_state(const cdb_exception& e, bool notify)
{
    {
        QMutexLocker lock(&m_error_mutex);
        m_error = e;
    }
    _set_state(cdbl_error, notify);
}

bool cdbloader::clear_data()
{
    QElapsedTimer waited;
    waited.start();
    // The write lock is free only when no reader holds m_guard. The loop polls it every 10 ms and
    // gives up after more than 500 ms, roughly 50 tries, leaving the data untouched, setting the
    // error state and returning false.
    while (!m_guard.tryLockForWrite()) {
        if (waited.elapsed() > guard_timeout_ms) {
            _set_err_state(cdb_exception("clear_data() semaphore timeout", cdb_ex_service), true);
            return false;
        }
        QThread::msleep(guard_poll_ms);
    }
    const cdblstate before = get_state();
    // The generation rises on every successful clear, even when nothing was loaded.
    m_generation.fetch_add(1, std::memory_order_acq_rel);
    // The signal goes out only when the state really changes, so clearing an already empty loader
    // emits nothing.
    _set_state(cdbl_empty, before != cdbl_empty);
    // records still used by views stay alive through their shared owners
    m_languages.clear();
    m_groups.clear();
    m_conversions.clear();
    m_units.clear();
    m_parameters.clear();
    m_texttemplates.clear();
    m_scenarios.clear();
    m_vx1states.clear();
    m_ci18n.clear();
    m_texts = cq_texts();
    m_guard.unlock();
    return true;
}

void cdbloader::load_database(const QString& filepath)
{
    // A missing file sets the error state but keeps whatever data was loaded before.
    if (!QFileInfo::exists(filepath)) {
        _set_err_state(cdb_exception("CDB database file not found: " + filepath, cdb_ex_not_found), true);
        return;
    }
    // If the clear times out, the load is abandoned and the error state from clear_data stays.
    if (!clear_data())
        return;
    _set_state(cdbl_loading, true);
    try {
        read_all(filepath);
    } catch (const cdb_exception& e) {
        _set_err_state(e, true);
    } catch (const mdl_exception& e) {
        _set_err_state(cdb_exception("model exception: " + e.message(), cdb_ex_load), true);
    } catch (const QString& text) {
        _set_err_state(cdb_exception("QString exception: " + text, cdb_ex_load), true);
    } catch (...) {
        _set_err_state(cdb_exception("untyped exception in load_database()", cdb_ex_service), true);
    }
    // This runs after success and after failure alike. By this point read_all's database handle is
    // out of scope, which removeDatabase needs for the connection to be released.
    QSqlDatabase::removeDatabase(conn_name);
}

void cdbloader::read_all(const QString& filepath)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn_name);
    db.setDatabaseName(filepath);
    // the chemistry database is never written
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // A failed open throws cdb_exception type cdb_ex_open, which load_database stores unchanged.
    if (!db.open())
        throw cdb_exception("CDB database file could not be opened: " + filepath, cdb_ex_open);
    read_languages();
    read_ci18n();
    read_conversions();
    read_units();
    read_scenarios();
    read_texttemplates();
    read_groups();
    read_parameters();
    // cdbl_base is announced once every table except the steps is in; cdbl_complete follows after
    // the steps.
    _set_state(cdbl_base, true);
    read_vx1states();
    _set_state(cdbl_complete, true);
    db.close();
}

void cdbloader::_prepare(QSqlQuery& query, const QString& sql)
{
    // clear() resets a query object before it is prepared again.
    query.clear();
    // Prepare and exec failures are thrown as a QString, which load_database turns into a
    // cdb_ex_load error.
    if (!query.prepare(sql))
        throw QString("CSQL Failed to prepare(): " + sql + "\nError:\n" + query.lastError().text());
}

void cdbloader::_exec(QSqlQuery& query, const QString& sql)
{
    if (!query.exec())
        throw QString("CSQL Failed to exec(): " + sql + "\r\nError:\r\n" + query.lastError().text());
}

template <typename T>
void cdbloader::read_table(records<T>& list, const QString& order_by, bool partial)
{
    // false means the connection is not opened here; it relies on the one opened by read_all.
    QSqlQuery query(QSqlDatabase::database(conn_name, false));
    query.setForwardOnly(true);
    const QString sql = T().sql_select_str(false, {}, order_by, true);
    _prepare(query, sql);
    _exec(query, sql);
    while (query.next()) {
        auto record = std::make_shared<T>();
        // Units, scenarios, text templates and groups are read with fromSQL_partial; the other
        // tables use fromSQL.
        if (partial)
            record->fromSQL_partial(query);
        else
            record->fromSQL(query);
        list.append(record);
    }
}

void cdbloader::read_languages() { read_table(m_languages, QStringLiteral("id"), false); }
void cdbloader::read_ci18n()
{
    read_table(m_ci18n, QStringLiteral("type_id ASC, model_id ASC, language_id"), false);
    // The text lookup is rebuilt from the freshly read ci18n records.
    m_texts = cq_texts(m_ci18n);
}
void cdbloader::read_conversions() { read_table(m_conversions, QStringLiteral("from_id ASC, to_id"), false); }
void cdbloader::read_units() { read_table(m_units, QStringLiteral("id"), true); }
void cdbloader::read_scenarios() { read_table(m_scenarios, QStringLiteral("id"), true); }
void cdbloader::read_texttemplates() { read_table(m_texttemplates, QStringLiteral("id"), true); }
void cdbloader::read_groups() { read_table(m_groups, QStringLiteral("id"), true); }
void cdbloader::read_parameters() { read_table(m_parameters, QStringLiteral("id"), false); }

// One whole-table query of a child table of the steps, grouped by step id in
// position order; each row becomes {"position": int, name: text}.
QHash<int, QVariantList> cdbloader::read_children(const QString& head, const QString& tail,
                                                  const QString& name)
{
    QHash<int, QVariantList> rows;
    QSqlQuery query(QSqlDatabase::database(conn_name, false));
    query.setForwardOnly(true);
    // For example, the token query becomes "SELECT vx1state_id, token, position FROM " + table
    // name + "_tokens ORDER BY vx1state_id ASC, position ASC". Column 0 is the step id, column 1
    // the value and column 2 the position.
    const QString sql = head + d_vx1state().get_table_name() + tail;
    _prepare(query, sql);
    _exec(query, sql);
    while (query.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("position"), query.value(2).toInt());
        row.insert(name, query.value(1).toString());
        // Rows are appended in query order, so each step's list stays in position order.
        rows[query.value(0).toInt()].append(row);
    }
    return rows;
}

void cdbloader::read_vx1states()
{
    const QString order = QStringLiteral(" ORDER BY vx1state_id ASC, position ASC");
    const QHash<int, QVariantList> tokens = read_children(
        QStringLiteral("SELECT vx1state_id, token, position FROM "), "_tokens" + order, QStringLiteral("token"));
    const QHash<int, QVariantList> addresses = read_children(
        QStringLiteral("SELECT vx1state_id, value, position FROM "), "_addresses" + order, QStringLiteral("value"));
    const QHash<int, QVariantList> coefficients = read_children(
        QStringLiteral("SELECT vx1state_id, value, position FROM "), "_coefficients" + order, QStringLiteral("value"));

    QSqlQuery query(QSqlDatabase::database(conn_name, false));
    query.setForwardOnly(true);
    const QString sql = d_vx1state().sql_select_str(
        true, {QStringLiteral("substrings"), QStringLiteral("addresses"), QStringLiteral("coefficients")},
        QStringLiteral("id"), true);
    _prepare(query, sql);
    _exec(query, sql);
    while (query.next()) {
        // Column 0 is read as the step id, which is the key into the three child hashes.
        const int id = query.value(0).toInt();
        auto step = std::make_shared<d_vx1state>();
        step->fromSQL_partial(query);
        // value(id) returns an empty list for a step with no child rows, so every step gets all
        // three lists set.
        step->set(QStringLiteral("substrings"), tokens.value(id));
        step->set(QStringLiteral("addresses"), addresses.value(id));
        step->set(QStringLiteral("coefficients"), coefficients.value(id));
        m_vx1states.append(step);
    }
}
