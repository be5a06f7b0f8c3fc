/*
 * Checks the bundled resources and the translation tooling. Images are compared with a size table
 * in the source tree, the loading animation is decoded frame by frame, the click sound's WAV
 * header is parsed, the fonts are loaded, and the flags and manual flag strips are compared with
 * the flag set. Other tests scan src/ for qtTrId calls and their //% English text and compare them
 * with the compiled English, German and plural catalogues. The last group writes small sources or
 * catalogues into temporary folders, runs the render executable's id check, the Python check and
 * merge scripts and lrelease, and reads their exit codes and messages.
 */
#include "userdb/ucontroller.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

namespace {

// Both folders come from build-time macros, so these tests read the checkout itself, not only the
// compiled resources.
const QString sourceDir = QStringLiteral(TELLAMO_SOURCE_DIR);
const QString flagsDir = QStringLiteral(TELLAMO_FLAGS_DIR);

// One expected image: its resource file name and its size in pixels.
struct tableImage
{
    QString name;
    int width;
    int height;
};

// Every image the icon table names, with its edge.
QVector<tableImage> iconTable()
{
    QVector<tableImage> rows;
    // A missing table file gives an empty list, which images_data rejects.
    QFile f(sourceDir + QStringLiteral("/resources/images/icons.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QRegularExpression(QStringLiteral("\\s+")));
        QString name = parts.at(0);
        // Names without .png or .jpg get .png appended, so "home" becomes "home.png".
        if (!name.endsWith(QLatin1String(".png")) && !name.endsWith(QLatin1String(".jpg")))
            name += QLatin1String(".png");
        if (parts.value(1) == QLatin1String("flags")) {
            // flags of 16 x 11, two pixels apart
            const int n = parts.value(2).split(QLatin1Char(',')).size();
            rows.append({name, n * 16 + (n - 1) * 2, 11});
            continue;
        }
        // Any other image is square with the third field as edge; a missing or non-numeric field
        // gives 0 by 0.
        rows.append({name, parts.value(2).toInt(), parts.value(2).toInt()});
    }
    return rows;
}

// Unescapes the body of a C++ string literal as the translation extractor does
// for the common escapes.
QString unescape(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar c = s.at(++i);
            out += c == QLatin1Char('n') ? QStringLiteral("\n") : c == QLatin1Char('t') ? QStringLiteral("\t") : QString(c);
        } else {
            out += s.at(i);
        }
    }
    return out;
}

// The ids used in src/ with the English text of the "//%" lines above them.
QMap<QString, QString> sourceTexts()
{
    // literal accepts escaped quotes inside a string; call captures only a literal id, so calls
    // with a computed id are ignored.
    static const QRegularExpression meta(QStringLiteral("^\\s*//%(.*)$"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression call(QStringLiteral("\\bqtTrId\\s*\\(\\s*\"([^\"]*)\""));
    QMap<QString, QString> texts;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // pending holds the text of the latest run of //% lines; consecutive //% lines append to
        // it.
        QString pending;
        bool inMeta = false;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            const auto m = meta.match(line);
            if (m.hasMatch()) {
                if (!inMeta)
                    pending.clear();
                inMeta = true;
                auto lit = literal.globalMatch(m.captured(1));
                while (lit.hasNext())
                    pending += unescape(lit.next().captured(1));
                continue;
            }
            // Any other line ends the run but keeps pending, so the text still reaches a call a
            // few lines further down; the next //% line starts a fresh run.
            inMeta = false;
            auto c = call.globalMatch(line);
            while (c.hasNext()) {
                const auto hit = c.next();
                // A call that follows a // on its own line is taken as commented out and skipped.
                const int comment = line.indexOf(QLatin1String("//"));
                if (comment >= 0 && comment < hit.capturedStart())
                    continue;
                // an id repeated without text keeps the text given elsewhere
                if (!pending.isEmpty() || !texts.contains(hit.captured(1)))
                    texts.insert(hit.captured(1), pending);
                // The text goes only to the first call after it; a later call, even on the same
                // line, gets empty text.
                pending.clear();
            }
        }
    }
    return texts;
}

