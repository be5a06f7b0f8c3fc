/*
 * Tests the reader that imports an older SQLite user database into lists of accounts,
 * measurements, wtps and options, and the text form of sc_idealrange. Each test first builds a
 * database in a fresh temporary directory through legacydbfixture, closes it by ending the
 * fixture's scope, then constructs a dovra2import on the path and inspects what the constructor
 * filled: the four lists, cloud_active and the skip counts in result. Failure tests expect a
 * udb_exception with a type number and message prefix. They also check that the file's SHA-256
 * digest is unchanged and the reader's named connection is gone. The ideal-range tests call
 * sc_idealrange directly, without any database.
 */
#include "support/legacydbfixture.h"

#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"
#include "userdb/dovra2import.h"
#include "userdb/sc_idealrange.h"
#include "support/damagedfile.h"
#include "support/logcapture.h"
#include "userdb/udb_exception.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// Connection name the reader registers with QSqlDatabase; tests use it to reach the reader's
// connection and to check it has been removed once a reader is gone, whether construction
// succeeded or threw.
const QString import_connection = QStringLiteral("DOVRA2SQLIMPORT");
// Expected revision_comment on every imported account and measurement.
const QString comment = QStringLiteral("imported from DOVRA2 or Corbinel");

// Parses ISO text the way the expected values need it: without an offset the text is read as local
// time, so expectations follow the machine's time zone just as the reader's conversion does.
qint64 local_secs(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toSecsSinceEpoch();
}

// Hashes the whole file with SHA-256; an unreadable path gives an empty array, which the failure
// test treats as nothing to compare.
QByteArray file_digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Keys of the reader's options in list order, so comparing the result also checks the order the
// reader produced.
QStringList option_keys(const dovra2import& reader)
{
    QStringList keys;
    for (d_option* o : reader.options)
        keys << o->get_string(QStringLiteral("key"));
    return keys;
}


// The bad inputs failures() builds at bad.sqlite: nothing at all, a text file, a database lacking
// the options or accounts table, or a directory of that name.
enum file_kind { fk_missing, fk_not_sqlite, fk_no_options, fk_no_accounts, fk_directory };

} // namespace

// Lets QTest data columns hold a file_kind.
Q_DECLARE_METATYPE(file_kind)

class tst_dovra2import : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees another test's files.
    void init();

    void reads_the_older_file();
    void device_type_from_serial_data();
    void device_type_from_serial();
    void measurement_time_data();
    void measurement_time();
    void accounts_in_id_order_with_their_measurements();
    void nulls_take_neutral_values_or_skip();
    void file_without_measurements_table();
    void options_whitelist_and_passwords();
    void older_file_is_never_written();
    void failures_data();
    void failures();
    void odd_times_are_counted();
    void damaged_file_reads_nothing_data();
    void damaged_file_reads_nothing();

    void idealrange_load_data();
    void idealrange_load();
    void idealrange_save_data();
    void idealrange_save();

private:
    // All tests share the default file name inside the per-test directory; only failures() uses a
    // second name.
    QString path(const QString& name = QStringLiteral("userdata.sqlite")) const
    {
        return m_dir->filePath(name);
    }
    // a file with one account (id 5) and one measurement of the given serial
    QString one_measurement_file(const QString& serial, const QString& timestamp);

    // Replaced in init(); replacing it destroys the previous QTemporaryDir, which removes its
    // directory by default.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_dovra2import::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The fixture is local, so it is destroyed before the returned path reaches a reader, the same
// order the scoped blocks elsewhere enforce.
QString tst_dovra2import::one_measurement_file(const QString& serial, const QString& timestamp)
{
    legacydbfixture f(path());
    QVariantMap account = legacydbfixture::account_row(QStringLiteral("Anna"));
    // The id is fixed at 5 so the measurement row below refers to an existing account.
    account.insert(QStringLiteral("id"), 5);
    f.insert(QStringLiteral("accounts"), account);
    f.insert(QStringLiteral("measurements"), legacydbfixture::measurement_row(5, timestamp, serial));
    return path();
}

