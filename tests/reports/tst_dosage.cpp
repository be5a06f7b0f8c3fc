/*
 * Tests the dosage-recommendation HTML from exports::dsr_html and the calibration certificate from
 * exports::calibCert. Both are checked as strings with regular expressions, and as PDFs written by
 * exports::save_pdf and read back with the pdftotext, pdfinfo and pdftoppm tools. initTestCase
 * builds one reportenv for all tests, with account 1 at volume 50 and account 2 at volume
 * 1234567.8. Measurements built with make_measurement take their pool volume from their account.
 * Since every test shares that user database, a test that changes an option sets it back
 * afterwards.
 */
#include "reportfixture.h"

#include "reports/exports.h"
#include "userdb/d_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const double inf = std::numeric_limits<double>::infinity();

// The amount cells of the product blocks, in order.
QStringList amount_cells(const QString& html)
{
    // Captures one amount cell per product block. The lazy match stops at the first closing font
    // tag, so neighbouring cells stay separate.
    static const QRegularExpression cell(
        QStringLiteral("Amount:</font></td><td><font size=\"3\">(.*?)</font></td>"));
    QStringList out;
    auto it = cell.globalMatch(html);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// L logo (page header), P product block, | page break, N legal notice
QString structure(const QString& html)
{
    // Each match becomes one letter in document order, so a string such as "LPPN" describes the
    // page sequence without comparing the full HTML.
    static const QRegularExpression token(QStringLiteral(
        "mydata://logo\\.png|Chemical Name:|page-break-after:always|Legal Notice"));
    QString out;
    auto it = token.globalMatch(html);
    while (it.hasNext()) {
        const QString t = it.next().captured(0);
        out += t.startsWith(QLatin1String("mydata")) ? QLatin1Char('L')
               : t.startsWith(QLatin1String("Chemical")) ? QLatin1Char('P')
               : t.startsWith(QLatin1String("page")) ? QLatin1Char('|')
                                                     : QLatin1Char('N');
    }
    return out;
}

// A catalogue whose certificate sentence does not name a device.
class plain_catalogue : public QTranslator
{
public:
    // Reports a non-empty catalogue because no file is loaded, yet it still answers translations.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (qstrcmp(source, "desktop_report_calib_text_brivola") == 0)
            return QStringLiteral("Das Gerät wurde kalibriert.");
        // Returning a null string lets lookup fall through to the other installed catalogues or to
        // the source text.
        return QString();
    }
};

