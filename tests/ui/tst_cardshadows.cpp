// The shadows of the cards (form boxes and progress cards) as the window draws
// them: a card's shadow lies along its edges, the same all along each edge,
// and nothing dark falls outside its reach. Shadowed widgets inside a card
// cast no second shadow past its edges.
#include "devices/vexamet/vexamet_manager.h"
#include "support/dialoganswerer.h"
#include "contrast.h"
#include "support/screenharness.h"
#include "support/vxconnect.h"
#include "ui/devicestatus.h"
#include "ui/cst_formwidget.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragvexametbootldr.h"
#include "ui/mainwindow.h"
#include "ui/uifragment.h"
#include "ui/views/bootldrwidget.h"
#include "ui/views/connectingWx.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

using colourcontrast::contrast;
using colourcontrast::luminance;

// how far a shadow (blur 5, offset 2) reaches past its widget's edge
constexpr int reach = 8;
// how far past the reach the backdrop is looked at
constexpr int beyond = 12;

bool is_shadowed(const QWidget* w)
{
    return qobject_cast<QGraphicsDropShadowEffect*>(w->graphicsEffect()) != nullptr;
}

// A card: a shadowed widget that fills its background and holds others.
bool is_card(const QWidget* w)
{
    return w->isVisible() && is_shadowed(w) && w->autoFillBackground()
           && !w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

QRect window_rect(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Looks at the backdrop around each card of the window; returns what is wrong.
QStringList stray_shadows(QWidget* window)
{
    const QImage shot = window->grab().toImage();
    QStringList faults;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    int cards = 0;
    for (QWidget* card : all) {
        if (!is_card(card))
            continue;
        ++cards;
        const QRect r = window_rect(card, window);
        // other shadowed widgets beside the card cast their own shadows there
        QVector<QRect> others;
        for (QWidget* w : all) {
            if (w != card && w->isVisible() && !card->isAncestorOf(w) && !w->isAncestorOf(card)
                && (is_shadowed(w) || w->autoFillBackground()))
                others << window_rect(w, window).adjusted(-reach, -reach, reach, reach);
        }
        // the backdrop: pixels where nothing but the card's ancestors is drawn
        auto backdrop_at = [&](const QPoint& p) {
            if (!shot.rect().contains(p) || r.contains(p))
                return false;
            for (const QRect& o : qAsConst(others))
                if (o.contains(p))
                    return false;
            QWidget* at = window->childAt(p);
            return at && (at == card || at->isAncestorOf(card));
        };
        // Right and bottom: each line parallel to the edge, away from the
        // corners, has one colour; past the reach it is the backdrop's.
        struct side
        {
            const char* name;
            QPoint start;  // first point of the line next to the edge
            QPoint along;  // step along the edge
            QPoint out;    // step away from the card
            int length;
        };
        const QList<side> sides{
            {"right", QPoint(r.right() + 1, r.top() + reach), QPoint(0, 1), QPoint(1, 0), r.height() - 2 * reach},
            {"bottom", QPoint(r.left() + reach, r.bottom() + 1), QPoint(1, 0), QPoint(0, 1), r.width() - 2 * reach},
            {"left", QPoint(r.left() - 1, r.top() + reach), QPoint(0, 1), QPoint(-1, 0), r.height() - 2 * reach},
            {"top", QPoint(r.left() + reach, r.top() - 1), QPoint(1, 0), QPoint(0, -1), r.width() - 2 * reach}};
        QColor backdrop;
        for (const side& s : sides) {
            for (int d = 0; d < reach + beyond; ++d) {
                QColor first;
                for (int i = 0; i < s.length; ++i) {
                    const QPoint p = s.start + s.out * d + s.along * i;
                    if (!backdrop_at(p))
                        continue;
                    const QColor c = shot.pixelColor(p);
                    if (d >= reach && !backdrop.isValid())
                        backdrop = c;
                    if (!first.isValid())
                        first = c;
                    if (contrast(c, first) > 1.06)
                        faults << QStringLiteral("%1 %2 px past the %3 edge of the card at %4,%5: %6 beside %7")
                                      .arg(card->metaObject()->className())
                                      .arg(d + 1)
                                      .arg(QLatin1String(s.name))
                                      .arg(p.x())
                                      .arg(p.y())
                                      .arg(c.name(), first.name());
                    else if (d >= reach && contrast(c, backdrop) > 1.06)
                        faults << QStringLiteral("%1: %2 at %3,%4, %5 px outside its card, on %6")
                                      .arg(card->metaObject()->className())
                                      .arg(c.name())
                                      .arg(p.x())
                                      .arg(p.y())
                                      .arg(d + 1)
                                      .arg(backdrop.name());
                    if (faults.size() > 12)
                        return faults;
                }
            }
        }
    }
    if (cards == 0)
        faults << QStringLiteral("no card on the screen");
    return faults;
}

QAbstractButton* button_with_text(QWidget* root, const QString& text)
{
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

class tst_cardshadows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screens_data();
    void screens();

private:
    QTranslator m_english;
};

void tst_cardshadows::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_cardshadows::screens_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::newRow("new measurement") << int(fc_newmeasurement) << "shadows_new_measurement";
    QTest::newRow("cloud login") << int(fc_cloud) << "shadows_cloud_login";
    QTest::newRow("calibration") << int(fc_vexametcalibrate) << "shadows_calibration";
    QTest::newRow("connecting") << int(fc_blescan) << "shadows_connecting";
    QTest::newRow("update") << int(fc_vexametbootldr) << "shadows_update";
    QTest::newRow("support") << int(fc_support) << "shadows_support";
}

void tst_cardshadows::screens()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    // the calibration and update screens show only with a Vexamet, running or
    // in its bootloader
    const bool calibration = screen == fc_vexametcalibrate;
    const bool update = screen == fc_vexametbootldr;
    vxconnect::quiet_scanners scanners;
    dialoganswerer answers;
    std::optional<vexametsim::preset> device;
    if (calibration || update)
        device = update ? vexametsim::bootloader : vexametsim::standard;
    screenharness h(true, nullptr, device.has_value(), device);
    QVERIFY(h.ready());
    if (device) {
        h.vexamet()->set_restart_delay(50);
        vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
        const vx_status status = update ? vxs_bootloader : vxs_synchronised;
        QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), status, 20000);
    }
    QVERIFY(h.show(fragclass(screen)));
    QWidget* shown = h.controller()->find(fragclass(screen));
    QVERIFY(shown);
    switch (screen) {
    case fc_cloud: {
        auto* cloud = qobject_cast<fragcloud*>(shown);
        QAbstractButton* login = button_with_text(cloud->start_panel(), qtTrId("brivapp_btn_login"));
        QVERIFY(login);
        login->setFocus();
        QTest::keyClick(login, Qt::Key_Space);
        QTRY_VERIFY(cloud->login_form()->isVisible());
        break;
    }
    case fc_blescan: {
        // the card the scan screen shows while a device connects
        auto* panel = shown->findChild<connectingWx*>();
        QVERIFY(panel);
        panel->show();
        break;
    }
    case fc_vexametbootldr: {
        auto* update = qobject_cast<fragvexametbootldr*>(shown);
        update->panel()->set_progress(57);
        break;
    }
    default:
        break;
    }
    QTRY_VERIFY(shown->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(h.shoot(name));
    const QStringList faults = stray_shadows(h.window());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_cardshadows)
#include "tst_cardshadows.moc"