// One account with a padded forename and NULL poolsize, a measurement with last_edited set, one
// with a 17-character serial, and two options of which only var_operator_user_name is expected to
// survive. The expectations: the forename is trimmed, volume becomes 0.0, and the account's
// revision_time is the import time. The operator name from the options is copied onto each
// measurement.
void tst_dovra2import::reads_the_older_file()
{
    {
        // The inner scope closes the fixture before the reader opens the file.
        legacydbfixture f(path());
        QVERIFY(f.isValid());
        QVariantMap account = legacydbfixture::account_row(QStringLiteral(" Anna "));
        account.insert(QStringLiteral("id"), 5);
        account.insert(QStringLiteral("poolsize"), QVariant());
        QCOMPARE(f.insert(QStringLiteral("accounts"), account), 5);
        QVariantMap edited = legacydbfixture::measurement_row(5, QStringLiteral("2019-05-03T10:00:00"), QString(""));
        edited.insert(QStringLiteral("last_edited"), QStringLiteral("2019-06-01T08:30:00"));
        f.insert(QStringLiteral("measurements"), edited);
        f.insert(QStringLiteral("measurements"),
                 legacydbfixture::measurement_row(5, QStringLiteral("2019-05-04T11:00:00"),
                                                  QStringLiteral("VX123456789ABCDEF")));
        f.add_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Bob"));
        f.add_option(QStringLiteral("selected_account_id"), QStringLiteral("3"));
    }

    // Brackets the constructor so the account's revision_time, taken from the clock during import,
    // can be checked without knowing it exactly.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    dovra2import reader(path());
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(reader.accounts.size(), 1);
    const d_account* a = reader.accounts.first();
    QCOMPARE(a->get_int(QStringLiteral("account_id")), 5);
    QCOMPARE(a->get_int(QStringLiteral("revision_id")), 1);
    QCOMPARE(a->get_string(QStringLiteral("forename")), QStringLiteral("Anna"));
    QCOMPARE(a->get(QStringLiteral("volume")), QVariant(0.0));
    QCOMPARE(a->get_string(QStringLiteral("revision_comment")), comment);
    QCOMPARE(a->get_int(QStringLiteral("delete_state")), 0);
    QCOMPARE(a->get_int(QStringLiteral("sync_state")), 0);
    QVERIFY(a->get_int64(QStringLiteral("revision_time")) >= before);
    QVERIFY(a->get_int64(QStringLiteral("revision_time")) <= after);

    // the edited measurement: its second revision first, then the first
    QCOMPARE(reader.measurements.size(), 3);
    // An edited measurement yields two revisions sharing one measurement_id: revision 2 stamped at
    // last_edited comes first, then revision 1 stamped at the capture time; both keep the capture
    // time as timestamp. The empty serial gives device type 0, the 17-character one gives 1.
    const qint64 taken = local_secs(QStringLiteral("2019-05-03T10:00:00"));
    const qint64 edited_at = local_secs(QStringLiteral("2019-06-01T08:30:00"));
    struct expected {
        int revision;
        qint64 revision_time;
        qint64 timestamp;
        int device_type;
    } const rows[] = {
        {2, edited_at, taken, 0},
        {1, taken, taken, 0},
        {1, local_secs(QStringLiteral("2019-05-04T11:00:00")), local_secs(QStringLiteral("2019-05-04T11:00:00")), 1},
    };
    for (int i = 0; i < 3; ++i) {
        const d_measurement* m = reader.measurements.at(i);
        QCOMPARE(m->get_int(QStringLiteral("revision_id")), rows[i].revision);
        QCOMPARE(m->get_int64(QStringLiteral("revision_time")), rows[i].revision_time);
        QCOMPARE(m->get_int64(QStringLiteral("timestamp")), rows[i].timestamp);
        QCOMPARE(m->get_int(QStringLiteral("device_type")), rows[i].device_type);
        QCOMPARE(m->get_int(QStringLiteral("account_id")), 5);
        QCOMPARE(m->get_string(QStringLiteral("revision_comment")), comment);
        QCOMPARE(m->get_int(QStringLiteral("delete_state")), 0);
        QCOMPARE(m->get_int(QStringLiteral("sync_state")), 0);
        QCOMPARE(m->get_double(QStringLiteral("value")), 7.3);
        QCOMPARE(m->get_string(QStringLiteral("operator_name")), QStringLiteral("Bob"));
    }
    // Both revisions of the edited row carry one measurement id; the unedited row has its own.
    QCOMPARE(reader.measurements.at(0)->get_int(QStringLiteral("measurement_id")),
             reader.measurements.at(1)->get_int(QStringLiteral("measurement_id")));
    QVERIFY(reader.measurements.at(1)->get_int(QStringLiteral("measurement_id"))
            != reader.measurements.at(2)->get_int(QStringLiteral("measurement_id")));

    // selected_account_id was stored in the file but is not among the imported options.
    QCOMPARE(option_keys(reader), QStringList{QStringLiteral("var_operator_user_name")});
    QCOMPARE(reader.options.first()->get(QStringLiteral("value")), QVariant(QStringLiteral("Bob")));
    // No var_cloud_active option and no user_chemicals rows, so the flag stays false and no wtps
    // are built.
    QVERIFY(!reader.cloud_active);
    QVERIFY(reader.wtps.isEmpty());
}

