// The legacy facade's reads: getMeasurements(account_id) over 100,000
// measurements beside a raw SELECT with WHERE, and find_all_sorted_by_locale
// of 2,000 states beside sorting the same texts read by one raw query.
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then ./bench/bench_legacy_db

#include "legacy/ci18n.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacy/state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace legacy;

namespace {

const int k_measurements = 100000;
const int k_accounts = 50;
const int k_states = 2000;

// Inserts 100,000 rows in one transaction through one prepared statement; only account_id and
// value vary. Account 1 + n % 50 gives every account 2,000 rows, and values step from 7.0 to 7.9.
void fill_customer()
{
    QSqlDatabase db = dbconnections::database(QStringLiteral("customer"));
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO measurements (account_id, timestamp, dev_serial, scenario_id, parameter_id, "
                             "value, ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) VALUES "
                             "(?, '2024-01-01T10:00:00', 'VX-1', 12, 3, ?, 7.0, 7.4, '2024-01-01T10:00:00', 'Ben', 0, '')"));
    for (int n = 0; n < k_measurements; ++n) {
        q.addBindValue(1 + n % k_accounts);
        q.addBindValue(7.0 + (n % 10) / 10.0);
        q.exec();
    }
    db.commit();
}

// Builds the chemistry file under a temporary connection name and removes that connection
// afterwards. The facade then opens the file itself through load_database.
void fill_chemistry(const QString& path)
{
    dbconnections::add(QStringLiteral("benchchem"), path);
    QSqlDatabase db = dbconnections::database(QStringLiteral("benchchem"));
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE states (id INTEGER PRIMARY KEY, position INTEGER, function INTEGER, scenario_id "
                          "INTEGER, parameter_id INTEGER, reagent_id INTEGER, device_version INTEGER, template_id "
                          "INTEGER, pch_a TEXT, pch_b TEXT, pch_c TEXT, pch_d TEXT, pch_e TEXT, pch_f TEXT, pch_g TEXT)"));
    q.exec(QStringLiteral("CREATE TABLE state_texts (id INTEGER PRIMARY KEY, state_id INTEGER, language_id INTEGER, i18n TEXT)"));
    q.exec(QStringLiteral("CREATE INDEX state_texts_lookup ON state_texts (language_id, state_id)"));
    db.transaction();
    QSqlQuery s(db), t(db);
    s.prepare(QStringLiteral("INSERT INTO states VALUES (?, 1, 1, 1, 1, 1, 2, 0, ?, 'b', NULL, NULL, NULL, NULL, NULL)"));
    t.prepare(QStringLiteral("INSERT INTO state_texts (state_id, language_id, i18n) VALUES (?, 1, ?)"));
    for (int n = 1; n <= k_states; ++n) {
        s.addBindValue(n);
        // The position text scatters across 0 to 999: n = 1 gives "919" and n = 2 gives "838".
        s.addBindValue(QString::number((n * 7919) % 1000));
        s.exec();
        t.addBindValue(n);
        // arg fills only %1, so "%a" stays literal. Example: n = 1 gives "Step 44 with %a" and n =
        // 2 gives "Step 88 with %a", so the text order differs from the id order.
        t.addBindValue(QStringLiteral("Step %1 with %a").arg((n * 104729) % 997));
        t.exec();
    }
    db.commit();
    dbconnections::remove(QStringLiteral("benchchem"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString chem = dir.filePath(QStringLiteral("chem.sqlite"));
    const QString cust = dir.filePath(QStringLiteral("cust.sqlite"));
    fill_chemistry(chem);
    // Creates an empty customer file. fill_customer inserts into measurements right after
    // load_database, so that table must exist once the file is loaded.
    QFile(cust).open(QIODevice::WriteOnly);

    dbinterface::initialize(nullptr);
    dbinterface* db = dbinterface::instance();
    db->load_database(QStringLiteral("chemistry"), chem);
    db->load_database(QStringLiteral("customer"), cust);
    fill_customer();

    QElapsedTimer t;
    t.start();
    // Account 7 takes every n with n % 50 == 6, which is 2,000 of the 100,000 rows.
    const int facade_count = db->getMeasurements(7).size();
    const qint64 facade_ms = t.elapsed();
    t.restart();
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    // Forward-only lets the driver drop rows once read, keeping the raw count lean.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, value FROM measurements WHERE account_id = ?"));
    q.addBindValue(7);
    q.exec();
    int raw_count = 0;
    while (q.next())
        ++raw_count;
    const qint64 raw_ms = t.elapsed();
    out << "getMeasurements(account) of " << facade_count << " rows among " << k_measurements << ": facade "
        << facade_ms << " ms, raw SELECT with WHERE " << raw_ms << " ms (" << raw_count << " rows)\n";

    // Initialized with 1 before the sorted lookup; the texts were stored, and are read back by the
    // raw query, with language_id 1.
    ci18n::initialize(1);
    t.restart();
    const auto sorted = db->worker()->get_repository<state>()->find_all_sorted_by_locale();
    const qint64 sorted_ms = t.elapsed();
    t.restart();
    QSqlQuery texts(dbconnections::database(QStringLiteral("chemistry")));
    texts.exec(QStringLiteral("SELECT s.id, t.i18n FROM states s JOIN state_texts t ON t.state_id = s.id AND t.language_id = 1"));
    QStringList keys;
    while (texts.next())
        keys << texts.value(1).toString();
    // The baseline sorts with a case-insensitive QString compare, not a locale-aware one.
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    const qint64 raw_sort_ms = t.elapsed();
    out << "find_all_sorted_by_locale of " << sorted.size() << " states: repository " << sorted_ms
        << " ms, one raw query and sort " << raw_sort_ms << " ms\n";
    // Tear-down runs in reverse order of set-up: ci18n first, then the database interface.
    ci18n::deinit();
    dbinterface::deinit();
    return 0;
}
