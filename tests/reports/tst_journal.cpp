/*
 * Tests the measurement journal: exports::report_html2 turns accounts and measurements into HTML,
 * and save_pdf renders it to a file. Checks read the result back either by reducing the markup to
 * a string of page-structure letters and data cells, or by running external PDF tools on the
 * written file. journal_input owns the records a slot passes in and deletes them when the slot
 * ends. One report environment and one temporary folder serve all slots, and init clears the four
 * date and time format options before each slot. main also has a render mode, used by the DPI
 * test, in which the executable renders one file and exits.
 */
#include "reportfixture.h"

#include "model/model_exception.h"
#include "reports/exports.h"
#include "support/filesizelimit.h"
#include "support/urlrecorder.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Owns the objects a test hands to the writers.
struct journal_input
{
    QList<q_account*> accounts;
    QList<q_measurement*> measurements;
    // The writers take raw pointers; deleting them here ties their lifetime to the slot that built
    // this input.
    ~journal_input()
    {
        qDeleteAll(accounts);
        qDeleteAll(measurements);
    }
    // The account is appended before it is returned, so the caller's pointer stays owned by the
    // input.
    q_account* account(int id, const QString& forename = QStringLiteral("Anna"),
                       const QString& surname = QStringLiteral("Meier"))
    {
        accounts << make_account(id, forename, surname);
        return accounts.last();
    }
    // n measurements of the account, one hour apart from 2020-03-05 10:00 UTC
    void rows(int account_id, int n)
    {
        // Ids continue from the list size, so repeated calls for different accounts still give
        // unique ids 1, 2, 3 and so on; each row is 3600 s after the previous.
        for (int i = 0; i < n; ++i)
            measurements << make_measurement(measurements.size() + 1, account_id, 1583402400 + 3600 * i);
    }
};

// The page structure of the journal: L logo, H column header, | page break,
// e/f data rows in "#e0e0e0"/"#f0f0f0", B an account block's heading.
QString structure(const QString& html)
{
    // One pattern finds all tokens in document order, and the capture holds a row's colour.
    // '#b7b7b7' marks a header row, and any other unknown colour becomes '?', so the comparison
    // fails visibly.
    static const QRegularExpression token(QStringLiteral(
        "mydata://logo\\.png|<tr bgcolor=\"(#......)\">|page-break-after:always|<h1>"));
    QString out;
    auto it = token.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString t = m.captured(0);
        // The logo and page tokens have no capture, so they are tested before the colour branches.
        if (t.startsWith(QLatin1String("mydata")))
            out += QLatin1Char('L');
        else if (t == QLatin1String("<h1>"))
            out += QLatin1Char('B');
        else if (t.startsWith(QLatin1String("page")))
            out += QLatin1Char('|');
        else if (m.captured(1) == QLatin1String("#b7b7b7"))
            out += QLatin1Char('H');
        else if (m.captured(1) == QLatin1String("#e0e0e0"))
            out += QLatin1Char('e');
        else if (m.captured(1) == QLatin1String("#f0f0f0"))
            out += QLatin1Char('f');
        else
            out += QLatin1Char('?');
    }
    return out;
}

// n alternating rows starting with the given colour
QString stripes(int n, QChar first)
{
    // Example: stripes(3, 'e') gives 'efe', and stripes(41, 'f') ends on 'f'.
    QString out;
    QChar c = first;
    for (int i = 0; i < n; ++i) {
        out += c;
        c = c == QLatin1Char('e') ? QLatin1Char('f') : QLatin1Char('e');
    }
    return out;
}

// The text cells of the data rows, row by row.
QList<QStringList> data_cells(const QString& html)
{
    QList<QStringList> rows;
    // Non-greedy captures keep each match inside one row and one cell. Header rows are left out by
    // their colour, and only cells wrapped in a size-2 font count.
    static const QRegularExpression row(QStringLiteral("<tr bgcolor=\"#(?:e0e0e0|f0f0f0)\">(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*><font size=\"2\">(.*?)</font></td>"));
    auto r = row.globalMatch(html);
    while (r.hasNext()) {
        QStringList cells;
        auto c = cell.globalMatch(r.next().captured(1));
        while (c.hasNext())
            cells << c.next().captured(1);
        rows << cells;
    }
    return rows;
}