// Expected device types: empty or blank serials and any serial containing manual in either case
// give 0; a serial of 17 characters after trimming gives 1; the 16- and 1-character rows give 2.
// Worked case: " 1234567890ABCDEF " trims to 16 characters, so 2. The manual rule wins even over
// length: IMPORT-MANUAL-0000001 has 21 characters yet gives 0.
void tst_dovra2import::device_type_from_serial_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("device_type");

    QTest::newRow("empty") << QString("") << 0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0;
    QTest::newRow("Manual-xyz") << QStringLiteral("Manual-xyz") << 0;
    QTest::newRow("MANUAL inside a long serial") << QStringLiteral("IMPORT-MANUAL-0000001") << 0;
    QTest::newRow("16 characters") << QStringLiteral("1234567890ABCDEF") << 2;
    QTest::newRow("17 characters") << QStringLiteral("1234567890ABCDEFG") << 1;
    QTest::newRow("16 after trimming") << QStringLiteral(" 1234567890ABCDEF ") << 2;
    QTest::newRow("1 character") << QStringLiteral("X") << 2;
}

void tst_dovra2import::device_type_from_serial()
{
    QFETCH(QString, serial);
    QFETCH(int, device_type);

    dovra2import reader(one_measurement_file(serial, QStringLiteral("2020-01-02T03:04:05")));
    QCOMPARE(reader.measurements.size(), 1);
    // The stored serial is the trimmed text, so the padded row is saved without its blanks.
    QCOMPARE(reader.measurements.first()->get_int(QStringLiteral("device_type")), device_type);
    QCOMPARE(reader.measurements.first()->get_string(QStringLiteral("device_serial")), serial.trimmed());
}

void tst_dovra2import::measurement_time_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds");

    const QDateTime local(QDate(2019, 5, 3), QTime(10, 0), Qt::LocalTime);
    const QDateTime utc(QDate(2019, 5, 3), QTime(10, 0), Qt::UTC);
    QTest::newRow("local time") << QStringLiteral("2019-05-03T10:00:00") << local.toSecsSinceEpoch();
    QTest::newRow("milliseconds") << QStringLiteral("2019-05-03T10:00:00.750") << local.toSecsSinceEpoch();
    QTest::newRow("UTC") << QStringLiteral("2019-05-03T10:00:00Z") << utc.toSecsSinceEpoch();
    QTest::newRow("offset") << QStringLiteral("2019-05-03T12:00:00+02:00") << utc.toSecsSinceEpoch();
}

// For an unedited measurement revision_time equals timestamp, so both are checked against the same
// value.
void tst_dovra2import::measurement_time()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);

    dovra2import reader(one_measurement_file(QString(""), text));
    QCOMPARE(reader.measurements.size(), 1);
    QCOMPARE(reader.measurements.first()->get(QStringLiteral("timestamp")), QVariant(seconds));
    QCOMPARE(reader.measurements.first()->get_int64(QStringLiteral("revision_time")), seconds);
}

// Accounts inserted as 3, 1, 2 must come back in id order. Measurements are grouped by account in
// that order, and within one account by source row. The fixture rows get ids 1 to 7 in insertion
// order, so account 1 owns rows 2 and 5, account 2 rows 1 and 6, account 3 rows 3 and 7. Row 4
// belongs to the absent account 9 and is dropped, hence ids 2, 5, 1, 6, 3, 7.
void tst_dovra2import::accounts_in_id_order_with_their_measurements()
{
    {
        legacydbfixture f(path());
        for (int id : {3, 1, 2}) {
            QVariantMap account = legacydbfixture::account_row(QString::number(id));
            account.insert(QStringLiteral("id"), id);
            f.insert(QStringLiteral("accounts"), account);
        }
        // interleaved rows; one belongs to no account and is not read
        for (int account : {2, 1, 3, 9, 1, 2, 3}) {
            QVariantMap m = legacydbfixture::measurement_row(account, QStringLiteral("2020-01-01T00:00:00"), "X");
            // The comment holds the owner's id, so comment_text ties each imported measurement
            // back to the row it came from.
            m.insert(QStringLiteral("comment"), QString::number(account));
            f.insert(QStringLiteral("measurements"), m);
        }
    }
    dovra2import reader(path());

    QStringList accounts;
    for (d_account* a : reader.accounts)
        accounts << a->get_string(QStringLiteral("account_id"));
    QCOMPARE(accounts, (QStringList{"1", "2", "3"}));
    QStringList owners;
    QList<int> ids;
    for (d_measurement* m : reader.measurements) {
        owners << m->get_string(QStringLiteral("account_id"));
        QCOMPARE(m->get_string(QStringLiteral("comment_text")), m->get_string(QStringLiteral("account_id")));
        ids << m->get_int(QStringLiteral("measurement_id"));
    }
    QCOMPARE(owners, (QStringList{"1", "1", "2", "2", "3", "3"}));
    QCOMPARE(ids, (QList<int>{2, 5, 1, 6, 3, 7}));
}

