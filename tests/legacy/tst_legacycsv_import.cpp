/*
 * Tests how the worker reads files of semicolon-separated account and measurement lines, and how
 * the facade imports such files into the store. Each sample file is built from the records' own
 * to_CSV_string output and written into a temporary folder. It is then read either through
 * dbworker's static read_file_lines and read_csv_file, or through importCSVData on the rig's
 * facade, whose emitted signals are drained with take_signals. Stored rows are checked with SQL
 * through legacycloudrig::value, joined by account so the checks name surnames rather than stored
 * ids. Every import test resets the rig first, and the whole run keeps one pinned time zone and a
 * locale codec that is not UTF-8.
 */
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacycloudrig.h"
#include "pinnedzone.h"
#include "support/logcapture.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>


using namespace legacy;

namespace {

// Builds an account with the given id and surname. The non-ASCII forename and city expose any
// wrong decoding, and the fixed poolsize of 42.5 is what the stored-row checks expect as ":42.5".
std::shared_ptr<account> new_account(quint32 id, const QString& surname)
{
    auto a = std::make_shared<account>();
    a->id = id;
    a->surname = surname;
    a->forename = QStringLiteral("Jörg");
    a->city = QStringLiteral("Zürich");
    a->poolsize = 42.5;
    return a;
}

// Builds a measurement whose id is derived from its value (value 4 gives id 104), so ids stay
// distinct across the sample. Its last edit time equals its measuring time, and its serial,
// scenario and parameter are fixed.
std::shared_ptr<measurement> new_measurement(quint32 account_id, double value, qint64 when)
{
    auto m = std::make_shared<measurement>();
    m->id = 100 + quint32(value);
    m->account_id = account_id;
    m->timestamp = QDateTime::fromSecsSinceEpoch(when);
    m->last_edited = m->timestamp;
    m->dev_serial = QStringLiteral("SN1");
    m->scenario_id = 10;
    m->parameter_id = 7;
    m->value = value;
    m->operator_app = QStringLiteral("me");
    return m;
}

// A file as another database writes it: three accounts (old ids 1 to 3) and
// their measurements, the measurements of account 2 before it.
QString sample_text()
{
    QString text;
    // This measurement comes before the line of its account 2, so the reader must not need an
    // account's line before the account's measurements.
    text += new_measurement(2, 4, 1700000400)->to_CSV_string();
    text += new_account(1, QStringLiteral("Ames"))->to_CSV_string();
    text += new_measurement(1, 1, 1700000100)->to_CSV_string();
    text += new_measurement(1, 2, 1700000200)->to_CSV_string();
    text += new_account(2, QStringLiteral("Bolt"))->to_CSV_string();
    text += new_measurement(2, 3, 1700000300)->to_CSV_string();
    text += new_account(3, QStringLiteral("Cole"))->to_CSV_string();
    return text;
}

// Reports success only if the file opened and every byte was written; callers wrap it in QVERIFY
// so a failed write stops the row.
bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the little-endian byte-order mark FF FE followed by the string's UTF-16 code units, two
// bytes each, so the reader has to detect UTF-16 from the mark alone.
QByteArray utf16le_with_bom(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// the stored accounts, and the stored measurements as surname:value:time:serial,
// each in a fixed order
QString stored_accounts()
{
    // The inner ORDER BY fixes the order group_concat sees, so the joined text can be compared
    // with a literal string.
    return legacycloudrig::value(QStringLiteral(
            "SELECT group_concat(surname || ':' || city || ':' || poolsize, ',') FROM "
            "(SELECT surname, city, poolsize FROM accounts ORDER BY surname)"));
}

QString stored_measurements()
{
    // Joining on accounts names each measurement by surname, so the result does not depend on the
    // ids the store assigned. The join also leaves out measurements with no stored account.
    return legacycloudrig::value(QStringLiteral(
            "SELECT group_concat(s || ':' || v || ':' || t || ':' || d, ',') FROM "
            "(SELECT a.surname AS s, m.value AS v, m.timestamp AS t, m.dev_serial AS d FROM measurements m "
            "JOIN accounts a ON a.id = m.account_id ORDER BY a.surname, m.value)"));
}

} // namespace

// Reading a file of account and measurement lines, sorting the lines into
// records, and importing them through the worker.
class tst_legacycsv_import : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void read_file_lines_data();
    void read_file_lines();
    void unreadable_file_data();
    void unreadable_file();
    void lines_become_records();
    void import_data();
    void import();
    void import_of_unreadable_file_data();
    void import_of_unreadable_file();
    void broken_records_skipped_and_reported_data();
    void broken_records_skipped_and_reported();
    void measurements_of_an_account_in_read_order();

private:
    // Every row writes into the same folder, so a file of a given name is overwritten by the next
    // row that uses it.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<legacycloudrig> m_rig;
    // local times with summer time
    std::unique_ptr<pinnedzone> m_zone;
};