// Gives -1 when the tool's output has no Pages line, so a comparison against a real page count
// fails.
int pdf_pages(const QString& path)
{
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A missing or unreadable file yields an empty array, which no comparison in these tests expects.
QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_journal : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and released in cleanupTestCase; every slot runs while it exists.
    std::unique_ptr<reportenv> m_env;
    QTemporaryDir m_dir;

    // QVERIFY in a helper returns only from the helper, so the calling slot continues after a
    // failed set, with the failure still recorded.
    void set_option(const char* key, const QString& value)
    {
        QVERIFY(UDB()->set_option(QString::fromLatin1(key), value));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(install_english());
        QVERIFY(m_dir.isValid());
        m_env.reset(new reportenv());
        QVERIFY(m_env->ready());
    }
    void cleanupTestCase() { m_env.reset(); }
    // Blanks every format before each slot, so the formats set by formats_follow_options and
    // preview_and_open never reach a later slot.
    void init()
    {
        for (const char* key : {"report_datetime_format", "report_date_format", "report_time_format",
                                "report_date_format_filename"})
            set_option(key, QString());
    }

    void pages_data();
    void pages();
    void cells_data();
    void cells();
    void empty_journal();
    void time_frame();
    void formats_follow_options();

    void pdf_page_and_text();
    void pdf_page_image();
    void pdf_page_counts();
    void pdf_failures_keep_old_file_data();
    void pdf_failures_keep_old_file();
    void pdf_cut_at_nul();
    void control_characters_in_records_data();
    void control_characters_in_records();
    void pdf_layout_independent_of_screen_data();
    void pdf_layout_independent_of_screen();
    void logo_scaling();
    void preview_and_open();
    void open_pdf_url_data();
    void open_pdf_url();
    void raw_text();
};

// A first page holds 34 rows after logo, heading and header, and each later page 41 rows after
// logo and header; 76 rows thus split 34 + 41 + 1. Each block's stripes start with 'e', each
// continued page's with 'f'. A second account's block opens a new page. Accounts with no
// measurements add nothing, and if none has any the body is empty.
void tst_journal::pages_data()
{
    QTest::addColumn<QList<int>>("listed");       // account ids in the account list
    QTest::addColumn<QList<int>>("rows_of");      // measurements per account id 1, 2, 3, 4
    QTest::addColumn<QString>("expected");

    const QString block = QStringLiteral("LBH");
    QTest::newRow("one row") << QList<int>{1} << QList<int>{1, 0, 0, 0} << block + "e";
    QTest::newRow("34 rows fit the first page")
        << QList<int>{1} << QList<int>{34, 0, 0, 0} << block + stripes(34, 'e');
    QTest::newRow("the 35th row opens a page")
        << QList<int>{1} << QList<int>{35, 0, 0, 0} << block + stripes(34, 'e') + "|LH" + "f";
    QTest::newRow("later pages hold 41 rows")
        << QList<int>{1} << QList<int>{76, 0, 0, 0}
        << block + stripes(34, 'e') + "|LH" + stripes(41, 'f') + "|LH" + "f";
    QTest::newRow("two blocks, an empty account between adds nothing")
        << QList<int>{1, 2, 3} << QList<int>{2, 0, 1, 0} << block + "ef" + "|" + block + "e";
    QTest::newRow("accounts not listed are absent")
        << QList<int>{2} << QList<int>{3, 1, 0, 5} << block + "e";
    QTest::newRow("listed accounts without measurements") << QList<int>{3, 4} << QList<int>{2, 2, 0, 0} << "";
}