// An account with only an id gets empty, non-null strings for its text fields and 0.0 volume. A
// measurement lacking its time, with an unreadable time, or lacking scenario_id or parameter_id is
// dropped. A row holding just account, time, scenario and parameter is kept with zeros and empty
// strings. A chemical row with only a name still becomes a wtp, and an option with a NULL value is
// kept as an empty string.
void tst_dovra2import::nulls_take_neutral_values_or_skip()
{
    {
        legacydbfixture f(path());
        QVariantMap account;
        account.insert(QStringLiteral("id"), 1);
        f.insert(QStringLiteral("accounts"), account); // every other column NULL
        const QString ts = QStringLiteral("2021-03-04T05:06:07");
        QVariantMap no_time = legacydbfixture::measurement_row(1, ts, "X");
        no_time.insert(QStringLiteral("timestamp"), QVariant());
        QVariantMap bad_time = legacydbfixture::measurement_row(1, QStringLiteral("yesterday"), "X");
        QVariantMap no_scenario = legacydbfixture::measurement_row(1, ts, "X");
        no_scenario.insert(QStringLiteral("scenario_id"), QVariant());
        QVariantMap no_parameter = legacydbfixture::measurement_row(1, ts, "X");
        no_parameter.insert(QStringLiteral("parameter_id"), QVariant());
        QVariantMap sparse = {{QStringLiteral("account_id"), 1}, {QStringLiteral("timestamp"), ts},
                              {QStringLiteral("scenario_id"), 421}, {QStringLiteral("parameter_id"), 8}};
        for (const QVariantMap& m : {no_time, bad_time, no_scenario, no_parameter, sparse})
            f.insert(QStringLiteral("measurements"), m);
        f.insert(QStringLiteral("user_chemicals"), {{QStringLiteral("name"), QStringLiteral(" Chlor ")}});
        f.add_option(QStringLiteral("var_rsi_phvalue"), QVariant());
    }
    dovra2import reader(path());

    QCOMPARE(reader.accounts.size(), 1);
    const d_account* a = reader.accounts.first();
    QCOMPARE(a->get(QStringLiteral("volume")), QVariant(0.0));
    for (const char* key : {"forename", "surname", "street", "zipcode", "city", "customerid", "phone1", "phone2",
                            "fax", "email", "country", "canton", "notes", "pooltext", "gps"}) {
        const QVariant v = a->get(QLatin1String(key));
        // A null QVariant or one of another type fails here even if it would convert to an empty
        // string.
        QVERIFY2(v.type() == QVariant::String && !v.isNull(), key);
        QVERIFY2(v.toString().isEmpty(), key);
    }

    // only the sparse row survives: no time, an unreadable time, no method, no parameter are skipped
    QCOMPARE(reader.measurements.size(), 1);
    const d_measurement* m = reader.measurements.first();
    QCOMPARE(m->get_int(QStringLiteral("scenario_id")), 421);
    QCOMPARE(m->get_int(QStringLiteral("revision_id")), 1);
    QCOMPARE(m->get_int(QStringLiteral("device_type")), 0);
    for (const char* key : {"value", "idealrange_low", "idealrange_high"})
        QCOMPARE(m->get(QLatin1String(key)), QVariant(0.0));
    for (const char* key : {"device_serial", "operator_name", "comment_text"})
        QCOMPARE(m->get(QLatin1String(key)), QVariant(QStringLiteral("")));

    QCOMPARE(reader.wtps.size(), 1);
    const d_wtp* w = reader.wtps.first();
    QCOMPARE(w->get_string(QStringLiteral("product_name")), QStringLiteral("Chlor"));
    for (const char* key : {"group_id", "product_effect", "unit_id", "product_type", "product_change_unit"})
        QCOMPARE(w->get(QLatin1String(key)), QVariant(0));
    for (const char* key : {"product_amount", "product_change"})
        QCOMPARE(w->get(QLatin1String(key)), QVariant(0.0));
    // The one field that does not default to zero: a missing change amount becomes 1.0.
    QCOMPARE(w->get(QStringLiteral("product_change_amount")), QVariant(1.0));

    QCOMPARE(option_keys(reader), QStringList{QStringLiteral("var_rsi_phvalue")});
    const QVariant value = reader.options.first()->get(QStringLiteral("value"));
    // The option keeps a non-null value even though the file held NULL.
    QVERIFY(!value.isNull());
    QCOMPARE(value.toString(), QString());
}

