// Icons against what they sit on: every glyph of the icon set stands out at
// least 3:1 from the design's backgrounds, and so do the glyphs of the main
// menu's entries and of a screen's title bar as the window draws them.
#include "support/screenharness.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/menuitem.h"
#include "ui/mainwindow.h"
#include "ui/uifragment.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a glyph's body with the background: among the pixels of the
// area that differ from the background (the glyph and its soft edge), the
// contrast that the strongest tenth reaches, so that the anti-aliased edge does
// not count and a few stray pixels do not either. 0 when nothing is drawn.
double glyph_contrast(const QImage& image, const QRect& area, const QColor& background, int* ink = nullptr)
{
    QVector<double> values;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double c = contrast(image.pixelColor(x, y), background);
            if (c > 1.15)
                values.append(c);
        }
    if (ink)
        *ink = values.size();
    if (values.size() < 12)
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() * 9 / 10);
}

QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

QColor with_alpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Images that are pictures or flags, not glyphs of the icon font.
bool is_picture(const QString& name)
{
    static const QStringList pictures{"start_screen.png", "menu_banner.png", "logo_report2.png", "vexalogo.png",
                                      "wendrak-stamp.jpg", "loading.gif"};
    return pictures.contains(name) || name.startsWith(QLatin1String("um_flags_"));
}

void save_shot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TELLAMO_SHOTS");
    if (!folder.isEmpty())
        screenharness::save_png(w, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The icon label as the window draws it: the glyph against the label's own
// square (its corner lies in the margin, outside the glyph).
double label_contrast(QWidget* window, cst_iconlabel* label, QColor* background = nullptr)
{
    const QImage shot = window->grab().toImage();
    const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
    const QColor bg = shot.pixelColor(area.topLeft() + QPoint(1, 1));
    if (background)
        *background = bg;
    return glyph_contrast(shot, area.adjusted(2, 2, -2, -2), bg);
}

} // namespace

class tst_iconcontrast : public QObject
{
    Q_OBJECT
private slots:
    void icon_set_data();
    void icon_set();
    void menu_entries();
    void title_bar_buttons();
};

void tst_iconcontrast::icon_set_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("background");
    // where icons sit outside the main menu: title bar (and its hover square),
    // push and tool buttons, tabs, form boxes, list rows and the row's icon square
    const QColor white(255, 255, 255);
    const QList<QPair<const char*, QColor>> backgrounds{
        {"title bar", design::color_fragment_title_bg},
        {"title button hover", over(with_alpha(design::color_button_bg_normal, 127), design::color_fragment_title_bg)},
        {"button", design::color_button_bg_normal},
        {"button hover", design::color_button_bg_hover},
        {"toolbar", design::color_toolbar_bg},
        {"form box", design::color_formwidget_bg},
        {"active tab", design::color_tabbar_active},
        {"row", design::color_datalist_row_bg},
        {"alternate row", design::color_datalist_row_bg_alt},
        {"selected row", design::color_datalist_row_bg_selected},
        {"row icon square", over(with_alpha(white, 31), design::color_datalist_row_bg)},
        {"status panel", design::color_mainmenu_footeritem},
    };
    int icons = 0;
    QDirIterator it(QStringLiteral(":/images"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (is_picture(it.fileName()))
            continue;
        ++icons;
        for (const auto& b : backgrounds)
            QTest::newRow(qPrintable(it.fileName() + QStringLiteral(" on ") + QLatin1String(b.first)))
                << path << b.second;
    }
    QVERIFY(icons > 60);
}

void tst_iconcontrast::icon_set()
{
    QFETCH(QString, path);
    QFETCH(QColor, background);
    // drawn at the menu's icon size, as a label or button scales it
    const int edge = 32;
    QImage canvas(edge, edge, QImage::Format_RGB32);
    canvas.fill(background);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, edge, edge), QImage(path));
    }
    const double c = glyph_contrast(canvas, canvas.rect(), background);
    QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(c, 0, 'f', 2)));
}

// Every entry of the real main menu, plain, under the pointer and selected.
void tst_iconcontrast::menu_entries()
{
    screenharness h;
    QVERIFY(h.ready());
    auto* menu = qobject_cast<fragmainmenu*>(h.controller()->find(fc_mainmenu));
    QVERIFY(menu);
    save_shot(h.window(), QStringLiteral("icons_mainmenu"));
    int measured = 0;
    for (menuitem* item : menu->entries()) {
        if (!item->isVisible())
            continue;
        const QString name = item->text()->text();
        QColor bg;
        double c = label_contrast(h.window(), item->icon(), &bg);
        QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("%1: %2 on %3").arg(name).arg(c, 0, 'f', 2).arg(bg.name())));

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(item, &enter);
        c = label_contrast(h.window(), item->icon(), &bg);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(item, &leave);
        QVERIFY2(c >= 3.0,
                 qPrintable(QStringLiteral("%1 hovered: %2 on %3").arg(name).arg(c, 0, 'f', 2).arg(bg.name())));

        item->fragclass_changed(item->target());
        QVERIFY(item->is_selected());
        c = label_contrast(h.window(), item->icon(), &bg);
        item->fragclass_changed(fc_mainmenu);
        QVERIFY2(c >= 3.0,
                 qPrintable(QStringLiteral("%1 selected: %2 on %3").arg(name).arg(c, 0, 'f', 2).arg(bg.name())));
        ++measured;
    }
    QVERIFY(measured >= 7);
}

// The title bar of a stand-in screen: its title button where the view shows
// one, a title menu item and the "more" button, plain and under the pointer.
void tst_iconcontrast::title_bar_buttons()
{
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_accounts));
    auto* screen = qobject_cast<uifragment*>(h.controller()->find(fc_accounts));
    QVERIFY(screen);
    QVERIFY(screen->titleBar()->isVisible());
    cst_iconlabel* item = screen->addTitleMenuItem(QStringLiteral(":/images/search.png"));
    // the screen owns the action from here on
    screen->addTitleMenuMoreItem(new QAction(QStringLiteral("More")));
    QTRY_VERIFY(item->isVisible() && screen->moreButton()->isVisible());
    save_shot(h.window(), QStringLiteral("icons_standin_titlebar"));
    const QList<QPair<const char*, cst_iconlabel*>> buttons{
        {"title button", screen->titleButton()}, {"menu item", item}, {"more", screen->moreButton()}};
    int measured = 0;
    for (const auto& b : buttons) {
        if (!b.second->isVisible())
            continue;
        ++measured;
        QColor bg;
        double c = label_contrast(h.window(), b.second, &bg);
        QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("%1: %2 on %3").arg(b.first).arg(c, 0, 'f', 2).arg(bg.name())));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(b.second, &enter);
        c = label_contrast(h.window(), b.second, &bg);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b.second, &leave);
        QVERIFY2(c >= 3.0,
                 qPrintable(QStringLiteral("%1 hovered: %2 on %3").arg(b.first).arg(c, 0, 'f', 2).arg(bg.name())));
    }
    QVERIFY(measured >= 2);
}

QTEST_MAIN(tst_iconcontrast)
#include "tst_iconcontrast.moc"