// Finished translations of a committed catalogue without plural forms: id -> text.
QMap<QString, QString> committedTranslations(const QString& code)
{
    QMap<QString, QString> out;
    // Reads the XML .ts source from the checkout, not the compiled .qm, so the test can compare
    // the committed catalogue with the build output.
    QFile f(sourceDir + QStringLiteral("/resources/i18n/sw.%1.ts").arg(code));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString id;
    bool numerus = false;
    // id and numerus hold until the next <message> starts, so each <translation> is matched to its
    // own message.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("translation") && !numerus) {
            // Any type attribute, such as unfinished or vanished, means not finished; plural
            // messages are skipped because their text sits in numerusform children.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !id.isEmpty() && !text.isEmpty())
                out.insert(id, text);
        }
    }
    return out;
}

// Counts distinct ARGB32 colours and stops at limit; callers only need to know there are at least
// two, so limit 3 keeps big images cheap.
int colourCount(const QImage& image, int limit)
{
    QSet<QRgb> seen;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height() && seen.size() < limit; ++y)
        for (int x = 0; x < img.width() && seen.size() < limit; ++x)
            seen.insert(img.pixel(x, y));
    return seen.size();
}

} // namespace

class tst_resources : public QObject
{
    Q_OBJECT

private slots:
    void images_data();
    void images();
    void loadingAnimation();
    void clickSound();
    void fonts();
    void flags_data();
    void flags();
    void language_flags_data();
    void language_flags();
    void flag_strips_data();
    void flag_strips();
    void catalogues_data();
    void catalogues();
    void qtCatalogueTranslates();
    void englishTexts_data();
    void englishTexts();
    void committedTranslationsSurvive();
    void idCheck_data();
    void idCheck();
    void pluralForms_data();
    void pluralForms();
    void translationCheck_data();
    void translationCheck();
    void mergeMarksMisfits();
};

void tst_resources::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QVector<tableImage> table = iconTable();
    // More than 20 rows catches a missing or unreadable table, which would otherwise produce no
    // image rows.
    QVERIFY2(table.size() > 20, "icon table not found or nearly empty");
    for (const tableImage& row : table)
        QTest::newRow(qPrintable(row.name)) << QStringLiteral(":/images/") + row.name << row.width << row.height;
    // drawn images, with the sizes the reports lay out
    QTest::newRow("start_screen") << QStringLiteral(":/images/start_screen.png") << 400 << 400;
    QTest::newRow("menu_banner") << QStringLiteral(":/images/menu_banner.png") << 600 << 160;
    QTest::newRow("logo_report2") << QStringLiteral(":/images/logo_report2.png") << 450 << 102;
    QTest::newRow("vexalogo") << QStringLiteral(":/images/vexalogo.png") << 281 << 61;
    QTest::newRow("wendrak-stamp") << QStringLiteral(":/images/wendrak-stamp.jpg") << 644 << 283;
}

void tst_resources::images()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(width, height));
    // a drawn shape, not a blank square
    QVERIFY(colourCount(image, 3) > 1);
    // The format the reader detects must match the extension, so PNG data saved as .jpg fails.
    if (path.endsWith(QLatin1String(".jpg")))
        QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
    else
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
}