void tst_legacycsv_import::initTestCase()
{
    // A failed temporary folder would make every later write_file fail, so the whole case stops
    // here.
    QVERIFY(m_dir.isValid());
    m_zone = std::make_unique<pinnedzone>("Europe/Zurich");
    // a locale encoding that is not UTF-8, so that the file's own encoding shows
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
}

void tst_legacycsv_import::cleanupTestCase()
{
    m_rig.reset();
    // A null codec restores Qt's default locale codec, undoing the ISO-8859-1 choice made in
    // initTestCase.
    QTextCodec::setCodecForLocale(nullptr);
    m_zone.reset();
}

void tst_legacycsv_import::read_file_lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // The expected lines keep the empty middle line as an empty string and keep "  x " untrimmed.
    // A line end at the end of the file adds no further empty line.
    const QStringList three{QStringLiteral("Zürich;1"), QString(), QStringLiteral("  x ")};
    QTest::newRow("LF, UTF-8") << QByteArray("Z\xc3\xbcrich;1\n\n  x \n") << three;
    QTest::newRow("CR LF") << QByteArray("Z\xc3\xbcrich;1\r\n\r\n  x \r\n") << three;
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbfZ\xc3\xbcrich;1\n\n  x \n") << three;
    // This row has no final line end yet must give the same three lines, so the UTF-16 decoding
    // and the line split both have to hold.
    QTest::newRow("UTF-16 byte-order mark") << utf16le_with_bom(QStringLiteral("Zürich;1\r\n\r\n  x ")) << three;
    QTest::newRow("no line end at the end") << QByteArray("a\nb") << QStringList{"a", "b"};
    // An empty file is still readable and gives no lines.
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void tst_legacycsv_import::read_file_lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString file = path(QStringLiteral("lines.csv"));
    QVERIFY(write_file(file, bytes));
    logcapture log(false);
    // Starting from false shows that read_file_lines sets the flag to true for a readable file;
    // the unreadable test starts from true for the opposite reason.
    bool readable = false;
    QCOMPARE(dbworker::read_file_lines(file, &readable), lines);
    QVERIFY(readable);
    // A readable file of any of these encodings must log no warning.
    QCOMPARE(log.warnings(), QStringList());
}

void tst_legacycsv_import::unreadable_file_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing") << "missing.csv" << "[DBw] Importing Failed: File to import does not exist";
    QTest::newRow("a folder") << "folder" << "[DBw] Importing Failed: cannot open file";
}

void tst_legacycsv_import::unreadable_file()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    // The folder is made in every row so the "a folder" row opens a directory; mkpath also
    // succeeds when it already exists.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    logcapture log(false);
    bool readable = true;
    QCOMPARE(dbworker::read_file_lines(path(name), &readable), QStringList());
    QVERIFY(!readable);
    QCOMPARE(log.warnings(), QStringList{warning});

    // Both lists start with one element, so the isEmpty check shows that read_csv_file clears them
    // even when it fails.
    QList<std::shared_ptr<account>> accounts{std::make_shared<account>()};
    QList<std::shared_ptr<measurement>> measures{std::make_shared<measurement>()};
    QVERIFY(!dbworker::read_csv_file(path(name), accounts, measures));
    QVERIFY(accounts.isEmpty() && measures.isEmpty());
}