// Rows are made for ids 1 to 4 whether listed or not, so measurements of unlisted accounts reach
// the writer and must be filtered out there.
void tst_journal::pages()
{
    QFETCH(QList<int>, listed);
    QFETCH(QList<int>, rows_of);
    QFETCH(QString, expected);
    journal_input in;
    for (int id : listed)
        in.account(id);
    for (int i = 0; i < rows_of.size(); ++i)
        in.rows(i + 1, rows_of[i]);
    const QString html = exports::report_html2(in.accounts, in.measurements);
    QCOMPARE(structure(html), expected);
    QVERIFY(html.startsWith(QLatin1String("<html><head><title>Measurement-Journal</title></head><body>")));
    QVERIFY(html.endsWith(QLatin1String("</body></html>")));
    // every opened table is closed
    QCOMPARE(html.count(QLatin1String("<table")), html.count(QLatin1String("</table>")));
}

// Compares cells 2 to 6 of the single row, since the first two hold date and time. An unknown
// scenario leaves the method cell empty, and an unknown parameter or a parameter whose unit is
// missing drops the unit. 2e10 reads 'Overrange' while its status stays 'Too High!', and markup in
// serial or operator is escaped as text.
void tst_journal::cells_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("expected"); // serial, operator, method, result, status

    QTest::newRow("manual")
        << "manual" << 12 << 1 << 7.2 << "Olga" << QStringList{"manual", "Olga", "chlorine (free)", "7.20 mg/l", "OK"};
    QTest::newRow("empty serial")
        << "" << 12 << 1 << 7.9 << "Olga" << QStringList{"error", "Olga", "chlorine (free)", "7.90 mg/l", "Too High!"};
    QTest::newRow("long serial")
        << "ABCD-EFGH-IJKL-MNOP-QRST-UVWXYZ01" << 12 << 1 << 2e10 << "Olga"
        << QStringList{"WXYZ01", "Olga", "chlorine (free)", "Overrange", "Too High!"};
    QTest::newRow("unknown method: empty cell")
        << "manual" << 999 << 1 << 7.2 << "Olga" << QStringList{"manual", "Olga", "", "7.20 mg/l", "OK"};
    QTest::newRow("unknown parameter: no unit")
        << "manual" << 12 << 999 << 7.2 << "Olga" << QStringList{"manual", "Olga", "chlorine (free)", "7.20", "OK"};
    QTest::newRow("parameter of a missing unit")
        << "manual" << 10 << 3 << 7.2 << "Olga" << QStringList{"manual", "Olga", "pH", "7.20", "OK"};
    QTest::newRow("markup in the operator is text")
        << "<b>x</b>" << 12 << 1 << 7.2 << "<img src=\"http://example.invalid/a.png\">"
        << QStringList{"&lt;b&gt;x&lt;/b&gt;", "&lt;img src=&quot;http://example.invalid/a.png&quot;&gt;",
                       "chlorine (free)", "7.20 mg/l", "OK"};
}

void tst_journal::cells()
{
    QFETCH(QString, serial);
    QFETCH(int, scenario);
    QFETCH(int, parameter);
    QFETCH(double, value);
    QFETCH(QString, op);
    QFETCH(QStringList, expected);
    journal_input in;
    in.account(1);
    in.measurements << make_measurement(1, 1, 1583402400, value, scenario, parameter);
    in.measurements[0]->set_device_serial(serial);
    in.measurements[0]->set_operator_name(op);
    const QList<QStringList> rows = data_cells(exports::report_html2(in.accounts, in.measurements));
    QCOMPARE(rows.size(), 1);
    // Exactly 7 cells shows that the escaped markup neither added nor split cells.
    QCOMPARE(rows[0].size(), 7);
    QCOMPARE(rows[0].mid(2), expected);
}

// Passing no input at all, and passing an account whose only measurements belong to another id,
// both give the bare page with an empty body.
void tst_journal::empty_journal()
{
    const QString empty =
        QStringLiteral("<html><head><title>Measurement-Journal</title></head><body></body></html>");
    QCOMPARE(exports::report_html2({}, {}), empty);
    journal_input in;
    in.account(1);
    in.rows(2, 3);
    QCOMPARE(exports::report_html2(in.accounts, in.measurements), empty);
}