void tst_resources::loadingAnimation()
{
    QMovie movie(QStringLiteral(":/images/loading.gif"));
    QVERIFY(movie.isValid());
    QVERIFY2(movie.frameCount() >= 8, qPrintable(QString::number(movie.frameCount())));
    // every frame decodes (the LZW stream of each ends cleanly) and the picture moves
    QVector<QImage> frames;
    for (int i = 0; i < movie.frameCount(); ++i) {
        // The first frame is reached by jumpToFrame(0) and each later one by stepping; every step
        // must succeed.
        QVERIFY(i == 0 ? movie.jumpToFrame(0) : movie.jumpToNextFrame());
        frames.append(movie.currentImage());
        QVERIFY(!frames.last().isNull());
        QCOMPARE(frames.last().size(), frames.first().size());
    }
    QVERIFY(colourCount(frames.first(), 3) > 1);
    // The middle frame must differ from the first, so the animation is not a still picture.
    QVERIFY(frames.at(frames.size() / 2) != frames.first());
    // a transparent background, so the box behind shows through
    QCOMPARE(frames.first().pixelColor(0, 0).alpha(), 0);
}

void tst_resources::clickSound()
{
    QFile f(QStringLiteral(":/sound/click.wav"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray w = f.readAll();
    // At least the canonical 44-byte header that the fixed offsets below assume: a 16-byte fmt
    // chunk straight after WAVE, then the data chunk header at 36.
    QVERIFY(w.size() > 44);
    const auto u16 = [&w](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
    const auto u32 = [&w](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
    QCOMPARE(w.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its own 8 bytes of id and size field.
    QCOMPARE(u32(4), quint32(w.size() - 8));
    QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(16), quint32(16));
    QCOMPARE(u16(20), quint16(1)); // PCM
    const quint16 channels = u16(22);
    const quint32 rate = u32(24);
    const quint16 bits = u16(34);
    QVERIFY(channels >= 1 && channels <= 2);
    QVERIFY(rate >= 8000);
    // Block align and byte rate follow from the format, e.g. 2 channels of 16 bits at 44100 Hz
    // give 4 and 176400.
    QCOMPARE(u16(32), quint16(channels * bits / 8));
    QCOMPARE(u32(28), rate * channels * bits / 8);
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), quint32(w.size() - 44));
    // short, and not silence
    QVERIFY(u32(40) / (rate * channels * bits / 8.0) < 0.5);
    int peak = 0;
    // Samples are read as signed 16-bit little-endian; a peak above 1000 rules out a silent file.
    for (int i = 44; i + 1 < w.size(); i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(w.constData() + i))));
    QVERIFY(peak > 1000);
}

void tst_resources::fonts()
{
    // addApplicationFont returns -1 on failure; each file must register exactly the one expected
    // family.
    const int sans = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoSans-Regular.ttf"));
    QVERIFY(sans >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(sans), QStringList{QStringLiteral("Noto Sans")});
    const int mono = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoMono-Regular.ttf"));
    QVERIFY(mono >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(mono), QStringList{QStringLiteral("Noto Mono")});
}

void tst_resources::flags_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sameAs");
    // sameAs names a flag whose picture must be identical, e.g. en must equal gb; empty means only
    // the decode and colour checks.
    QTest::newRow("de") << "de" << "";
    QTest::newRow("ar") << "ar" << "";
    QTest::newRow("en") << "en" << "gb";
    QTest::newRow("fa") << "fa" << "ir";
    QTest::newRow("he") << "he" << "il";
    QTest::newRow("ja") << "ja" << "jp";
    QTest::newRow("zh") << "zh" << "cn";
}

void tst_resources::flags()
{
    QFETCH(QString, code);
    QFETCH(QString, sameAs);
    const QImage flag(QStringLiteral(":/flags/flags/%1.png").arg(code));
    QVERIFY(!flag.isNull());
    QVERIFY(colourCount(flag, 3) > 1);
    if (!sameAs.isEmpty())
        QCOMPARE(flag, QImage(QStringLiteral(":/flags/flags/%1.png").arg(sameAs)));
}