void tst_legacycsv_import::lines_become_records()
{
    // a heading, empty lines, an account whose notes hold ";" (18 of them), and
    // lines of 11 and 13 separators around the sample
    QString text = QStringLiteral("id;surname;forename;street;zipcode;city;customer_id;phone1;phone2;fax;email;"
                                  "country;canton;notes;poolsize;poolnotes;gps\n\n");
    // An account's own to_CSV_string is used so that only the extra ";" inside notes makes the
    // line's field count wrong.
    auto odd = new_account(9, QStringLiteral("Odd"));
    odd->notes = QStringLiteral("a;b");
    text += odd->to_CSV_string();
    text += sample_text();
    // Lines with 11 and 13 separators are neither of the two record shapes and must yield nothing.
    text += QStringLiteral(";;;;;;;;;;;\n;;;;;;;;;;;;;\n\n");
    const QString file = path(QStringLiteral("records.csv"));
    QVERIFY(write_file(file, text.toUtf8()));

    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measures;
    QVERIFY(dbworker::read_csv_file(file, accounts, measures));
    QStringList seen;
    for (const auto& a : accounts)
        seen << QStringLiteral("%1 %2 %3 %4").arg(a->id).arg(a->surname, a->city).arg(a->poolsize);
    // Only the three sample accounts come out, in file order and with their ids as written; the
    // heading, the empty lines, the account whose notes hold ";" and the odd lines are dropped.
    QCOMPARE(seen, (QStringList{"1 Ames Zürich 42.5", "2 Bolt Zürich 42.5", "3 Cole Zürich 42.5"}));
    seen.clear();
    for (const auto& m : measures)
        seen << QStringLiteral("%1 %2 %3").arg(m->account_id).arg(m->value).arg(m->timestamp.toSecsSinceEpoch());
    // Measurements keep file order, so account 2's measurement that came before its account's line
    // is still first.
    QCOMPARE(seen, (QStringList{"2 4 1700000400", "1 1 1700000100", "1 2 1700000200", "2 3 1700000300"}));
}

void tst_legacycsv_import::import_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("accounts");
    QTest::addColumn<QString>("measurements");
    QTest::addColumn<QString>("result");

    const QString all_accounts = QStringLiteral("Ames:Zürich:42.5,Bolt:Zürich:42.5,Cole:Zürich:42.5");
    // the time as the repository stores it: local time in the pinned zone
    const QString all_measurements = QStringLiteral(
            "Ames:1.0:2023-11-14T23:15:00.000:SN1,Ames:2.0:2023-11-14T23:16:40.000:SN1,"
            "Bolt:3.0:2023-11-14T23:18:20.000:SN1,Bolt:4.0:2023-11-14T23:20:00.000:SN1");
    const QString text = sample_text();
    // A fully read file reports "result 1 0"; only the row with the broken account expects "result
    // 2 16".
    QTest::newRow("as written") << text.toUtf8() << all_accounts << all_measurements << "result 1 0";
    QTest::newRow("CR LF") << QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8()
                           << all_accounts << all_measurements << "result 1 0";
    QTest::newRow("UTF-8 byte-order mark") << "\xef\xbb\xbf" + text.toUtf8() << all_accounts << all_measurements
                                           << "result 1 0";
    QTest::newRow("heading and empty lines")
            << ("surname;forename\n\n" + text + "\n\n").toUtf8() << all_accounts << all_measurements
            << "result 1 0";

    auto odd = new_account(4, QStringLiteral("Odd"));
    odd->notes = QStringLiteral("a;b");
    // the file was read in part: the whole records are stored, kind 16 reported
    QTest::newRow("an account with ';' in a value is skipped with its measurements")
            << (text + odd->to_CSV_string() + new_measurement(4, 5, 1700000500)->to_CSV_string()).toUtf8()
            << all_accounts << all_measurements << "result 2 16";
    // Keeps only lines with exactly 12 separators, i.e. the measurement lines, so no account is in
    // the file.
    QString measurements_only;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.count(QLatin1Char(';')) == 12)
            measurements_only += line + QLatin1Char('\n');
    // Measurements with no account in the file store nothing, yet the read still counts as
    // complete.
    QTest::newRow("measurement lines only") << measurements_only.toUtf8() << "" << "" << "result 1 0";
    QTest::newRow("empty file") << QByteArray() << "" << "" << "result 1 0";
}