void tst_journal::time_frame()
{
    journal_input in;
    in.account(1, QStringLiteral("Jo & <Co>"), QStringLiteral("Smith"));
    in.account(2);
    // account 1: one measurement; account 2: one far in the future and one in 2001
    in.measurements << make_measurement(1, 1, QDateTime(QDate(2020, 3, 5), QTime(12, 0)).toSecsSinceEpoch());
    // Twelve years ahead passes the ten-year bound noted below, yet the end of account 2's range
    // still shows this date.
    const QDateTime future = QDateTime::currentDateTime().addYears(12);
    in.measurements << make_measurement(2, 2, future.toSecsSinceEpoch());
    in.measurements << make_measurement(3, 2, QDateTime(QDate(2001, 7, 1), QTime(8, 0)).toSecsSinceEpoch());
    const QString html = exports::report_html2(in.accounts, in.measurements);
    // The single measurement of account 1 gives a range whose start and end are the same day, and
    // the account's name is escaped in its heading.
    QVERIFY(html.contains(QLatin1String("05.03.2020 - 05.03.2020")));
    QVERIFY(html.contains(QLatin1String("Jo &amp; &lt;Co&gt; Smith")));
    // the beginning never moves past now + 10 years; the end follows the latest
    QVERIFY(html.contains(QStringLiteral("01.07.2001 - ") + future.toString(QStringLiteral("dd.MM.yyyy"))));
    // The report's own date is today's, in the default format.
    QVERIFY(html.contains(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy"))));
}

// Each option drives its own place. The date format shapes the date cell and the time frame, the
// time format the time cell, and the datetime format the report's date line.
void tst_journal::formats_follow_options()
{
    set_option("report_datetime_format", QStringLiteral("'report' yyyy"));
    set_option("report_date_format", QStringLiteral("yyyy/MM/dd"));
    set_option("report_time_format", QStringLiteral("HH 'h' mm"));
    journal_input in;
    in.account(1);
    in.measurements << make_measurement(1, 1, QDateTime(QDate(2020, 3, 5), QTime(14, 7)).toSecsSinceEpoch());
    const QString html = exports::report_html2(in.accounts, in.measurements);
    const QList<QStringList> rows = data_cells(html);
    QCOMPARE(rows.value(0).mid(0, 2), (QStringList{"2020/03/05", "14 h 07"}));
    QVERIFY(html.contains(QLatin1String("2020/03/05 - 2020/03/05")));
    // Quoted text stays literal in a Qt format, so that line reads 'report ' followed by the
    // current year.
    QVERIFY(html.contains(QStringLiteral("report ") + QString::number(QDate::currentDate().year())));
}

// Markup and '&' in a name must appear in the PDF as literal characters, so the HTML escapes them
// and the renderer turns them back. Two accounts give two pages, as each block opens a page, on an
// A4 landscape sheet.
void tst_journal::pdf_page_and_text()
{
    journal_input in;
    in.account(1, QStringLiteral("<img src=\"x.png\">"), QStringLiteral("Gross & Co"));
    in.account(2, QStringLiteral("Berta"), QStringLiteral("Keller"));
    in.rows(1, 3);
    in.rows(2, 2);
    const QString path = m_dir.filePath(QStringLiteral("journal.pdf"));
    exports::save_pdf(exports::report_html2(in.accounts, in.measurements), path);

    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QLatin1String("842 x 595 pts (A4)")), qPrintable(info));
    QCOMPARE(pdf_pages(path), 2);
    const QString text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* s : {"Measurement-Journal", "Date of Report:", "Selected Timeframe:", "Account:", "Date",
                          "Time", "S/N", "Operator", "Parameter", "Result", "Status", "chlorine (free)",
                          "7.20 mg/l", "<img src=\"x.png\"> Gross & Co", "Berta Keller"})
        QVERIFY2(text.contains(QString::fromUtf8(s)), s);
}