void tst_resources::language_flags_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("country"); // the flag set's file; empty: the drawn Arabic-language flag
    const char* table[][2] = {{"en", "gb"}, {"de", "de"}, {"ru", "ru"}, {"fr", "fr"}, {"zh", "cn"}, {"he", "il"},
                              {"es", "es"}, {"pl", "pl"}, {"tr", "tr"}, {"it", "it"}, {"no", "no"}, {"nl", "nl"},
                              {"el", "gr"}, {"ar", ""},   {"fa", "ir"}, {"pt", "pt"}, {"ro", "ro"}, {"br", "br"},
                              {"sk", "sk"}, {"cz", "cz"}, {"se", "se"}, {"id", "id"}, {"hu", "hu"}, {"ja", "jp"},
                              {"dk", "dk"}, {"th", "th"}};
    // The id is the table index plus one, e.g. id 14 is ar, and the row tag is the code
    // language_flags expects.
    for (int id = 1; id <= 26; ++id)
        QTest::newRow(table[id - 1][0]) << id << QString::fromLatin1(table[id - 1][1]);
}

// Each language of the language list shows the flag its speakers expect, by
// the path the language list builds from the language code.
void tst_resources::language_flags()
{
    QFETCH(int, id);
    QFETCH(QString, country);
    const QString code = ucontroller::get_language_code(id);
    QCOMPARE(code, QString::fromLatin1(QTest::currentDataTag()));
    // Both images are converted to ARGB32 so that the comparison is of pixels in one format.
    const QImage flag = QImage(QStringLiteral(":/flags/flags/") + code + QStringLiteral(".png"))
                            .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!flag.isNull());
    if (!country.isEmpty()) {
        const QImage expected = QImage(flagsDir + QLatin1Char('/') + country + QStringLiteral(".png"))
                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        QCOMPARE(flag, expected);
        return;
    }
    // Arabic: not Argentina's flag, but the language flag, a white crescent on green
    QVERIFY(flag != QImage(flagsDir + QStringLiteral("/ar.png")).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(flag.size(), QSize(16, 11));
    const QColor corner = flag.pixelColor(0, 0);
    // The corner must be clearly green, its green channel more than 40 above both red and blue.
    QVERIFY2(corner.green() > corner.red() + 40 && corner.green() > corner.blue() + 40, qPrintable(corner.name()));
    int white = 0;
    // A pixel counts as white by red and blue above 190, which the green background does not
    // reach; at least four are needed for the crescent.
    for (int y = 0; y < flag.height(); ++y)
        for (int x = 0; x < flag.width(); ++x)
            white += qRed(flag.pixel(x, y)) > 190 && qBlue(flag.pixel(x, y)) > 190 ? 1 : 0;
    QVERIFY2(white >= 4, qPrintable(QString::number(white)));
}

void tst_resources::flag_strips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("countries");
    QTest::newRow("EN FR ES DE IT") << "um_flags_gbfresdeit" << QStringList{"gb", "fr", "es", "de", "it"};
    QTest::newRow("EN GR CN HEB") << "um_flags_gbgrcnhe" << QStringList{"gb", "gr", "cn", "il"};
    QTest::newRow("EN NL DK TR RUS") << "um_flags_gbnldktrru" << QStringList{"gb", "nl", "dk", "tr", "ru"};
}

// The manual editions' images hold their flags side by side, in order.
void tst_resources::flag_strips()
{
    QFETCH(QString, name);
    QFETCH(QStringList, countries);
    const QImage strip = QImage(QStringLiteral(":/images/") + name + QStringLiteral(".png"))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!strip.isNull());
    // x moves across the strip, each flag followed by a 2-pixel gap; five 16-wide flags end at 90,
    // so the strip must be 88 wide.
    int x = 0;
    for (const QString& country : countries) {
        const QImage flag = QImage(flagsDir + QLatin1Char('/') + country + QStringLiteral(".png"))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(strip.copy(x, 0, flag.width(), flag.height()), flag);
        x += flag.width() + 2;
    }
    QCOMPARE(strip.width(), x - 2);
}

