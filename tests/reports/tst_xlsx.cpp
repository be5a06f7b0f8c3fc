/*
 * Exercises exports::export_XLSX by writing workbooks into a temporary folder and reading each one
 * back through a Python reader script, which prints the sheet names, document properties and cells
 * as JSON. initTestCase fixes the time zone, opens the report environment, sets the operator name
 * and builds two accounts and three measurements that several tests share; cleanupTestCase frees
 * them before the environment goes. The workbook struct turns each JSON cell into a short tagged
 * string, so whole rows compare as string lists. The remaining tests build their own records, and
 * the date test switches TZ and restores it before reading back.
 */
#include "reportfixture.h"

#include "model/model_exception.h"
#include "reports/exports.h"
#include "support/filesizelimit.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The workbook as read back by openpyxl.
struct workbook
{
    // Parsed reader output; read_workbook treats an empty object as a failed read.
    QJsonObject json;
    // Sheet names in the order the reader lists them; a missing "sheets" key gives an empty list.
    QStringList sheets() const
    {
        QStringList out;
        for (const QJsonValue& v : json.value(QStringLiteral("sheets")).toArray())
            out << v.toString();
        return out;
    }
    // The "cells" object is keyed by sheet name; an unknown sheet yields an empty array.
    QJsonArray rows(const QString& sheet) const
    {
        return json.value(QStringLiteral("cells")).toObject().value(sheet).toArray();
    }
    // "s:text", "n:number" or "-" for an empty cell
    QStringList row(const QString& sheet, int r) const
    {
        QStringList out;
        // Out-of-range r makes at() return an undefined value whose array is empty, so a missing
        // row compares as an empty list.
        for (const QJsonValue& c : rows(sheet).at(r).toArray()) {
            const QJsonObject o = c.toObject();
            const QJsonValue v = o.value(QStringLiteral("v"));
            // Numbers use 17 significant digits in 'g' form, so 52.5 stays "n:52.5" and 7 stays
            // "n:7" while any rounding error would show; strings carry their cell type from "t".
            if (v.isNull())
                out << QStringLiteral("-");
            else if (v.isDouble())
                out << QStringLiteral("n:") + QString::number(v.toDouble(), 'g', 17);
            else
                out << o.value(QStringLiteral("t")).toString() + QLatin1Char(':') + v.toString();
        }
        return out;
    }
};

// Copies the reader from the test's resources into the temporary folder so the interpreter can run
// it as an ordinary file; later calls reuse the copy.
QString reader_script(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("xlsx_cells.py"));
    if (!QFile::exists(path))
        QFile::copy(QStringLiteral(":/tst_xlsx/xlsx_cells.py"), path);
    return path;
}

// Prefers /usr/bin/python3 and otherwise relies on python3 from PATH; run_tool comes from the
// fixture. Output that is not a JSON object parses to an empty object, so the call returns false.
bool read_workbook(const QTemporaryDir& dir, const QString& path, workbook* out)
{
    const QString python =
        QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    const QString text = run_tool(python, {reader_script(dir), path});
    out->json = QJsonDocument::fromJson(text.toUtf8()).object();
    return !out->json.isEmpty();
}

// Builds an expected header row of exactly 17 text cells, so texts must hold at least 17 entries;
// both header tables below have 17.
QStringList header(const char* const* texts)
{
    QStringList out;
    for (int i = 0; i < 17; ++i)
        out << QStringLiteral("s:") + QString::fromLatin1(texts[i]);
    return out;
}

} // namespace

// Records are raw pointers held in the two lists, shared by the slots and freed in
// cleanupTestCase.
class tst_xlsx : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<reportenv> m_env;
    QTemporaryDir m_dir;
    QList<q_account*> m_accounts;
    QList<q_measurement*> m_measurements;