// The rendered first page: the logo centred on the page, the rows striped.
void tst_journal::pdf_page_image()
{
    journal_input in;
    in.account(1);
    in.rows(1, 6);
    const QString path = m_dir.filePath(QStringLiteral("image.pdf"));
    exports::save_pdf(exports::report_html2(in.accounts, in.measurements), path);
    const QString prefix = m_dir.filePath(QStringLiteral("page"));
    int code = -1;
    // Renders the PDF at 60 dpi into a single PNG named after prefix, and the tool's exit code is
    // stored in code.
    run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                          QStringLiteral("-singlefile"), path, prefix},
             &code);
    QCOMPARE(code, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QVERIFY(page.width() > page.height()); // landscape

    // The logo (blue artwork on a transparent ground) lies inside the box of a
    // 450 px image centred in the printable area, at the top of the page.
    const double scale = page.width() / (842.0 * 96 / 72); // page pixels per document pixel
    // The document's left and right margins of 15 and 13 points converted to page pixels; the logo
    // box is centred in the space between them.
    const double left_margin = 15.0 * 96 / 72 * scale, right_margin = 13.0 * 96 / 72 * scale;
    const double logo_width = 450 * scale;
    const double box_left = left_margin + (page.width() - left_margin - right_margin - logo_width) / 2;
    int left = page.width(), right = -1, bottom = -1;
    bool light = false, dark = false;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Only the top third is searched. A pixel counts as logo when its blue exceeds its red
            // by more than 25, which leaves the grey stripes and black text out.
            if (y < page.height() / 3 && c.blue() > c.red() + 25) {
                left = qMin(left, x);
                right = qMax(right, x);
                bottom = qMax(bottom, y);
            }
            // Exact stripe greys in the image show both row colours were painted, not only present
            // in the markup.
            light = light || (c.red() == 0xf0 && c.green() == 0xf0 && c.blue() == 0xf0);
            dark = dark || (c.red() == 0xe0 && c.green() == 0xe0 && c.blue() == 0xe0);
        }
    }
    // The logo found must span more than half its box, so a stray blue pixel cannot pass the
    // bounds check; 3 px of slack absorbs rasterising.
    QVERIFY(right - left > logo_width / 2);
    QVERIFY2(left >= box_left - 3 && right <= box_left + logo_width + 3,
             qPrintable(QStringLiteral("%1..%2 outside %3..%4").arg(left).arg(right).arg(box_left).arg(box_left + logo_width)));
    QVERIFY(bottom < page.height() / 4);
    QVERIFY(light && dark);
}

void tst_journal::pdf_page_counts()
{
    // The Part's markup breaks pages by row count; the renderer also breaks
    // where the page is full. Logged for the record, bounded for the test.
    for (int n : {34, 35, 76}) {
        journal_input in;
        in.account(1);
        in.rows(1, n);
        const QString path = m_dir.filePath(QStringLiteral("rows%1.pdf").arg(n));
        exports::save_pdf(exports::report_html2(in.accounts, in.measurements), path);
        const int pages = pdf_pages(path);
        qInfo("%d rows: %d PDF pages", n, pages);
        // Breaks set by the markup: none for 34 rows, one for 35, two for 76. The bounds allow the
        // renderer at most one extra page for each page of the markup.
        const int breaks = n > 75 ? 2 : n > 34 ? 1 : 0;
        QVERIFY(pages >= breaks + 1);
        QVERIFY(pages <= 2 * (breaks + 1));
    }
}

// A save fails in three ways here: a missing folder, a folder at the target path, and a write cut
// short by a 3000-byte cap, where the target is the existing old file itself.
void tst_journal::pdf_failures_keep_old_file_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("folder does not exist") << "missing/journal.pdf" << qint64(0);
    QTest::newRow("target is a folder") << "folder" << qint64(0);
    QTest::newRow("short write") << "old.pdf" << qint64(3000);
}