void tst_resources::catalogues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("prefix");
    // App catalogues are named sw.<code>.qm and Qt's qt_<code>.qm; prefix is the separator
    // QTranslator puts between name and locale.
    for (const char* c : {"ar", "br", "de", "en", "es", "fa", "fr", "he", "hu", "id", "it", "ja", "nl", "pl", "pt",
                          "ru", "se", "tr", "zh"})
        QTest::newRow(qPrintable(QStringLiteral("sw.") + QLatin1String(c))) << c << "sw" << ".";
    for (const char* c : {"ca", "cs", "da", "de", "en", "fi", "fr", "he", "hu", "it", "ja", "ko", "lv", "pl", "ru",
                          "sk", "uk"})
        QTest::newRow(qPrintable(QStringLiteral("qt_") + QLatin1String(c))) << c << "qt" << "_";
}

void tst_resources::catalogues()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, prefix);
    QTranslator t;
    // Loading by locale tries several candidate names; filePath proves the exact expected file was
    // found rather than a fallback.
    QVERIFY(t.load(QLocale(code), file, prefix, QStringLiteral(":/i18n"), QStringLiteral(".qm")));
    QCOMPARE(t.filePath(), QStringLiteral(":/i18n/%1%2%3.qm").arg(file, prefix, code));
    // Only Qt's English catalogue may be empty; each other one must hold translations.
    if (code != QLatin1String("en") || file == QLatin1String("sw"))
        QVERIFY(!t.isEmpty());
}

void tst_resources::qtCatalogueTranslates()
{
    QTranslator t;
    QVERIFY(t.load(QLocale(QStringLiteral("de")), QStringLiteral("qt"), QStringLiteral("_"), QStringLiteral(":/i18n"),
                   QStringLiteral(".qm")));
    // Two QPlatformTheme strings show that the German Qt catalogue really translates standard
    // buttons.
    QCOMPARE(t.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(t.translate("QPlatformTheme", "Save"), QStringLiteral("Speichern"));
}

void tst_resources::englishTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("english");
    const QMap<QString, QString> texts = sourceTexts();
    // No ids at all means src/ was not found or not scanned, and no data rows would run.
    QVERIFY2(!texts.isEmpty(), "no qtTrId found in src/");
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void tst_resources::englishTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, english);
    QTranslator en;
    // Installed only around the single lookup so that no other test is affected by it.
    QVERIFY(en.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QVERIFY(QCoreApplication::installTranslator(&en));
    const QString text = qtTrId(id.toUtf8().constData());
    QCoreApplication::removeTranslator(&en);
    // An id whose source has no //% text fails here, with the message naming the cause.
    QVERIFY2(!english.isEmpty(), "no //% text above the call");
    QCOMPARE(text, english);
}

// Translations written into the committed catalogues are kept when the build
// merges in the ids of the current sources.
void tst_resources::committedTranslationsSurvive()
{
    const QMap<QString, QString> texts = sourceTexts();
    const QMap<QString, QString> german = committedTranslations(QStringLiteral("de"));
    QTranslator de;
    QVERIFY(de.load(QLocale(QStringLiteral("de")), QStringLiteral("sw"), QStringLiteral("."), QStringLiteral(":/i18n"),
                    QStringLiteral(".qm")));
    int checked = 0;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        // Only ids still used in src/ are compared; ids no longer in the sources need not be in
        // the build.
        if (!texts.contains(it.key()))
            continue;
        // Context is null because the catalogues are id-based.
        QCOMPARE(de.translate(nullptr, it.key().toUtf8().constData()), it.value());
        ++checked;
    }
    // At least one compared id, so an empty or unreadable committed catalogue cannot pass
    // vacuously.
    QVERIFY2(checked > 0, "no German translation of an id in use");
}