QImage render_first_page(const QString& pdf, const QString& prefix)
{
    // Renders at 60 dpi. With -singlefile the tool writes exactly prefix.png, which is then
    // loaded. If the tool fails, the returned image is null.
    run_tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
              pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// bounding box of the pixels that match
QRect pixels_where(const QImage& img, const std::function<bool(const QColor&)>& match)
{
    // The bounds start inverted, so the first match sets all four edges. When nothing matches, r
    // stays -1 and an empty QRect is returned.
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (match(img.pixelColor(x, y))) {
                l = qMin(l, x);
                t = qMin(t, y);
                r = qMax(r, x);
                b = qMax(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

} // namespace

class tst_dosage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<reportenv> m_env;
    QTemporaryDir m_dir;

    // Builds a user-database account and sets its pool volume through the generic setter. That
    // volume scales every dosage amount.
    static d_account* account(int id, double volume)
    {
        d_account* a = udbrecords::account(id, 1, QStringLiteral("Anna"), QStringLiteral("Meier"));
        a->set(QStringLiteral("volume"), volume);
        return a;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        udbcontainer content;
        content.mdl_accounts << account(1, 50.0) << account(2, 1234567.8);
        // reportenv writes this content to the user database during construction, so the local
        // container only needs to live until this line.
        m_env.reset(new reportenv({}, &content));
        QVERIFY(m_env->ready());
    }
    void cleanupTestCase() { m_env.reset(); }

    void amounts_data();
    void amounts();
    void page_layout_data();
    void page_layout();
    void header_texts();
    void missing_records();
    void rendered();

    void certificate();
    void certificate_date_and_catalogue();
    void certificate_rendered();
};

void tst_dosage::amounts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("change");
    QTest::addColumn<double>("change_amount");
    QTest::addColumn<int>("change_unit");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("expected");

    // measured 7.8 in 50 m³
    const QString grams = QStringLiteral("1500000000.00 µg<br>1500000.00 mg<br>1500.00 g<br>1.50 kg<br>");
    // Trace with unit 2 (grams): the measured 7.8 minus the target 7.2 is 0.6, and 0.6 / 0.2 gives
    // 3 doses. 3 × 100 g per 10 m³ reference volume is 300 g, and scaling to the 50 m³ pool gives
    // 1500 g. The other lines show the same amount in µg, mg and kg.
    QTest::newRow("worked example, m³") << 2 << 100.0 << 0.2 << 10.0 << 1 << 7.2 << grams;
    // A reference volume of 10000 in change unit 0 gives the same result as 10 in change unit 1,
    // so both describe the same 10 m³.
    QTest::newRow("worked example, litres") << 2 << 100.0 << 0.2 << 10000.0 << 0 << 7.2 << grams;
    // The distance from the target counts in both directions: |7.8 − 8.4| is also 0.6.
    QTest::newRow("raising to a higher target") << 2 << 100.0 << 0.2 << 10.0 << 1 << 8.4 << grams;
    // A zero difference gives zero on every line.
    QTest::newRow("target equals value")
        << 2 << 100.0 << 0.2 << 10.0 << 1 << 7.8 << "0.00 µg<br>0.00 mg<br>0.00 g<br>0.00 kg<br>";
    QTest::newRow("mg") << 1 << 100.0 << 0.2 << 10.0 << 1 << 7.2
                        << "1500000.00 µg<br>1500.00 mg<br>1.50 g<br>0.00 kg<br>";
    QTest::newRow("µg") << 0 << 100.0 << 0.2 << 10.0 << 1 << 7.2
                        << "1500.00 µg<br>1.50 mg<br>0.00 g<br>0.00 kg<br>";
    // Trace: 0.6 / 0.25 = 2.4 doses, × 1 kg, × 50/10 = 12 kg. As µg this is 1.2e10, which prints
    // as Overrange while the larger units still print.
    QTest::newRow("12 kg: over range on the µg line only")
        << 3 << 1.0 << 0.25 << 10.0 << 1 << 7.2 << "Overrange<br>12000000.00 mg<br>12000.00 g<br>12.00 kg<br>";
    QTest::newRow("ml") << 5 << 100.0 << 0.2 << 10.0 << 1 << 7.2 << "1500000.00 µl<br>1500.00 ml<br>1.50 l<br>";
    QTest::newRow("l") << 6 << 100.0 << 0.2 << 10.0 << 1 << 7.2
                       << "1500000000.00 µl<br>1500000.00 ml<br>1500.00 l<br>";
    QTest::newRow("µl") << 4 << 100.0 << 0.2 << 10.0 << 1 << 7.2 << "1500.00 µl<br>1.50 ml<br>0.00 l<br>";
    // Pieces get a single line without a trailing break. An unknown unit id gives an empty cell.
    QTest::newRow("pieces: one line") << 7 << 100.0 << 0.2 << 10.0 << 1 << 7.2 << "1500.00 pcs";
    QTest::newRow("unknown unit: empty") << 9 << 100.0 << 0.2 << 10.0 << 1 << 7.2 << "";
    // A zero reference volume with a non-zero difference gives Overrange on every line.
    QTest::newRow("reference volume 0: over range")
        << 2 << 100.0 << 0.2 << 0.0 << 1 << 7.2 << "Overrange<br>Overrange<br>Overrange<br>Overrange<br>";
    // A zero difference over a zero reference volume gives "error" instead.
    QTest::newRow("reference volume 0, no change: error")
        << 2 << 100.0 << 0.2 << 0.0 << 1 << 7.8 << "error<br>error<br>error<br>error<br>";
}

void tst_dosage::amounts()
{
    QFETCH(int, unit);
    QFETCH(double, amount);
    QFETCH(double, change);
    QFETCH(double, change_amount);
    QFETCH(int, change_unit);
    QFETCH(double, target);
    QFETCH(QString, expected);
    std::unique_ptr<q_measurement> m(make_measurement(1, 1, 1583402400, 7.8));
    std::unique_ptr<q_wtp> p(make_product(QStringLiteral("pH minus"), unit, amount, change, change_amount,
                                          change_unit));
    // Exactly one product block means exactly one amount cell.
    QCOMPARE(amount_cells(exports::dsr_html(m.get(), {p.get()}, target)), QStringList{expected});
}

void tst_dosage::page_layout_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none: head, notice, end") << 0 << "N";
    QTest::newRow("one") << 1 << "LPN";
    // Ten products fill the first page. The notice then starts after a page break. An eleventh
    // product goes on a second page with its own header.
    QTest::newRow("ten: one header, break before the notice") << 10 << "LPPPPPPPPPP|N";
    QTest::newRow("eleven: a second header") << 11 << "LPPPPPPPPPP|LPN";
}