// A file with only the accounts, user_chemicals and options tables imports without error and
// simply has no measurements, unlike a missing accounts or options table in failures(). The wtp
// values come from the fixture's chemical_row; wtp_id starts at 1 and revision_time is the import
// time.
void tst_dovra2import::file_without_measurements_table()
{
    {
        legacydbfixture f(path(), legacydbfixture::t_accounts | legacydbfixture::t_user_chemicals
                                      | legacydbfixture::t_options);
        f.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
        f.insert(QStringLiteral("user_chemicals"), legacydbfixture::chemical_row(QStringLiteral("pH minus")));
        f.add_option(QStringLiteral("var_application_language"), QStringLiteral("2"));
    }
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    dovra2import reader(path());

    QCOMPARE(reader.accounts.size(), 1);
    QVERIFY(reader.measurements.isEmpty());
    QCOMPARE(reader.wtps.size(), 1);
    const d_wtp* w = reader.wtps.first();
    QCOMPARE(w->get_int(QStringLiteral("wtp_id")), 1);
    QCOMPARE(w->get_int(QStringLiteral("group_id")), 3);
    QCOMPARE(w->get_int(QStringLiteral("product_effect")), 1);
    QCOMPARE(w->get_int(QStringLiteral("unit_id")), 5);
    QCOMPARE(w->get_int(QStringLiteral("product_type")), 2);
    QCOMPARE(w->get_double(QStringLiteral("product_amount")), 2.5);
    QCOMPARE(w->get_double(QStringLiteral("product_change")), 0.1);
    QCOMPARE(w->get_int(QStringLiteral("revision_id")), 1);
    QVERIFY(w->get_int64(QStringLiteral("revision_time")) >= before);
    QCOMPARE(option_keys(reader), QStringList{QStringLiteral("var_application_language")});
}

// Password options are dropped and their values must never reach the log. Key matching is
// case-sensitive, so Var_operator_user_name is dropped. var_cloud_active set to 1 turns on
// cloud_active rather than appearing as an option. The kept keys arrive sorted by key, and an
// integer value is accepted.
void tst_dovra2import::options_whitelist_and_passwords()
{
    const QString cloud_secret = QStringLiteral("cl0ud-s3cret");
    const QString proxy_secret = QStringLiteral("pr0xy-s3cret");
    {
        legacydbfixture f(path());
        f.add_option(QStringLiteral("var_cloud_password"), cloud_secret);
        f.add_option(QStringLiteral("proxypasswd"), proxy_secret);
        f.add_option(QStringLiteral("var_cloud_username"), QStringLiteral("anna"));
        f.add_option(QStringLiteral("var_cloud_active"), QStringLiteral("1"));
        f.add_option(QStringLiteral("filter_datatime_end"), QStringLiteral("2020"));
        f.add_option(QStringLiteral("Var_operator_user_name"), QStringLiteral("wrong case"));
        f.add_option(QStringLiteral("selected_scenario_id"), 420);
    }
    // The capture must exist before the reader is constructed, since import messages are written
    // during construction.
    logcapture log(false);
    dovra2import reader(path());

    QVERIFY(reader.cloud_active);
    QCOMPARE(option_keys(reader), (QStringList{QStringLiteral("filter_datatime_end"),
                                               QStringLiteral("selected_scenario_id"),
                                               QStringLiteral("var_cloud_username")}));
    QVERIFY(!log.all().contains(cloud_secret));
    QVERIFY(!log.all().contains(proxy_secret));
}

// The reader must leave the older file byte-identical, keep its modification time, and create no
// side files next to it.
void tst_dovra2import::older_file_is_never_written()
{
    one_measurement_file(QStringLiteral("VX123456789ABCDEF"), QStringLiteral("2020-01-02T03:04:05"));
    const QByteArray digest = file_digest(path());
    const QDateTime modified = QFileInfo(path()).lastModified();
    // The pause makes a write during import show as a different modification time.
    QTest::qWait(20); // a write now would change the time stamp

    {
        dovra2import reader(path());
        QCOMPARE(reader.measurements.size(), 1);
        // the reader's connection refuses writes
        QSqlQuery q(QSqlDatabase::database(import_connection, false));
        QVERIFY(!q.exec(QStringLiteral("DELETE FROM accounts")));
    }
    // Checked after the scope ends: destroying the reader removes its connection.
    QVERIFY(!QSqlDatabase::contains(import_connection));
    QCOMPARE(file_digest(path()), digest);
    QCOMPARE(QFileInfo(path()).lastModified(), modified);
    // Only the database itself may remain, so no journal or other side file was left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("userdata.sqlite")});
}