private slots:
    void initTestCase()
    {
        // local time of the date column is that of a fixed zone
        qputenv("TZ", "Europe/Zurich");
        // tzset makes the C library reread TZ; without it the new zone would not reach local-time
        // conversion in this process.
        tzset();
        QVERIFY(m_dir.isValid());
        m_env.reset(new reportenv());
        QVERIFY(m_env->ready());
        // workbook_cells expects this name as the workbook's manager property.
        UDB()->set_operator_name(QStringLiteral("Olga Operator"));

        // The surname looks like a formula; workbook_cells expects it back as text, not evaluated,
        // and the non-ASCII letters check the UTF-8 round trip.
        q_account* a = make_account(7, QStringLiteral("Jürg"), QStringLiteral("=1+1"));
        a->set_street(QStringLiteral("Seeweg 3"));
        a->set_zipcode(QStringLiteral("8000"));
        a->set_city(QStringLiteral("Zürich"));
        a->set_volume(52.5);
        a->set_gps(QStringLiteral("http://example.invalid/map"));
        // No forename, so the Forename cell of this row must be empty.
        m_accounts << a << make_account(9, QString(), QStringLiteral("Keller"));

        // in range at resolution 0.01; without range and over range; unknown
        // parameter and method with a long serial and an oversized comment
        m_measurements << make_measurement(11, 7, 1583402400, 7.2, 12, 1, 7.0, 7.6)
                       << make_measurement(12, 7, 1593561600, 2e10, 12, 1, 0.0, 0.0)
                       << make_measurement(13, 99, 4102444800LL, 1.23456, 999, 999, 1.0, 2.0);
        // Device type 2 is expected as "manual"; the comment again looks like a formula and must
        // stay text.
        m_measurements[0]->set_device_type(2);
        m_measurements[0]->set_comment_text(QStringLiteral("@SUM(A1)"));
        // 30 characters; workbook_cells expects only the trailing "123456" in the serial column.
        m_measurements[2]->set_device_serial(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV123456XY"));
        // 40000 characters is over the 32767-character cell limit of the format, and the export
        // must cut it to exactly that length.
        m_measurements[2]->set_comment_text(QString(40000, QLatin1Char('c')));
    }
    // Frees the shared records before the report environment is torn down.
    void cleanupTestCase()
    {
        qDeleteAll(m_accounts);
        qDeleteAll(m_measurements);
        m_env.reset();
    }

    void workbook_cells();
    void sheets_present_data();
    void sheets_present();
    void failures_keep_old_file_data();
    void failures_keep_old_file();
    void control_characters_removed();
    void date_column_is_local_time_data();
    void date_column_is_local_time();
    void values_follow_their_parameter();
};

// Checks one full export: sheet order, document properties, both headers and the cell type of each
// column. IDs and timestamps are numbers; the date, value and range columns are text formatted
// with the parameter's decimals, e.g. 7.2 at resolution 0.01 becomes "7.20".
void tst_xlsx::workbook_cells()
{
    const QString path = m_dir.filePath(QStringLiteral("export.xlsx"));
    exports::export_XLSX(m_accounts, m_measurements, path);
    workbook wb;
    QVERIFY(read_workbook(m_dir, path, &wb));
    QCOMPARE(wb.sheets(), (QStringList{"Accounts", "Measurements"}));
    QCOMPARE(wb.json.value(QStringLiteral("title")).toString(), QStringLiteral("Tellamo Data Export"));
    QCOMPARE(wb.json.value(QStringLiteral("creator")).toString(), QStringLiteral("Tellamo 1.3.38.0"));
    QCOMPARE(wb.json.value(QStringLiteral("manager")).toString(), QStringLiteral("Olga Operator"));

    const char* const account_headers[] = {
        "Account ID", "Surname", "Forename", "Street", "ZIP", "City", "Customer ID", "Phone 1", "Phone 2",
        "Fax", "Email", "Country", "Canton", "Notes", "Pool Volume", "Pool Text", "GPS"};
    QCOMPARE(wb.row("Accounts", 0), header(account_headers));
    QCOMPARE(wb.row("Accounts", 1),
             (QStringList{"n:7", "s:=1+1", QString::fromUtf8("s:Jürg"), "s:Seeweg 3", "s:8000",
                          QString::fromUtf8("s:Zürich"), "-", "-", "-", "-", "-", "-", "-", "-", "n:52.5", "-",
                          "s:http://example.invalid/map"}));
    QCOMPARE(wb.row("Accounts", 2).mid(0, 3), (QStringList{"n:9", "s:Keller", "-"}));
    QCOMPARE(wb.rows("Accounts").size(), 3);

    const char* const measurement_headers[] = {
        "Measurement ID", "Account ID", "Unix Timestamp", "Date/Time", "Device Type ID", "Device Serial No.",
        "Scenario ID", "Scenario Name", "Waterparameter ID", "Waterparameter", "Waterparameter",
        "Result Unit", "Measurement Value", "Idealrange Minimum", "Idealrange Maximum", "Operator", "Comment"};
    QCOMPARE(wb.row("Measurements", 0), header(measurement_headers));
    QCOMPARE(wb.row("Measurements", 1),
             (QStringList{"n:11", "n:7", "n:1583402400", "s:05.03.2020 11:00:00", "n:2", "s:manual", "n:12",
                          "s:chlorine (free)", "n:1", "s:Cl", "s:Chlorine free", "s:mg/l", "s:7.20", "s:7.00",
                          "s:7.60", "s:Olga", "s:@SUM(A1)"}));
    // Zero range limits print as plain "0" rather than "0.00", and 2e10 as "Overrange".
    const QStringList second = wb.row("Measurements", 2);
    QCOMPARE(second.mid(2, 2), (QStringList{"n:1593561600", "s:01.07.2020 02:00:00"}));
    QCOMPARE(second.mid(12, 3).join(QLatin1Char(',')), QStringLiteral("s:Overrange,s:0,s:0"));
    // a parameter the chemistry data lack: empty names, 2 decimals
    const QStringList third = wb.row("Measurements", 3);
    QCOMPARE(third.mid(0, 16),
             (QStringList{"n:13", "n:99", "n:4102444800", "s:01.01.2100 01:00:00", "n:0", "s:123456", "n:999",
                          "-", "n:999", "-", "-", "-", "s:1.23", "s:1.00", "s:2.00", "s:Olga"}));
    // The "s:" prefix plus exactly 32767 characters of the cut comment.
    QCOMPARE(third.at(16).size(), 2 + 32767);
    QCOMPARE(third.at(16), QStringLiteral("s:") + QString(32767, QLatin1Char('c')));
}