void tst_journal::pdf_failures_keep_old_file()
{
    QFETCH(QString, target);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString old_path = dir.filePath(QStringLiteral("old.pdf"));
    QFile old(old_path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old report");
    old.close();

    journal_input in;
    in.account(1);
    in.rows(1, 40);
    const QString html = exports::report_html2(in.accounts, in.measurements);
    bool thrown = false;
    {
        // The cap object lives only in this block, so later writes in the slot are not limited; a
        // zero limit means no cap is made.
        std::unique_ptr<filesizelimit> cap(limit > 0 ? new filesizelimit(limit) : nullptr);
        QVERIFY(!cap || cap->isValid());
        try {
            exports::save_pdf(html, dir.filePath(target));
        } catch (const model_exception<me_report_write>& e) {
            thrown = true;
            // the user reads which file failed and the system's reason
            const QString lead = QStringLiteral("The file ") + dir.filePath(target) + QStringLiteral(" could not be written: ");
            QVERIFY2(e.message().startsWith(lead) && e.message().size() > lead.size(), qPrintable(e.message()));
        }
    }
    // The failure must surface as me_report_write. The old file, which is itself the target in the
    // short-write row, must keep its bytes.
    QVERIFY(thrown);
    QCOMPARE(read_file(old_path), QByteArray("the old report"));
    // nothing half-written stays behind
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"old.pdf"});
}

// A NUL in the HTML ends what gets rendered: the text before it appears in the PDF, and the text
// after it does not.
void tst_journal::pdf_cut_at_nul()
{
    const QString path = m_dir.filePath(QStringLiteral("nul.pdf"));
    QString html = QStringLiteral("<html><body><p>VISIBLE</p>");
    html += QChar(0);
    html += QStringLiteral("<p>HIDDEN</p></body></html>");
    exports::save_pdf(html, path);
    const QString text = run_tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(text.contains(QLatin1String("VISIBLE")));
    QVERIFY(!text.contains(QLatin1String("HIDDEN")));
}

// A NUL in an operator is dropped and its neighbours join. A NUL inside a surname still gives
// 'Anna Meier'. Other controls, among them 0x1b, 0x7f and 0x85, are removed as well.
void tst_journal::control_characters_in_records_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Returns a, then one control character, then b; nesting it in the last row puts four controls
    // in one string.
    const auto with = [](const char* a, ushort control, const QString& b) {
        return QString::fromLatin1(a) + QChar(control) + b;
    };
    QTest::newRow("NUL in an operator") << "operator" << with("Nul", 0, "Byte") << "NulByte";
    QTest::newRow("NUL in a surname") << "surname" << with("Mei", 0, "er") << "Anna Meier";
    QTest::newRow("other controls") << "operator" << with("a", 0x01, with("b", 0x1b, with("c", 0x7f, with("d", 0x85, "e"))))
                                    << "abcde";
}