// Expected exception type and message start per bad input: 1 for a missing file, 2 for a path that
// cannot be opened, 4 when a query fails. The not-SQLite and no-accounts rows fail at the first
// account query. The no-options row fails only at the options query, after accounts and
// measurements were read.
void tst_dovra2import::failures_data()
{
    QTest::addColumn<file_kind>("kind");
    QTest::addColumn<int>("etype");
    QTest::addColumn<QString>("text_start");

    QTest::newRow("no file") << fk_missing << 1 << "DOVRA2SQL: database not found at ";
    QTest::newRow("directory") << fk_directory << 2 << "DOVRA2SQLITE database file could not be opened: ";
    QTest::newRow("not SQLite")
        << fk_not_sqlite << 4
        << "QS exeption during DOVRA2SQLITE import:DOVRA2SQL_DEBUG Failed to prepare(): SELECT id as account_id";
    QTest::newRow("no accounts table")
        << fk_no_accounts << 4
        << "QS exeption during DOVRA2SQLITE import:DOVRA2SQL_DEBUG Failed to prepare(): SELECT id as account_id";
    QTest::newRow("no options table")
        << fk_no_options << 4
        << "QS exeption during DOVRA2SQLITE import:DOVRA2SQL_DEBUG Failed to prepare(): "
           "SELECT key, value FROM options ORDER BY key ASC\nError:\n";
}

// After every failed construction the connection must be removed and an existing file left
// unchanged. Constructing a good reader straight afterwards shows the connection name is free
// again.
void tst_dovra2import::failures()
{
    QFETCH(file_kind, kind);
    QFETCH(int, etype);
    QFETCH(QString, text_start);

    const QString bad = path(QStringLiteral("bad.sqlite"));
    switch (kind) {
    case fk_missing:
        break;
    case fk_directory:
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bad.sqlite")));
        break;
    case fk_not_sqlite: {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("account;measurement\n").repeated(200));
        break;
    }
    case fk_no_accounts:
    case fk_no_options: {
        // All tables but one; the no-options file also gets an account and a measurement so
        // reading reaches the options query before failing.
        const int without = kind == fk_no_options ? legacydbfixture::t_options : legacydbfixture::t_accounts;
        legacydbfixture f(bad, legacydbfixture::t_all & ~without);
        if (kind == fk_no_options) {
            f.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
            f.insert(QStringLiteral("measurements"),
                     legacydbfixture::measurement_row(1, QStringLiteral("2020-01-01T00:00:00"), "X"));
        }
        break;
    }
    }
    // Only a regular file gets a digest; the missing and directory cases keep an empty one and
    // skip the comparison below.
    const QByteArray digest = QFileInfo(bad).isFile() ? file_digest(bad) : QByteArray();

    try {
        dovra2import reader(bad);
        // Reached only if the constructor returned instead of throwing.
        QFAIL("the reader accepted a bad file");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), etype);
        QVERIFY2(e.message().startsWith(text_start), qPrintable(e.message()));
        // Messages of types 1 and 2 end with the path; type 4 messages carry the query and the
        // driver's error text instead.
        if (etype != 4)
            QVERIFY(e.message().endsWith(bad));
    }
    QVERIFY(!QSqlDatabase::contains(import_connection));
    if (!digest.isEmpty())
        QCOMPARE(file_digest(bad), digest);

    // a second reader can follow at once
    dovra2import reader(one_measurement_file(QStringLiteral("X"), QStringLiteral("2020-01-01T00:00:00")));
    QCOMPARE(reader.accounts.size(), 1);
    QCOMPARE(reader.measurements.size(), 1);
}

