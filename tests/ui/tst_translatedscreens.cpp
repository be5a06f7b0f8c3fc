// Every built screen in German, Japanese and Arabic with realistic data: no
// text left in English where the catalogue has a translation, no character
// without a glyph, no single-line text wider than its widget. Each screen is
// saved as <code>_<screen>.png when TELLAMO_SHOTS names a folder.
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "measurementfixture.h"
#include "screentestkit.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// English sources of the messages this catalogue translates differently.
QSet<QString> translated_sources(const QString& code)
{
    QSet<QString> sources;
    QFile f(QStringLiteral(TELLAMO_I18N_TS "/sw.%1.ts").arg(code));
    if (!f.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // short sources ("OK", "pH", units) read the same in many languages
            if (finished && text != source && source.size() > 3)
                sources.insert(source);
        }
    }
    return sources;
}

QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

struct shown_text
{
    QWidget* widget;
    QString text;
};

// the texts a user sees under root
QList<shown_text> visible_texts(QWidget* root)
{
    QList<shown_text> texts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append({w, plain(label->text())});
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({w, button->text()});
    }
    return texts;
}

// Texts that may read English: the fixed English labels of the screens and
// the chemistry database's names (parameter names are never translated, the
// rest only where the database has texts in the language).
QSet<QString> english_by_design()
{
    QSet<QString> texts{QStringLiteral("Ideal Range"), QStringLiteral("Set Ideal Range"), QStringLiteral("Connect")};
    for (const cq_group_ptr& g : CDB()->get_groups())
        texts.insert(g->get_name());
    for (const cq_parameter_ptr& p : CDB()->get_parameters())
        texts << p->name_short << p->name_long;
    for (const cq_scenario_ptr& s : CDB()->get_scenarios())
        texts.insert(s->name);
    return texts;
}

QString describe(QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), text);
}

} // namespace

class tst_translatedscreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screens_data();
    void screens();
};

void tst_translatedscreens::initTestCase()
{
    screentestkit::drop_debug_messages();
}

void tst_translatedscreens::screens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("writing");
    QTest::newRow("German") << "de" << 2 << int(QFontDatabase::Latin);
    QTest::newRow("Japanese") << "ja" << 24 << int(QFontDatabase::Japanese);
    QTest::newRow("Arabic") << "ar" << 14 << int(QFontDatabase::Arabic);
}

void tst_translatedscreens::screens()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    const QSet<QString> english = translated_sources(code);
    QVERIFY2(english.size() > 100, "the build's catalogue was not found or is nearly untranslated");

    // the catalogues are in place before the first screen reads a text
    QTranslator sw;
    QVERIFY(sw.load(QStringLiteral(":/i18n/sw.%1.qm").arg(code)));
    QCoreApplication::installTranslator(&sw);
    QTranslator qt;
    if (qt.load(QStringLiteral(":/i18n/qt_%1.qm").arg(code)))
        QCoreApplication::installTranslator(&qt);

    std::unique_ptr<udbcontainer> data(measfixture::sample(QDateTime::currentSecsSinceEpoch()));
    data->mdl_wtps << udbrecords::wtp(1, 1, QStringLiteral("Chlorine granules 56%"), 9, 1)
                   << udbrecords::wtp(2, 1, QStringLiteral("pH minus"), 12, 0);
    screenharness h(true, data.get(), true, std::nullopt, language);
    QVERIFY(h.ready());
    const QSet<QString> kept = english_by_design();
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), qint64(1718348730));
    QVERIFY(measfixture::settle());

    struct screen
    {
        const char* name;
        fragclass fc;
        unsigned int a;
    };
    const screen screens[] = {
        {"start", fc_init, 0},
        {"accounts", fc_accounts, 0},
        {"account", fc_account, 1},
        {"new_account", fc_account, 0},
        {"measurements", fc_measurements, 1},
        {"measurement", fc_measurement, 2},
        {"measurement_filter", fc_measfilter, 1},
        {"date_time", fc_selectdatetime, fc_measurement},
        {"new_measurement", fc_newmeasurement, 0},
        {"select_account", fc_selectaccount, fc_newmeasurement},
        {"select_method", fc_selectmethod, 0},
        {"parameters", fc_parameters, 0},
        {"chemistry", fc_chemistry, 0},
        {"saturation_index", fc_rsilsi, 0},
        {"ideal_ranges", fc_idealranges, 0},
        {"active_chlorine", fc_activechlorine, 0},
        {"products", fc_wtplist, 0},
        {"product", fc_wtpdetail, 1},
        // the Vexamet device screen opens only with a connected photometer
        {"scan", fc_blescan, 0},
        {"settings", fc_setup, 0},
        {"support", fc_support, 0},
    };
    QSet<QString> faults;
    for (const screen& s : screens) {
        if (!h.show(s.fc, s.a)) {
            faults.insert(QStringLiteral("%1: not shown").arg(QLatin1String(s.name)));
            continue;
        }
        QVERIFY(measfixture::settle());
        QTest::qWait(50);
        QVERIFY(h.shoot(code + QLatin1Char('_') + QLatin1String(s.name)));
        QWidget* window = h.window();
        for (const shown_text& t : visible_texts(window)) {
            const QString where = QLatin1String(s.name) + QStringLiteral(": ");
            if (english.contains(t.text) && !kept.contains(t.text))
                faults.insert(where + QStringLiteral("English ") + describe(t.widget, t.text));
            // a character the widget's font lacks needs a fallback font of the script
            const QRawFont own = QRawFont::fromFont(t.widget->font());
            const QRawFont fallback = QRawFont::fromFont(t.widget->font(), QFontDatabase::WritingSystem(writing));
            const QVector<uint> chars = t.text.toUcs4();
            for (uint c : chars) {
                if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || own.supportsCharacter(c))
                    continue;
                if (!fallback.supportsCharacter(c)) {
                    faults.insert(where + QStringLiteral("no glyph for U+%1 in ").arg(c, 4, 16, QLatin1Char('0'))
                                  + describe(t.widget, t.text));
                    break;
                }
            }
            auto* label = qobject_cast<QLabel*>(t.widget);
            if (label && !label->wordWrap() && label->textFormat() != Qt::RichText && !t.text.contains(QLatin1Char('\n'))
                && label->fontMetrics().horizontalAdvance(t.text) > label->contentsRect().width() + 1) {
                faults.insert(where + QStringLiteral("cut off (%1 of %2 px) ")
                                          .arg(label->fontMetrics().horizontalAdvance(t.text))
                                          .arg(label->contentsRect().width())
                              + describe(t.widget, t.text));
            }
        }
    }
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&sw);
    QStringList listed = faults.values();
    listed.sort();
    for (const QString& f : qAsConst(listed))
        qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), "see the warnings above");
}

QTEST_MAIN(tst_translatedscreens)
#include "tst_translatedscreens.moc"