void tst_resources::idCheck_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reported");
    // Each row gives a source file, the expected exit code and, for failures, the file:line: call
    // text the check must print.
    QTest::newRow("with text") << "//% \"Hello\"\nauto a = qtTrId(\"x_hello\");\n" << 0 << "";
    QTest::newRow("text over two lines") << "//% \"Hello \"\n//% \"world\"\nauto a = qtTrId(\"x_hello\");\n" << 0 << "";
    QTest::newRow("dynamic id") << "auto a = qtTrId(key.constData());\n" << 0 << "";
    QTest::newRow("call in a comment") << "// see qtTrId(\"x_doc\")\n" << 0 << "";
    QTest::newRow("id repeated, its text given once")
        << "//% \"Hello\"\nauto a = qtTrId(\"x_hello\");\nauto b = qtTrId(\"x_hello\");\n" << 0 << "";
    QTest::newRow("missing text") << "int a;\nauto b = qtTrId(\"x_bare\");\n" << 1 << "bad.cpp:2: qtTrId(\"x_bare\")";
    QTest::newRow("one text for two calls")
        << "//% \"One\"\nauto a = qtTrId(\"x_one\");\nauto b = qtTrId(\"x_two\");\n" << 1 << "bad.cpp:3: qtTrId(\"x_two\")";
}

// The build runs this check over src/; a call without an English text stops it.
void tst_resources::idCheck()
{
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    QFETCH(QString, reported);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file goes into a subfolder, so the check has to walk subfolders to find it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    QFile f(dir.filePath(QStringLiteral("sub/bad.cpp")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(source.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral(TELLAMO_RENDER_EXE), {QStringLiteral("check-trid"), dir.path()});
    // Waits up to 60 s; a hang fails here and a crash at the exit status check.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // stderr is printed on a mismatch to show what the check reported.
    QVERIFY2(p.exitCode() == exitCode, qPrintable(err));
    if (!reported.isEmpty())
        QVERIFY2(err.contains(reported), qPrintable(err));
}

void tst_resources::pluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("counts"); // each picks a plural form of its own
    const QList<int> one_other{1, 2};
    QTest::newRow("de") << "de" << one_other;
    QTest::newRow("se (Swedish)") << "se" << one_other;
    QTest::newRow("br (Brazilian Portuguese)") << "br" << QList<int>{0, 2};
    QTest::newRow("ru") << "ru" << QList<int>{1, 2, 5};
    QTest::newRow("pl") << "pl" << QList<int>{1, 2, 5};
    QTest::newRow("ar") << "ar" << QList<int>{1, 3, 11};
    QTest::newRow("ja, one form") << "ja" << QList<int>{1};
}

// A count chooses the language's plural form and is written into it.
void tst_resources::pluralForms()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, counts);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral("sw.") + code, QStringLiteral(":/i18n")));
    QVERIFY(QCoreApplication::installTranslator(&t));
    QStringList texts;
    // qtTrId with a count selects the plural form and writes the count in place of %n.
    for (int n : counts)
        texts << qtTrId("brivapp_measures_delete_all_body", n);
    // both placeholders of the two-count text are filled
    const QString two_counts = qtTrId("corbinel_import_data_vexamet_body_1", 4);
    QCoreApplication::removeTranslator(&t);
    for (int i = 0; i < counts.size(); ++i) {
        QVERIFY2(texts.at(i).contains(QString::number(counts.at(i))), qPrintable(texts.at(i)));
        QVERIFY2(!texts.at(i).contains(QLatin1String("delete")), qPrintable(texts.at(i)));
    }
    // As many distinct texts as counts, so each count picked its own form.
    QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), counts.size());
    // The count 4 must appear, while %b is left in the text because qtTrId fills only %n.
    QVERIFY2(two_counts.contains(QLatin1Char('4')) && two_counts.contains(QLatin1String("%b")), qPrintable(two_counts));
}

namespace {

// A catalogue of one message in the build's form.
QByteArray catalogue(const QString& language, const QString& message)
{
    // One unnamed context, as id-based messages use; language tells the tools which plural rules
    // apply.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
            + language + QStringLiteral("\">\n<context>\n    <name></name>\n") + message
            + QStringLiteral("</context>\n</TS>\n"))
        .toUtf8();
}