// Text of the form low;high with dot decimals loads enabled; surrounding blanks are ignored and
// low above high is taken as given. Any other text leaves the range disabled at 0 and 1000. The
// return value, column clear, is true in these rows only for 7.2 and 1;2;3, non-empty texts that
// do not split into exactly two parts. The empty text, unreadable numbers and an empty second part
// return false.
void tst_dovra2import::idealrange_load_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("clear");

    QTest::newRow("7.20;7.60") << "7.20;7.60" << true << 7.2 << 7.6 << false;
    QTest::newRow("blanks around") << "  7.20;7.60 " << true << 7.2 << 7.6 << false;
    QTest::newRow("low above high") << "8;7" << true << 8.0 << 7.0 << false;
    QTest::newRow("empty") << "" << false << 0.0 << 1000.0 << false;
    QTest::newRow("7.2") << "7.2" << false << 0.0 << 1000.0 << true;
    QTest::newRow("a;b") << "a;b" << false << 0.0 << 1000.0 << false;
    QTest::newRow("decimal comma") << "7,2;7,6" << false << 0.0 << 1000.0 << false;
    QTest::newRow("1;2;3") << "1;2;3" << false << 0.0 << 1000.0 << true;
    QTest::newRow("empty part") << "7.2;" << false << 0.0 << 1000.0 << false;
}

// The range starts filled with other values so the test shows loading overwrites every field,
// scenario_id included, instead of keeping earlier ones.
void tst_dovra2import::idealrange_load()
{
    QFETCH(QString, stored);
    QFETCH(bool, enabled);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, clear);

    // a range the caller filled before: loading resets it
    sc_idealrange range(17, true, 3.0, 4.0);
    QCOMPARE(range.load_option_text(421, stored), clear);
    QCOMPARE(range.scenario_id, 421);
    QCOMPARE(range.enabled, enabled);
    QCOMPARE(range.low, low);
    QCOMPARE(range.high, high);
    QCOMPARE(sc_idealrange::option_key(421), QStringLiteral("var_scenario_idealranges_421"));
}

// Ranges are written with two decimals: 0.005 becomes 0.01 and 1234.5678 becomes 1234.57. A
// disabled range, high not above low, or a NaN limit writes empty text. Ids up to 999 are saveable
// and 1000 is not.
void tst_dovra2import::idealrange_save_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saveable");

    QTest::newRow("7.2 to 7.6") << 420 << true << 7.2 << 7.6 << "7.20;7.60" << true;
    QTest::newRow("rounded to two decimals") << 420 << true << 0.005 << 1234.5678 << "0.01;1234.57" << true;
    QTest::newRow("equal limits") << 420 << true << 7.2 << 7.2 << "" << true;
    QTest::newRow("high below low") << 420 << true << 7.6 << 7.2 << "" << true;
    QTest::newRow("disabled") << 420 << false << 7.2 << 7.6 << "" << true;
    QTest::newRow("not a number") << 420 << true << std::nan("") << 7.6 << "" << true;
    QTest::newRow("id 999") << 999 << true << 1.0 << 2.0 << "1.00;2.00" << true;
    QTest::newRow("id 1000") << 1000 << true << 1.0 << 2.0 << "1.00;2.00" << false;
}

// Non-empty text must load back enabled, without the clear signal, and format to the same text
// again.
void tst_dovra2import::idealrange_save()
{
    QFETCH(int, id);
    QFETCH(bool, enabled);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, text);
    QFETCH(bool, saveable);

    const sc_idealrange range(id, enabled, low, high);
    const QString saved = range.to_option_text();
    QCOMPARE(saved, text);
    // option values are never null, an empty range included
    QVERIFY(!QVariant(saved).isNull());
    QCOMPARE(sc_idealrange::is_saveable_id(id), saveable);

    sc_idealrange back;
    if (!saved.isEmpty()) {
        QVERIFY(!back.load_option_text(id, saved));
        QVERIFY(back.enabled);
        QCOMPARE(back.to_option_text(), saved);
    }
}