void tst_dosage::page_layout()
{
    QFETCH(int, products);
    QFETCH(QString, expected);
    std::unique_ptr<q_measurement> m(make_measurement(1, 1, 1583402400, 7.8));
    QList<q_wtp*> list;
    for (int i = 0; i < products; ++i)
        list << make_product(QStringLiteral("P%1").arg(i), 2, 100, 0.2, 10, 1);
    const QString html = exports::dsr_html(m.get(), list, 7.2);
    // The products are freed once the HTML is built, because the report is a plain string.
    qDeleteAll(list);
    QCOMPARE(structure(html), expected);
    QVERIFY(html.startsWith(QLatin1String("<html><head><title>Dosage Recommendation</title></head><body>")));
    QVERIFY(html.endsWith(QLatin1String("</body></html>")));
    // every block ends with a rule
    QCOMPARE(html.count(QLatin1String("</table><hr>")), products);
    // With no products, the report holds no table at all.
    if (products == 0)
        QVERIFY(!html.contains(QLatin1String("<table")));
}

void tst_dosage::header_texts()
{
    std::unique_ptr<q_measurement> m(make_measurement(1, 2, QDateTime(QDate(2020, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch(), 7.8));
    m->set_device_serial(QStringLiteral("<serial>"));
    std::unique_ptr<q_wtp> p(make_product(QStringLiteral("<b>Chlor & Co</b>"), 2, 100, 0.2, 10, 1));
    const QString html = exports::dsr_html(m.get(), {p.get()}, 7.2);
    // Account 2's volume of 1234567.8 is printed with six significant digits.
    QVERIFY(html.contains(QString::fromUtf8("1.23457e+06 m³")));
    QVERIFY(html.contains(QLatin1String("Anna Meier")));
    QVERIFY(html.contains(QLatin1String("chlorine (free) / Chlorine free")));
    // date and time with this report's defaults
    for (const char* cell : {"05-03-2020", "14:07:09", "&lt;serial&gt;", "Olga", "7.80 mg/l", "Too High!"})
        QVERIFY2(html.contains(QStringLiteral("<font size=\"1\">") + QString::fromUtf8(cell) + "</font>"), cell);
    QVERIFY(html.contains(QLatin1String("&lt;b&gt;Chlor &amp; Co&lt;/b&gt;")));
    QVERIFY(html.contains(QLatin1String("Target Value:</font></td><td><font size=\"3\">7.20 mg/l</font>")));
    // The issue date is today's date in dd.MM.yyyy form.
    QVERIFY(html.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

void tst_dosage::missing_records()
{
    // no such account, method or parameter: empty texts, volume 0
    std::unique_ptr<q_measurement> m(make_measurement(1, 99, 1583402400, 7.8, 999, 999));
    std::unique_ptr<q_wtp> p(make_product(QStringLiteral("x"), 2, 100, 0.2, 10, 1));
    const QString html = exports::dsr_html(m.get(), {p.get()}, 7.2);
    QVERIFY(html.contains(QString::fromUtf8("<font size=\"4\">0 m³</font>")));
    QVERIFY(html.contains(QLatin1String("<font size=\"4\"> / </font>")));
    QCOMPARE(amount_cells(html), QStringList{"0.00 µg<br>0.00 mg<br>0.00 g<br>0.00 kg<br>"});
}

void tst_dosage::rendered()
{
    std::unique_ptr<q_measurement> m(make_measurement(1, 1, 1583402400, 7.8));
    QList<q_wtp*> list;
    for (int i = 0; i < 11; ++i)
        list << make_product(QStringLiteral("Product %1").arg(i), 2, 100, 0.2, 10, 1);
    const QString path = m_dir.filePath(QStringLiteral("dsr.pdf"));
    exports::save_pdf(exports::dsr_html(m.get(), list, 7.2), path);
    qDeleteAll(list);
    const QString text = run_tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* s : {"Dosage Recommendation", "Chemical Name:", "Product 10", "1500.00 g", "Legal Notice"})
        QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    // Eleven products must take more than one page, so pdfinfo must not report exactly one.
    QVERIFY(!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

void tst_dosage::certificate()
{
    const QString html = exports::calibCert(QStringLiteral("A1<B>"), QStringLiteral("1.2.3-4"),
                                            QStringLiteral("5.6.7.8"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString spacer = QStringLiteral("<p>&nbsp;</p>");
    const QStringList pieces{
        "<html><head><title>CALIBRATION CONFIRMATION</title></head><body>",
        "<div align=\"right\"><img src=\":/images/vexalogo.png\" width=\"286\" height=\"50\"></div>",
        "<hr>" + spacer,
        "<p align=\"center\" style=\"font-size:20pt\">CALIBRATION CONFIRMATION</p>",
        spacer + "<p style=\"font-size:13pt\">",
        "Vexamet",
        "</p>" + spacer,
        "<div style=\"margin-left:100px; margin-top:50px;\">",
        "<p style=\"font-size:12pt\">Serial Number: A1&lt;B&gt;</p>",
        "<p style=\"font-size:12pt\">Firmware: 1.2.3-4</p>",
        "<p style=\"font-size:12pt\">Database: 5.6.7.8</p>",
        "<p style=\"font-size:12pt\">Calibration was performed: " + today + "</p></div>",
        "<div style=\"margin-top:50px\"><img src=\":/images/wendrak-stamp.jpg\" width=\"227\" height=\"100\" "
        "style=\"float:right; padding-right: 100px;\"></div>",
        "</body></html>"};
    // Each piece is searched from the end of the previous one, so the pieces must appear in this
    // order. Text may lie between them.
    int pos = 0;
    for (const QString& piece : pieces) {
        const int at = html.indexOf(piece, pos);
        QVERIFY2(at >= pos, qPrintable(piece));
        pos = at + piece.size();
    }
    // The last piece must end the document exactly.
    QCOMPARE(pos, html.size());
    QVERIFY(!html.contains(QLatin1String("Brivola")));
}

void tst_dosage::certificate_date_and_catalogue()
{
    // The custom format yields the year, then " at ", then the hour.
    QVERIFY(UDB()->set_option(QStringLiteral("report_datetime_format"), QStringLiteral("yyyy 'at' HH")));
    QString html = exports::calibCert(QString(), QString(), QString());
    QVERIFY(html.contains(QStringLiteral("Calibration was performed: ") + QString::number(QDate::currentDate().year())
                          + QStringLiteral(" at ")));
    // Clears the option again, because the user database is shared with the other tests.
    QVERIFY(UDB()->set_option(QStringLiteral("report_datetime_format"), QString()));

    plain_catalogue catalogue;
    // The catalogue is installed only around this one call, so its German sentence replaces the
    // device line only here.
    QCoreApplication::installTranslator(&catalogue);
    html = exports::calibCert(QString(), QString(), QString());
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY(html.contains(QString::fromUtf8("<p style=\"font-size:13pt\">Das Gerät wurde kalibriert.</p>")));
}

void tst_dosage::certificate_rendered()
{
    const QString path = m_dir.filePath(QStringLiteral("cert.pdf"));
    exports::save_pdf(exports::calibCert(QStringLiteral("VX123456"), QStringLiteral("2.1.0-7"),
                                         QStringLiteral("1.4.2.0")),
                      path);
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    // The certificate must fit on exactly one page. pdfinfo's output is printed on failure.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = run_tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* s : {"CALIBRATION CONFIRMATION", "Serial Number: VX123456", "Firmware: 2.1.0-7",
                          "Database: 1.4.2.0", "Calibration was performed:"})
        QVERIFY2(text.contains(QString::fromUtf8(s)), s);

    const QImage page = render_first_page(path, m_dir.filePath(QStringLiteral("cert")));
    QVERIFY(!page.isNull());
    // the blue artwork in the top quarter is the logo, below the middle the stamp
    const auto blue = [](const QColor& c) { return c.blue() > c.red() + 25; };
    const QRect logo = pixels_where(page.copy(0, 0, page.width(), page.height() / 4), blue);
    // The stamp is searched in the lower half. Translating by half the height maps its box back to
    // page coordinates.
    QRect stamp = pixels_where(page.copy(0, page.height() / 2, page.width(), page.height() / 2), blue);
    stamp.translate(0, page.height() / 2);
    QVERIFY(logo.isValid() && stamp.isValid());
    QVERIFY(logo.left() > page.width() / 2);   // logo right
    QVERIFY(logo.bottom() < page.height() / 4); // at the top
    QVERIFY(stamp.left() > page.width() / 2);  // stamp right
    QVERIFY(stamp.top() > page.height() / 2);  // below the text
}

QTEST_MAIN(tst_dosage)
#include "tst_dosage.moc"
