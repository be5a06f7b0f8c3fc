/*
 * Checks the two journal exporters against fixed inputs: the RTF writer report_doc with its
 * escaper rtfEscape, and the SpreadsheetML writer report_xml. Each test builds accounts and
 * measurements with the fixture helpers and runs an exporter. RTF output is compared as exact
 * text; XML output is parsed back with read_xml and compared cell by cell. One reportenv serves
 * the whole test case, and init clears the three report format options before every test, so only
 * xml_dates_follow_option sees a custom date format.
 */
#include "reportfixture.h"

#include "reports/exports.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// 5 March 2020 and 7 March 2020, 14:07:09 local time
const qint64 t1 = QDateTime(QDate(2020, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch();
const qint64 t2 = QDateTime(QDate(2020, 3, 7), QTime(14, 7, 9)).toSecsSinceEpoch();

// Escapes a literal the way the exporter escapes its text, so expected RTF can be written as
// readable ASCII.
QString rtf(const char* ascii)
{
    return exports::rtfEscape(QString::fromUtf8(ascii));
}

// Every element text of a SpreadsheetML worksheet in document order, with the
// worksheet names; fails on any XML error.
struct xml_content
{
    QStringList sheet_names;
    // Kept in step with sheet_names: entry i holds the Data texts of worksheet i in document
    // order.
    QList<QStringList> cells; // per worksheet, the Data texts
    QString error;
};

// Walks the stream once. Each Worksheet start element records its Name attribute from the
// spreadsheet namespace and opens a new cell list, and each Data element's text goes onto the
// latest list. A malformed document ends the loop at the error and leaves its message in error,
// which every caller compares with a null string.
xml_content read_xml(const QString& xml)
{
    xml_content out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Worksheet")) {
            out.sheet_names << r.attributes().value(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"),
                                                    QStringLiteral("Name")).toString();
            out.cells << QStringList();
        } else if (r.isStartElement() && r.name() == QLatin1String("Data")) {
            out.cells.last() << r.readElementText();
        }
    }
    if (r.hasError())
        out.error = r.errorString();
    return out;
}

} // namespace

class tst_olderjournal : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and dropped in cleanupTestCase, so all tests share one database
    // environment.
    std::unique_ptr<reportenv> m_env;

    // QVERIFY returns only from this helper: after a refusal the test is marked failed but the
    // caller keeps running.
    void set_option(const char* key, const QString& value)
    {
        QVERIFY(UDB()->set_option(QString::fromLatin1(key), value));
    }

private slots:
    void initTestCase()
    {
        m_env.reset(new reportenv());
        QVERIFY(m_env->ready());
    }
    void cleanupTestCase() { m_env.reset(); }
    void init()
    {
        // Clearing before each test gives the other tests the formats they expect: dd.MM.yyyy in
        // RTF and in the timeframe, and dd-MM-yyyy in XML date cells.
        for (const char* key : {"report_datetime_format", "report_date_format", "report_time_format"})
            set_option(key, QString());
    }

    void rtf_escape_data();
    void rtf_escape();
    void rtf_empty();
    void rtf_account_section();
    void xml_empty();
    void xml_well_formed_data();
    void xml_well_formed();
    void xml_dates_follow_option();
};

void tst_olderjournal::rtf_escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("letters") << "abc" << "\\u97?\\u98?\\u99?";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank, backslash, braces") << " \\{}" << "\\u32?\\u92?\\u123?\\u125?";
    QTest::newRow("diacritic") << QString::fromUtf8("ü") << "\\u252?";
    QTest::newRow("outside the BMP: two surrogates") << QString::fromUtf8("\xF0\x9F\x92\xA7") << "\\u55357?\\u56487?";
}

void tst_olderjournal::rtf_escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(exports::rtfEscape(text), escaped);
}