// Control characters in record texts are dropped before they reach the markup:
// every row arrives in the PDF.
void tst_journal::control_characters_in_records()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    journal_input in;
    in.account(1, QStringLiteral("Anna"), field == QLatin1String("surname") ? text : QStringLiteral("Meier"));
    in.rows(1, 6);
    if (field == QLatin1String("operator"))
        in.measurements[1]->set_operator_name(text);
    const QString path = m_dir.filePath(QStringLiteral("controls.pdf"));
    exports::save_pdf(exports::report_html2(in.accounts, in.measurements), path);
    const QString pdf_text = run_tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Each row prints one hh:mm:ss time, so six matches mean no row was lost, as pdf_cut_at_nul
    // shows a NUL in the markup would cause.
    QCOMPARE(pdf_text.count(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"))), 6);
    QVERIFY2(pdf_text.contains(shown), qPrintable(pdf_text));
}

void tst_journal::pdf_layout_independent_of_screen_data()
{
    QTest::addColumn<QString>("attributes"); // "app": the application's DPI attributes; "none"
    QTest::addColumn<QByteArray>("font_dpi"); // QT_FONT_DPI of the offscreen screen, or empty
    QTest::newRow("application, offscreen") << "app" << QByteArray();
    QTest::newRow("application, 144 dpi") << "app" << QByteArray("144");
    QTest::newRow("plain, offscreen") << "none" << QByteArray();
    QTest::newRow("plain, 144 dpi") << "none" << QByteArray("144");
}

// The journal is laid out on the PDF writer's metrics: on any screen one
// account's 76 rows fill three pages of 34, 41 and 1 rows, each headed. The
// renderer runs in a child process, since a test pins 96 dpi.
void tst_journal::pdf_layout_independent_of_screen()
{
    QFETCH(QString, attributes);
    QFETCH(QByteArray, font_dpi);
    journal_input in;
    in.account(1);
    in.rows(1, 76);
    const QString html_path = m_dir.filePath(QStringLiteral("dpi.html"));
    const QString pdf_path = m_dir.filePath(QStringLiteral("dpi.pdf"));
    {
        QFile f(html_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(exports::report_html2(in.accounts, in.measurements).toUtf8());
    }
    // Removing any earlier PDF keeps a stale file from passing the page checks if the child writes
    // nothing.
    QFile::remove(pdf_path);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The inherited QT_FONT_DPI is removed so that only the row's value, if any, reaches the
    // child.
    env.remove(QStringLiteral("QT_FONT_DPI"));
    if (!font_dpi.isEmpty())
        env.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(font_dpi));
    child.setProcessEnvironment(env);
    // Four arguments give argc 5, which is what main needs to enter the render mode.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--render"), attributes, html_path, pdf_path});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // the screen the child saw, so that the row is what it claims to be (the
    // application's scaling rounds the ratio, so only the plain rows tell)
    const QString seen = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    if (!font_dpi.isEmpty() && attributes == QLatin1String("none"))
        QCOMPARE(seen, QString::fromLatin1(font_dpi));

    QCOMPARE(pdf_pages(pdf_path), 3);
    const int rows_per_page[] = {34, 41, 1};
    for (int page = 1; page <= 3; ++page) {
        const QString text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                                    QStringLiteral("-l"), QString::number(page),
                                                                    pdf_path, QStringLiteral("-")});
        // Counting one hh:mm:ss time per data row gives each page's rows, and the S/N and Status
        // headers show each page is headed.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"))), rows_per_page[page - 1]);
        QVERIFY(text.contains(QLatin1String("S/N")) && text.contains(QLatin1String("Status")));
    }
}

// A 300×68 image is scaled to 450 wide with its aspect ratio kept, so its height becomes 68 × 450
// / 300 = 102. An image already 450×102 comes back unchanged, shown by its cache key, and a null
// image stays null.
void tst_journal::logo_scaling()
{
    QImage narrow(300, 68, QImage::Format_RGB32);
    narrow.fill(Qt::blue);
    const QImage scaled = exports::report_logo(narrow);
    QCOMPARE(scaled.size(), QSize(450, 102));
    QImage exact(450, 102, QImage::Format_RGB32);
    exact.fill(Qt::red);
    QCOMPARE(exports::report_logo(exact).cacheKey(), exact.cacheKey());
    QVERIFY(exports::report_logo(QImage()).isNull());
    // the embedded logo is drawn at 450 px
    QCOMPARE(exports::report_logo(QImage(QStringLiteral(":/images/logo_report2.png"))).width(), 450);
}