// Each row says which record lists are passed and which sheets must appear; an empty list means no
// file may be written at all.
void tst_xlsx::sheets_present_data()
{
    QTest::addColumn<bool>("with_accounts");
    QTest::addColumn<bool>("with_measurements");
    QTest::addColumn<QStringList>("sheets");
    QTest::newRow("accounts only") << true << false << QStringList{"Accounts"};
    QTest::newRow("measurements only") << false << true << QStringList{"Measurements"};
    QTest::newRow("nothing: no file") << false << false << QStringList();
}

void tst_xlsx::sheets_present()
{
    QFETCH(bool, with_accounts);
    QFETCH(bool, with_measurements);
    QFETCH(QStringList, sheets);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.xlsx"));
    exports::export_XLSX(with_accounts ? m_accounts : QList<q_account*>(),
                         with_measurements ? m_measurements : QList<q_measurement*>(), path);
    // With both lists empty nothing may land in the folder, not even a partial or temporary file.
    if (sheets.isEmpty()) {
        QVERIFY(QDir(dir.path()).isEmpty());
        exports::export_XLSX(m_accounts, m_measurements, QString()); // an empty name does nothing
        return;
    }
    workbook wb;
    QVERIFY(read_workbook(m_dir, path, &wb));
    QCOMPARE(wb.sheets(), sheets);
    // The target must be the only file left in the folder after a successful write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"part.xlsx"});
}

// limit 0 means no cap; 2000 bytes lets the export start but not finish, over an existing file of
// the same name.
void tst_xlsx::failures_keep_old_file_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("folder does not exist") << "missing/export.xlsx" << qint64(0);
    QTest::newRow("short write") << "old.xlsx" << qint64(2000);
}