void tst_olderjournal::rtf_empty()
{
    const QString empty = QStringLiteral("{\\rtf1\n{\\*\\generator VexametDOVRA2;}}");
    QCOMPARE(exports::report_doc({}, {}), empty);
    std::unique_ptr<q_account> a(make_account(1, QStringLiteral("A"), QStringLiteral("B")));
    std::unique_ptr<q_measurement> m(make_measurement(1, 2, t1));
    QCOMPARE(exports::report_doc({a.get()}, {m.get()}), empty);
}

// One account's section, piece by piece.
void tst_olderjournal::rtf_account_section()
{
    // The braces in the surname check that RTF control characters in the account line are escaped.
    std::unique_ptr<q_account> a(make_account(1, QStringLiteral("Jo"), QStringLiteral("{Ba}")));
    // This account owns no measurement, and the expected text has no section for it.
    std::unique_ptr<q_account> other(make_account(2, QStringLiteral("X"), QStringLiteral("Y")));
    std::unique_ptr<q_measurement> m1(make_measurement(1, 1, t1, 7.25));
    // This row shows the writer's fallbacks: with the serial emptied, S/N reads error; a value
    // this large reads Overrange with status -; and the parameter cell is empty.
    std::unique_ptr<q_measurement> m2(make_measurement(2, 1, t2, 2e10, 999, 999, 0, 0));
    m2->set_device_serial(QString());
    const QString doc = exports::report_doc({a.get(), other.get()}, {m1.get(), m2.get()});

    // The report date is the day of the run, so it is computed here the same way.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString row_def =
        QStringLiteral("\\trowd\\trgaph100\\cellx1200\\cellx2400\\cellx3600\\cellx4800\\cellx6000\\cellx7200\\cellx8400\n");
    // Every row repeats the same seven-column definition, 1200 twips per column, then one escaped
    // cell per entry at \fs18, i.e. 9 pt.
    const auto row = [&](const QStringList& cells) {
        QString out = row_def;
        for (const QString& c : cells)
            out += QStringLiteral("\\pard\\fs18\\intbl ") + exports::rtfEscape(c) + QStringLiteral(" \\cell\n");
        return out + QStringLiteral("\\row\n");
    };
    QString expected = QStringLiteral("{\\rtf1\n{\\*\\generator VexametDOVRA2;}");
    expected += QStringLiteral("\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\qc\\lang7\\f0\\fs56 ")
                + rtf("Measurement-Journal") + QStringLiteral("\\fs22\\par\n\\par\\pard\n");
    expected += exports::rtfEscape(QStringLiteral("Date of Report: ") + today) + QStringLiteral("\\par\n");
    // The timeframe runs from the earliest to the latest measurement date, t1 to t2 here.
    expected += rtf("Selected Timeframe: 05.03.2020 - 07.03.2020") + QStringLiteral("\\par\n");
    expected += rtf("Account: Jo {Ba}") + QStringLiteral("\\par\n\\par\n\\par\n");
    expected += row({"Date", "Time", "S/N", "Operator", "Parameter", "Result", "Status"});
    expected += row({"05.03.2020", "14:07:09", "manual", "Olga", "chlorine (free)", "7.25 mg/l", "OK"});
    expected += row({"07.03.2020", "14:07:09", "error", "Olga", "", "Overrange", "-"});
    expected += QStringLiteral("}");
    QCOMPARE(doc, expected);
    // nothing but ASCII
    for (const QChar c : doc)
        QVERIFY(c.unicode() < 128);
}

void tst_olderjournal::xml_empty()
{
    const QString xml = exports::report_xml({}, {});
    // The XML declaration and the Excel processing instruction come before the Workbook element,
    // with nothing between them.
    QVERIFY(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?><?mso-application progid=\"Excel.Sheet\"?><Workbook")));
    QVERIFY(xml.endsWith(QLatin1String("</Styles></Workbook>")));
    // The whole workbook is written on one line.
    QVERIFY(!xml.contains(QLatin1Char('\n')));
    const xml_content c = read_xml(xml);
    QCOMPARE(c.error, QString());
    // No accounts means no worksheets, though the Styles block is still written.
    QVERIFY(c.sheet_names.isEmpty());
}