// The id is always x_id, which mergeMarksMisfits replaces to build several messages; attributes
// goes right after the id, e.g. numerus="yes".
QString message(const QString& source, const QString& translation, const QString& attributes = QString())
{
    return QStringLiteral("    <message id=\"x_id\"%1>\n        <source>%2</source>\n        %3\n    </message>\n")
        .arg(attributes, source, translation);
}

// Scripts are run from the checkout's resources/i18n folder.
QString python_script(const QString& name)
{
    return sourceDir + QStringLiteral("/resources/i18n/") + name;
}

} // namespace

void tst_resources::translationCheck_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reported");
    // The leading space separates the attribute from the id when message() inserts it.
    const QString nf = QStringLiteral(" numerus=\"yes\"");
    // Escaped &lt;br&gt; tags and the newline match on both sides, so the check passes and prints
    // its summary line.
    QTest::newRow("finished, same markers")
        << message("Save %a to %1?&lt;br&gt;\nNow", "<translation>%1: %a speichern?&lt;br&gt;\nJetzt</translation>") << 0
        << "1 ids in use, 0 without a finished translation, 0 with";
    QTest::newRow("unfinished") << message("Save", "<translation type=\"unfinished\">Speichern</translation>") << 1
                                << "x_id: not finished";
    QTest::newRow("missing") << message("Save", "<translation type=\"unfinished\"></translation>") << 1
                             << "x_id: no translation";
    QTest::newRow("drops a placeholder") << message("Saved to %a", "<translation>Gespeichert</translation>") << 1
                                         << "x_id: drops placeholder %a";
    QTest::newRow("adds a placeholder") << message("Saved", "<translation>%1 gespeichert</translation>") << 1
                                        << "x_id: adds placeholder %1";
    QTest::newRow("named placeholders")
        << message("%amount %userunit change", "<translation>%amount %unit ändern</translation>") << 1
        << "x_id: drops placeholder %userunit";
    // Neither the percent sign after 10 nor the %10 in the translation counts as a placeholder, so
    // this row passes.
    QTest::newRow("a percentage is no placeholder")
        << message("Accuracy is 10%.", "<translation>Doğruluk %10.</translation>") << 0 << "0 with";
    QTest::newRow("drops a tag") << message("&lt;b&gt;pH&lt;/b&gt;", "<translation>&lt;b&gt;pH</translation>") << 1
                                 << "x_id: drops tag </b>";
    QTest::newRow("drops a line break") << message("One\nTwo", "<translation>Eins Zwei</translation>") << 1
                                        << "x_id: 0 line break(s) where the source has 1";
    QTest::newRow("plural forms")
        << message("%n items",
                   "<translation>\n<numerusform>%n Stück</numerusform>\n<numerusform>%n Stücke</numerusform>\n</translation>",
                   nf)
        << 0 << "0 without";
    QTest::newRow("a plural form without text")
        << message("%n items", "<translation>\n<numerusform>%n Stück</numerusform>\n<numerusform></numerusform>\n</translation>",
                   nf)
        << 1 << "x_id: a plural form without text";
    QTest::newRow("a plural form drops the count")
        << message("%n items",
                   "<translation>\n<numerusform>ein Stück</numerusform>\n<numerusform>%n Stücke</numerusform>\n</translation>",
                   nf)
        << 1 << "x_id: plural form 1 drops placeholder %n";
    // The vanished message is not counted among ids in use, so only the second one counts.
    QTest::newRow("an id no longer in use")
        << message("Old", "<translation type=\"vanished\"></translation>") + message("New", "<translation>Neu</translation>")
        << 0 << "1 ids in use";
}