void tst_xlsx::failures_keep_old_file()
{
    QFETCH(QString, target);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString old_path = dir.filePath(QStringLiteral("old.xlsx"));
    QFile old(old_path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old export");
    old.close();
    bool thrown = false;
    {
        // The cap exists only inside this block, so the reads of the old file below run without
        // it.
        std::unique_ptr<filesizelimit> cap(limit > 0 ? new filesizelimit(limit) : nullptr);
        try {
            exports::export_XLSX(m_accounts, m_measurements, dir.filePath(target));
        } catch (const model_exception<me_report_write>& e) {
            thrown = true;
            QVERIFY(!e.message().isEmpty());
        }
    }
    QVERIFY(thrown);
    QFile check(old_path);
    QVERIFY(check.open(QIODevice::ReadOnly));
    // Old content unchanged and no other file present, so a failed export leaves neither damage
    // nor partial output.
    QCOMPARE(check.readAll(), QByteArray("the old export"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.xlsx"});
}

// A NUL or other control character in a record text would cut the cell or
// break the sheet: it is dropped; tab and line breaks stay.
void tst_xlsx::control_characters_removed()
{
    std::unique_ptr<q_account> a(make_account(5, QStringLiteral("J") + QChar(0x01) + QStringLiteral("org"),
                                              QStringLiteral("Mei") + QChar(0) + QStringLiteral("er")));
    std::unique_ptr<q_measurement> m(make_measurement(21, 5, 1583402400));
    m->set_operator_name(QStringLiteral("Nul") + QChar(0) + QStringLiteral("Byte") + QChar(0x9f));
    m->set_comment_text(QStringLiteral("a\tb\nc") + QChar(0x1b) + QStringLiteral("d"));
    const QString path = m_dir.filePath(QStringLiteral("controls.xlsx"));
    exports::export_XLSX({a.get()}, {m.get()}, path);
    workbook wb;
    QVERIFY(read_workbook(m_dir, path, &wb));
    // NUL drops out of the surname giving "Meier", and 0x01 out of the forename giving "Jorg".
    QCOMPARE(wb.row("Accounts", 1).mid(0, 3), (QStringList{"n:5", "s:Meier", "s:Jorg"}));
    // 0x9f, a C1 control, is dropped from the operator as well; in the comment tab and newline
    // stay while ESC goes.
    QCOMPARE(wb.row("Measurements", 1).mid(15), (QStringList{"s:NulByte", "s:a\tb\ncd"}));
}

// Zones with a half-hour daylight-saving shift, a negative offset and no offset at all, besides
// the default one.
void tst_xlsx::date_column_is_local_time_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Europe/Zurich") << QByteArray("Europe/Zurich");
    QTest::newRow("half-hour daylight saving") << QByteArray("Australia/Lord_Howe");
    QTest::newRow("west of UTC") << QByteArray("America/Sao_Paulo");
    QTest::newRow("UTC") << QByteArray("UTC");
}

// The date column holds every timestamp's local time as QDateTime gives it:
// around daylight-saving changes, before 1970, at the end of 32-bit time and
// after it.
void tst_xlsx::date_column_is_local_time()
{
    QFETCH(QByteArray, zone);
    // Adjacent pairs lie one second or half an hour apart; the list also holds 0, negative times,
    // the signed 32-bit maximum 2147483647 and the second after it.
    const QList<qint64> times = {0,          1583402400, 1585443599, 1585443600, 1603587599, 1603587600,
                                 1554566400, 1554568200, 1570291200, 1570293000, 2147483647, 2147483648LL,
                                 -1,         -86400LL * 400, 4102444800LL, 1700000000};
    // Set before exporting so that the exporter and the expected QDateTime strings below convert
    // in the same zone.
    qputenv("TZ", zone);
    tzset();
    QList<q_measurement*> measurements;
    for (int i = 0; i < times.size(); ++i)
        measurements << make_measurement(100 + i, 7, times.at(i));
    const QString path = m_dir.filePath(QStringLiteral("dates.xlsx"));
    exports::export_XLSX({}, measurements, path);
    QStringList expected;
    for (qint64 t : times)
        expected << QStringLiteral("s:")
                        + QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    qDeleteAll(measurements);
    // Restored before any QVERIFY can return early, so a failed read cannot leave later tests in
    // another zone.
    qputenv("TZ", "Europe/Zurich");
    tzset();
    workbook wb;
    QVERIFY(read_workbook(m_dir, path, &wb));
    QStringList written;
    // Column 3 is Date/Time; row r holds times[r - 1] because row 0 is the header.
    for (int r = 1; r <= times.size(); ++r)
        written << wb.row("Measurements", r).at(3);
    QCOMPARE(written, expected);
}

// A value is formatted with the decimals of its own row's parameter, also when
// the same value came before under another one.
void tst_xlsx::values_follow_their_parameter()
{
    QList<q_measurement*> measurements;
    // The same value under parameters 1, 2, 3 and 999, twice over, so each parameter's row also
    // follows every other parameter.
    for (int pass = 0; pass < 2; ++pass) {
        for (int parameter : {1, 2, 3, 999})
            measurements << make_measurement(200 + measurements.size(), 7, 1583402400, 7.26, 12, parameter, 7.0, 7.55);
    }
    const QString path = m_dir.filePath(QStringLiteral("values.xlsx"));
    exports::export_XLSX({}, measurements, path);
    qDeleteAll(measurements);
    workbook wb;
    QVERIFY(read_workbook(m_dir, path, &wb));
    // Parameters 1 and 999 give two decimals, 2 gives one and 3 gives five; at one decimal 7.26
    // prints as "7.3" and 7.55 as "7.5".
    const QStringList expected = {"s:7.26,s:7.00,s:7.55", "s:7.3,s:7.0,s:7.5", "s:7.26000,s:7.00000,s:7.55000",
                                  "s:7.26,s:7.00,s:7.55"};
    // Row r uses the parameter at index (r - 1) % 4, e.g. row 6 is parameter 2 of the second pass.
    for (int r = 1; r <= 8; ++r)
        QCOMPARE(wb.row("Measurements", r).mid(12, 3).join(QLatin1Char(',')), expected.at((r - 1) % 4));
}

QTEST_MAIN(tst_xlsx)
#include "tst_xlsx.moc"