void tst_olderjournal::xml_well_formed_data()
{
    QTest::addColumn<QString>("forename");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("expected_name"); // what reads back; forbidden characters are dropped
    QTest::addColumn<QString>("expected_op");
    QTest::newRow("plain") << "Anna" << "Meier" << "Olga" << "Anna Meier" << "Olga";
    QTest::newRow("markup characters")
        << "Jo & <Co>" << "\"Q\"" << "a<b>&c" << "Jo & <Co> \"Q\"" << "a<b>&c";
    // Placeholder-like text must come out literally, not be substituted.
    QTest::newRow("a placeholder is text") << "%xparam%" << "%shid%" << "%xop%" << "%xparam% %shid%" << "%xop%";
    QString control = QStringLiteral("a");
    control += QChar(0x01);
    control += QChar(0xFFFF);
    control += QStringLiteral("b");
    // U+0001 and U+FFFF are not allowed in XML 1.0; they are dropped, so "a\x01\xFFFFb" reads back
    // as "ab".
    QTest::newRow("characters XML forbids") << control << "x" << control << "ab x" << "ab";
}

void tst_olderjournal::xml_well_formed()
{
    QFETCH(QString, forename);
    QFETCH(QString, surname);
    QFETCH(QString, op);
    QFETCH(QString, expected_name);
    QFETCH(QString, expected_op);
    std::unique_ptr<q_account> a(make_account(1, forename, surname));
    // A second account with the same name but another id gets its own sheet.
    std::unique_ptr<q_account> same(make_account(2, forename, surname));
    std::unique_ptr<q_measurement> m1(make_measurement(1, 1, t1, 7.25));
    std::unique_ptr<q_measurement> m2(make_measurement(2, 2, t2, 7.25, 999, 3));
    m1->set_operator_name(op);
    const QString xml = exports::report_xml({a.get(), same.get()}, {m1.get(), m2.get()});
    const xml_content c = read_xml(xml);
    QCOMPARE(c.error, QString());
    // two accounts of the same name keep the same sheet name
    QCOMPARE(c.sheet_names, (QStringList{expected_name, expected_name}));
    QCOMPARE(c.cells.size(), 2);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // In XML, dates in data cells use dashes while the timeframe keeps dots, and value and unit
    // sit in separate cells.
    QCOMPARE(c.cells[0],
             (QStringList{"Measurement-Journal", "Date of Report:", today, "Selected Timeframe:",
                          "05.03.2020 - 05.03.2020", "Account:", expected_name, "Date", "Time", "S/N", "Operator",
                          "Parameter", "Result", "Unit", "Status", "05-03-2020", "14:07:09", "manual", expected_op,
                          "chlorine (free)", "7.25", "mg/l", "OK"}));
    // unknown method: empty name; parameter of a missing unit: empty unit
    QCOMPARE(c.cells[1].mid(15), (QStringList{"07-03-2020", "14:07:09", "manual", "Olga", "", "7.25", "", "OK"}));
}

void tst_olderjournal::xml_dates_follow_option()
{
    set_option("report_date_format", QStringLiteral("yyyy/MM/dd"));
    std::unique_ptr<q_account> a(make_account(1, QStringLiteral("A"), QStringLiteral("B")));
    std::unique_ptr<q_measurement> m(make_measurement(1, 1, t1));
    const xml_content c = read_xml(exports::report_xml({a.get()}, {m.get()}));
    QCOMPARE(c.error, QString());
    // Index 4 is the timeframe cell and index 15 the first data date; both follow the option.
    QCOMPARE(c.cells[0].at(4), QStringLiteral("2020/03/05 - 2020/03/05"));
    QCOMPARE(c.cells[0].at(15), QStringLiteral("2020/03/05"));
    const QString doc = exports::report_doc({a.get()}, {m.get()});
    // The RTF writer reads the same date option.
    QVERIFY(doc.contains(rtf("2020/03/05")));
}

QTEST_MAIN(tst_olderjournal)
#include "tst_olderjournal.moc"