// The suite's catalogue check: a message fails it unless it is finished and
// keeps what the code fills in and the widgets lay out.
void tst_resources::translationCheck()
{
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QFETCH(QString, reported);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("sw.de.ts")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(catalogue(QStringLiteral("de"), message));
    f.close();
    QProcess p;
    // Arguments are the script, the folder holding sw.de.ts and the language code.
    p.start(QStringLiteral(TELLAMO_PYTHON), {python_script(QStringLiteral("check_translations.py")), dir.path(),
                                              QStringLiteral("de")});
    QVERIFY(p.waitForFinished(60000));
    // stdout and stderr are joined, so the expected text may appear in either.
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == exitCode, qPrintable(out));
    QVERIFY2(out.contains(reported), qPrintable(out));
}

// The merge tool writes fitting translations as finished and keeps a misfit
// out of the catalogue: the user reads the English text instead.
void tst_resources::mergeMarksMisfits()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString empty = QStringLiteral("<translation type=\"unfinished\"></translation>");
    const QString plural_empty = QStringLiteral("<translation type=\"unfinished\">\n            <numerusform></numerusform>\n"
                                                "            <numerusform></numerusform>\n        </translation>");
    QString messages;
    // Four empty unfinished messages: two with a placeholder source and two plural ones.
    for (const char* id : {"x_fits", "x_drops", "x_plural", "x_short"}) {
        const bool plural = QByteArray(id) == "x_plural" || QByteArray(id) == "x_short";
        messages += message(plural ? "%n items" : "Saved to %a", plural ? plural_empty : empty,
                            plural ? QStringLiteral(" numerus=\"yes\"") : QString())
                        .replace(QLatin1String("x_id"), QLatin1String(id));
    }
    const QString ts = dir.filePath(QStringLiteral("sw.de.ts"));
    QFile f(ts);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(catalogue(QStringLiteral("de"), messages));
    f.close();
    QFile json(dir.filePath(QStringLiteral("de.json")));
    QVERIFY(json.open(QIODevice::WriteOnly));
    // x_fits adds & and quotes that must be escaped into XML, x_drops loses %a, x_short gives one
    // form for a two-form language and x_unknown has no message.
    json.write(R"({"x_fits": "Nach %a gespeichert & \"fertig\"", "x_drops": "Gespeichert",
                   "x_plural": ["%n Stück", "%n Stücke"], "x_short": ["%n Stück"], "x_unknown": "?"})");
    json.close();
    QProcess p;
    p.start(QStringLiteral(TELLAMO_PYTHON), {python_script(QStringLiteral("merge_translations.py")), ts, json.fileName()});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // Exit code 1 reports the misfits while the fitting translations are still written.
    QVERIFY2(p.exitCode() == 1, qPrintable(out));
    QVERIFY2(out.contains("x_drops: drops placeholder %a (not written)"), qPrintable(out));
    QVERIFY2(out.contains("x_short: gives 1 plural forms where the language has 2 (not written)"), qPrintable(out));
    QVERIFY2(out.contains("x_unknown: not in the catalogue (skipped)"), qPrintable(out));

    // what reaches the user: the fitting texts, English in place of the misfits
    const QString qm = dir.filePath(QStringLiteral("sw.de.qm"));
    // Compiles the merged catalogue id-based, as the build does, so the lookups below see what the
    // user would.
    QCOMPARE(QProcess::execute(QStringLiteral(TELLAMO_LRELEASE), {QStringLiteral("-silent"), QStringLiteral("-idbased"), ts,
                                                              QStringLiteral("-qm"), qm}),
             0);
    QTranslator t;
    QVERIFY(t.load(qm));
    QCOMPARE(t.translate(nullptr, "x_fits"), QStringLiteral("Nach %a gespeichert & \"fertig\""));
    // Counts 1 and 3 pick the first and second German forms.
    QCOMPARE(t.translate(nullptr, "x_plural", nullptr, 1), QStringLiteral("%n Stück"));
    QCOMPARE(t.translate(nullptr, "x_plural", nullptr, 3), QStringLiteral("%n Stücke"));
    QCOMPARE(t.translate(nullptr, "x_drops"), QStringLiteral("Saved to %a"));
    QCOMPARE(t.translate(nullptr, "x_short", nullptr, 1), QStringLiteral("%n items"));
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