// TMPDIR points the temporary folder at a private directory for the two previews, and the recorder
// holds the URLs that would be opened. The first preview uses the default name pattern. The second
// uses the option with its '/' separators dropped, giving report_ plus yyyyMMdd.
void tst_journal::preview_and_open()
{
    QTemporaryDir tmp;
    const QByteArray old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    urlrecorder recorder;

    exports::preview_pdf(QStringLiteral("<p>preview</p>"));
    // a format holding separators names a file in the folder, not below it
    set_option("report_date_format_filename", QStringLiteral("yyyy/MM/dd"));
    exports::preview_pdf(QStringLiteral("<p>preview</p>"));

    // TMPDIR is restored before any comparison, so a failed check does not leave it redirected.
    qputenv("TMPDIR", old_tmpdir);

    const QStringList files = QDir(tmp.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY2(QRegularExpression(QStringLiteral("^report_\\d\\d-\\d\\d-\\d{4}_\\d\\d-\\d\\d-\\d\\d\\.pdf$"))
                 .match(files[0]).hasMatch(), qPrintable(files[0]));
    QCOMPARE(files[1], QStringLiteral("report_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                           + QStringLiteral(".pdf"));
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.urls()[0].toLocalFile(), tmp.filePath(files[0]));
    QCOMPARE(recorder.urls()[1].toLocalFile(), tmp.filePath(files[1]));
}

// Blank, '#', '?' and backslash in a path must be percent-encoded in the URL, and the URL must
// still map back to the same local path.
void tst_journal::open_pdf_url_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    QTest::newRow("blank and hash") << "/home/u/a b#1.pdf" << "file:///home/u/a%20b%231.pdf";
    QTest::newRow("question mark") << "/tmp/what?.pdf" << "file:///tmp/what%3F.pdf";
    QTest::newRow("backslash is a name character") << "/tmp/a\\b.pdf" << "file:///tmp/a%5Cb.pdf";
}

void tst_journal::open_pdf_url()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    urlrecorder recorder;
    exports::open_pdf(path);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.urls()[0].toString(QUrl::FullyEncoded), url);
    QCOMPARE(recorder.urls()[0].toLocalFile(), path);
}

// Text is written as UTF-8 and replaces the file's contents. A missing folder and a write cut
// short by a 1000-byte cap both throw me_report_write, and the capped failure leaves the earlier
// 'short' contents in place.
void tst_journal::raw_text()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    exports::save_raw_text(QString::fromUtf8("Grüße\nline 2"), path);
    QCOMPARE(read_file(path), QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nline 2"));
    exports::save_raw_text(QStringLiteral("short"), path); // overwritten, not appended
    QCOMPARE(read_file(path), QByteArray("short"));
    QCOMPARE(exports::dump_csv(), QString(""));

    try {
        exports::save_raw_text(QStringLiteral("x"), dir.filePath(QStringLiteral("missing/out.txt")));
        QFAIL("no exception for a missing folder");
    } catch (const model_exception<me_report_write>& e) {
        QVERIFY(!e.message().isEmpty());
    }
    {
        filesizelimit cap(1000);
        QVERIFY(cap.isValid());
        try {
            exports::save_raw_text(QString(5000, QLatin1Char('x')), path);
            QFAIL("no exception for a short write");
        } catch (const model_exception<me_report_write>& e) {
            QVERIFY(!e.message().isEmpty());
        }
    }
    QCOMPARE(read_file(path), QByteArray("short"));
}

namespace {

// The child of pdf_layout_independent_of_screen: renders the HTML file into
// the PDF file, with the application's DPI attributes or none, and prints the
// screen's dots per inch.
int render_child(const QByteArray& attributes, const QString& html_path, const QString& pdf_path, int argc,
                 char** argv)
{
    // These attributes only take effect when set before the QApplication is built, so they come
    // first.
    if (attributes == "app") {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    }
    QApplication app(argc, argv);
    QFile in(html_path);
    // Exit code 2 marks an unreadable HTML file; the parent accepts only 0.
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    exports::save_pdf(QString::fromUtf8(in.readAll()), pdf_path);
    // with high-DPI scaling the screen's dots per inch show as 96 times a ratio
    const QScreen* screen = QGuiApplication::primaryScreen();
    QTextStream(stdout) << qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Render mode passes argc 1, so the child's QApplication sees only the program name and none
    // of the paths.
    if (argc == 5 && qstrcmp(argv[1], "--render") == 0)
        return render_child(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), 1, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_journal test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_journal.moc"