// Every measurement left out is counted by its reason; a local time inside a
// daylight-saving gap is kept, at the first valid time after the gap.
void tst_dovra2import::odd_times_are_counted()
{
    // The time zone is switched so the daylight-saving gap below is known, and tzset makes the C
    // library pick up the change. The previous value is restored after import, and TZ is unset
    // again if it had no value.
    const QByteArray saved_tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    {
        legacydbfixture f(path());
        QVariantMap account = legacydbfixture::account_row(QStringLiteral("Anna"));
        account.insert(QStringLiteral("id"), 1);
        f.insert(QStringLiteral("accounts"), account);
        const QString ts = QStringLiteral("2021-03-04T05:06:07");
        // Builds a measurement whose timestamp column holds the given value, which may be NULL or
        // an integer instead of text.
        auto row = [](const QVariant& time) {
            QVariantMap m = legacydbfixture::measurement_row(1, QString(), QStringLiteral("X"));
            m.insert(QStringLiteral("timestamp"), time);
            return m;
        };
        QVariantMap no_scenario = row(ts);
        no_scenario.insert(QStringLiteral("scenario_id"), QVariant());
        // Berlin skips from 02:00 to 03:00 on 2021-03-28, so 02:30 is moved and kept. NULL counts
        // as missing, 1600000000 as an integer time and yesterday as unreadable. 30 February and
        // 24:30 count as impossible, which makes two. The row without a scenario counts as a
        // missing reference, so six are skipped and two kept.
        for (const QVariantMap& m : {row(QStringLiteral("2021-03-28T02:30:00")), row(QVariant()),
                                     row(qint64(1600000000)), row(QStringLiteral("yesterday")),
                                     row(QStringLiteral("2019-02-30T10:00:00")), row(QStringLiteral("2019-05-03T24:30:00")),
                                     no_scenario, row(ts)})
            f.insert(QStringLiteral("measurements"), m);
    }
    logcapture log;
    dovra2import reader(path());
    qputenv("TZ", saved_tz);
    if (saved_tz.isNull())
        qunsetenv("TZ");
    tzset();

    QCOMPARE(reader.result.time_missing, 1);
    QCOMPARE(reader.result.time_integer, 1);
    QCOMPARE(reader.result.time_unreadable, 1);
    QCOMPARE(reader.result.time_impossible, 2);
    QCOMPARE(reader.result.reference_missing, 1);
    QCOMPARE(reader.result.gap_times_moved, 1);
    QCOMPARE(reader.result.skipped(), 6);
    QCOMPARE(reader.measurements.size(), 2);
    // 03:00 summer time, the end of the gap
    const qint64 gap_end = QDateTime(QDate(2021, 3, 28), QTime(1, 0), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(reader.measurements.first()->get_int64(QStringLiteral("timestamp")), gap_end);
    QStringList counted;
    // The skip counts must arrive as a single summary line, not one line per measurement.
    for (const QString& line : log.lines()) {
        if (line.contains(QLatin1String("measurements skipped")))
            counted << line;
    }
    QCOMPARE(counted.size(), 1);
    QVERIFY2(counted.first().contains(QLatin1String("1 without time, 1 with a number as time, 1 with an unreadable "
                                                    "time, 2 with a date or time that does not exist, 1 without "
                                                    "account, parameter or scenario; 1 times")),
             qPrintable(counted.first()));
}

// Two kinds of damage: a zeroed leaf page inside the measurements table, or the last page cut off
// the end of the file.
void tst_dovra2import::damaged_file_reads_nothing_data()
{
    QTest::addColumn<bool>("truncate");
    QTest::newRow("zeroed leaf page of the measurements") << false;
    QTest::newRow("last page cut off") << true;
}

// A damaged file raises a data error wherever the damage lies; nothing of it is kept.
void tst_dovra2import::damaged_file_reads_nothing()
{
    QFETCH(bool, truncate);
    {
        legacydbfixture f(path());
        QVariantMap account = legacydbfixture::account_row(QStringLiteral("Anna"));
        account.insert(QStringLiteral("id"), 1);
        f.insert(QStringLiteral("accounts"), account);
        // 400 rows with long comments spread the measurements table over many pages, giving the
        // damage a data page to hit.
        for (int i = 0; i < 400; ++i) {
            QVariantMap m = legacydbfixture::measurement_row(1, QStringLiteral("2021-03-04T05:06:07"), QStringLiteral("X"));
            m.insert(QStringLiteral("comment"), QString(QStringLiteral("comment %1 ")).arg(i).repeated(8));
            f.insert(QStringLiteral("measurements"), m);
        }
        f.add_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Bob"));
    }
    QVERIFY(truncate ? damagedfile::truncate_last_page(path()) : damagedfile::zero_leaf_page(path()));
    // Digest of the damaged file, to show the reader does not write to it or repair it.
    const QByteArray before = damagedfile::digest(path());
    try {
        dovra2import reader(path());
        QFAIL(qPrintable(QStringLiteral("read %1 measurements of a damaged file").arg(reader.measurements.size())));
    } catch (const udb_exception& e) {
        // Type 4 with malformed in the message, the wording SQLite uses for a corrupt database
        // image.
        QCOMPARE(int(e.etype()), 4);
        QVERIFY2(e.message().contains(QLatin1String("malformed")), qPrintable(e.message()));
    }
    QVERIFY(!QSqlDatabase::contains(import_connection));
    QCOMPARE(damagedfile::digest(path()), before);
}

// Runs the tests with a QCoreApplication, no GUI; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(tst_dovra2import)
#include "tst_dovra2import.moc"