void tst_legacycsv_import::import()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, accounts);
    QFETCH(QString, measurements);
    QFETCH(QString, result);
    QVERIFY(m_rig->reset());
    const QString file = path(QStringLiteral("import.csv"));
    QVERIFY(write_file(file, bytes));

    // The same file is imported twice into one store, so the second round must add no duplicate
    // accounts or measurements and report exactly as the first.
    for (int round = 0; round < 2; ++round) {
        m_rig->facade()->importCSVData(file);
        QVERIFY(m_rig->wait_result());
        QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", result}));
        // the second import finds every record stored already
        QCOMPARE(stored_accounts(), accounts);
        QCOMPARE(stored_measurements(), measurements);
        // The count also sees measurements that stored_measurements' join would hide because no
        // account matches them. It must be 0 whenever the expected text is empty, and 4 otherwise,
        // across both rounds.
        QCOMPARE(legacycloudrig::value(QStringLiteral("SELECT COUNT(*) FROM measurements")),
                 QString::number(measurements.isEmpty() ? 0 : 4));
    }
}

void tst_legacycsv_import::import_of_unreadable_file_data()
{
    // Uses the same rows as the direct read test: a missing file and a directory.
    unreadable_file_data();
}

void tst_legacycsv_import::import_of_unreadable_file()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QVERIFY(m_rig->reset());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    // a finished import leaves its result pending; the failing one replaces it
    const QString good = path(QStringLiteral("good.csv"));
    QVERIFY(write_file(good, sample_text().toUtf8()));
    m_rig->facade()->importCSVData(good);
    QVERIFY(m_rig->wait_result());
    // Drains the good import's signals so that only the failing import's signals are compared
    // below.
    m_rig->take_signals();
    const QString before = stored_measurements();

    logcapture log;
    m_rig->facade()->importCSVData(path(name));
    // The operation's own result must be a file I/O failure, and it arrives without any "userdata"
    // signal.
    const std::optional<cloud_result> r = m_rig->facade()->wait_for_operation(20000);
    QVERIFY(r);
    QCOMPARE(*r, cloud_result(cloud_result::failure, CET_FILE_IO));
    QCOMPARE(m_rig->take_signals(), QStringList{"result 2 16"});
    QCOMPARE(log.count(warning), 1);
    // The failing import leaves the store exactly as the good import left it.
    QCOMPARE(stored_measurements(), before);
}

void tst_legacycsv_import::broken_records_skipped_and_reported_data()
{
    QTest::addColumn<QString>("broken"); // the lines put after the sample's seven
    QTest::addColumn<QStringList>("warnings");

    auto a = new_account(4, QStringLiteral("Odd"));
    a->notes = QStringLiteral("a;b");
    QTest::newRow("';' in an account text") << a->to_CSV_string() << QStringList{"record on line 8 skipped"};
    // a line break in the city leaves a second piece of exactly 12 fields,
    // which would read as a measurement of account 1 with the serial "T"
    a = new_account(4, QStringLiteral("Odd"));
    a->city = QStringLiteral("Zü\nrich");
    a->customer_id = QStringLiteral("1");
    a->phone2 = QStringLiteral("T");
    QTest::newRow("line break in an account text")
        << a->to_CSV_string() << QStringList{"record on lines 8 to 9 skipped"};
    auto m = new_measurement(1, 9, 1700000900);
    m->comment = QStringLiteral("first\n\nthird");
    QTest::newRow("line breaks in a measurement text")
        << m->to_CSV_string() << QStringList{"record on lines 8 to 10 skipped"};
    m = new_measurement(1, 9, 1700000900);
    m->dev_serial = QStringLiteral("S\nN");
    QTest::newRow("two broken records")
        << m->to_CSV_string() + new_measurement(1, 8, 1700000800)->to_CSV_string().replace("8.00", "8,00")
        << QStringList{"record on lines 8 to 9 skipped", "record on line 10 skipped"};
    QTest::newRow("an id that is no number")
        << new_measurement(1, 9, 1700000900)->to_CSV_string().replace("\"1\";", "\"x\";")
        << QStringList{"record on line 8 skipped"};
}

// A record whose line does not read whole is never stored, in part or as
// another record; each one is named by its line in a warning, the whole
// records are stored, and the file is reported as read in part.
void tst_legacycsv_import::broken_records_skipped_and_reported()
{
    QFETCH(QString, broken);
    QFETCH(QStringList, warnings);
    QVERIFY(m_rig->reset());
    const QString file = path(QStringLiteral("broken.csv"));
    // Each row's broken lines follow the seven good lines, so the four sample measurements and
    // three accounts must still be stored.
    QVERIFY(write_file(file, (sample_text() + broken).toUtf8()));

    logcapture log;
    m_rig->facade()->importCSVData(file);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 2 16"}));
    QCOMPARE(stored_accounts(), QStringLiteral("Ames:Zürich:42.5,Bolt:Zürich:42.5,Cole:Zürich:42.5"));
    QCOMPARE(legacycloudrig::value(QStringLiteral("SELECT group_concat(value, ',') FROM "
                                                  "(SELECT value FROM measurements ORDER BY value)")),
             QStringLiteral("1.0,2.0,3.0,4.0"));
    // Counting " skipped: " across the whole log shows that no skip warning appears beyond the
    // ones listed.
    QCOMPARE(log.count(QStringLiteral(" skipped: ")), warnings.size());
    for (const QString& w : warnings)
        QVERIFY2(log.count(w) == 1, qPrintable(log.all()));
    // The summary warning gives the number of skipped records, once per import.
    QCOMPARE(log.count(QStringLiteral("[DBw] Importing: %1 records skipped").arg(warnings.size())), 1);
}

// The measurements of one account come in the order of a full read, filtered:
// the order the rows were stored in, whatever index a query would use.
void tst_legacycsv_import::measurements_of_an_account_in_read_order()
{
    QVERIFY(m_rig->reset());
    dbinterface* db = m_rig->facade();
    // A one-account CSV import is used only to create an account in the store; its id is then read
    // back, since the store assigns it.
    QVERIFY(write_file(path(QStringLiteral("one.csv")), new_account(1, QStringLiteral("Ames"))->to_CSV_string().toUtf8()));
    db->importCSVData(path(QStringLiteral("one.csv")));
    QVERIFY(m_rig->wait_result());
    const quint32 account_id = db->getAccounts().value(0)->id;
    // falling times, as a device hands out its newest first
    for (int i = 0; i < 3; ++i) {
        // Value 0 gets time 1700000300, value 1 gets 1700000200 and value 2 gets 1700000100.
        // Ordering by time would give 2,1,0, so the expected 0,1,2 can only come from insertion
        // order.
        db->addMeasure(new_measurement(account_id, i, 1700000300 - 100 * i));
        QVERIFY(m_rig->wait_result());
    }
    QStringList order;
    for (const auto& m : db->getMeasurements(account_id))
        order << QString::number(m->value);
    QCOMPARE(order, (QStringList{"0", "1", "2"}));
    QStringList all;
    for (const auto& m : db->getMeasurements())
        all << QString::number(m->value);
    // With a single account, the unfiltered list must match the filtered one, so both queries keep
    // the same order.
    QCOMPARE(all, order);
}

QTEST_GUILESS_MAIN(tst_legacycsv_import)
#include "tst_legacycsv_import.moc"
