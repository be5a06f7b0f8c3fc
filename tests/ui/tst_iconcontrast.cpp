// Icons against what they sit on: every glyph of the icon set stands out at
// least 3:1 from the design's backgrounds, and so do the glyphs of the main
// menu's entries and of a screen's title bar as the window draws them. The
// controls as the window draws them: check-box indicators, spin-box arrows and
// disabled buttons, measured on the real widgets in the window's colours.
#include "contrast.h"
#include "support/screenharness.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/menuitem.h"
#include "ui/mainwindow.h"
#include "ui/uifragment.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

using colourcontrast::contrast;
using colourcontrast::luminance;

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

// The strongest tenth of the pixels that differ from the background: their
// contrast with it and their own luminance (0, 0 when nothing is drawn).
struct ink
{
    double contrast = 0;
    double luminance = 0;
};

ink ink_of(const QImage& image, const QRect& area, const QColor& background)
{
    QVector<QPair<double, double>> values;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double k = contrast(c, background);
            if (k > 1.15)
                values.append({k, luminance(c)});
        }
    if (values.size() < 12)
        return {};
    std::sort(values.begin(), values.end());
    const auto& v = values.at(values.size() * 9 / 10);
    return {v.first, v.second};
}

// A widget on a filled backdrop of the given colour inside the real window,
// so that the window's style sheet and palette apply as on a screen.
class stage
{
public:
    stage(QWidget* window, const QColor& colour)
        : m_backdrop(new QWidget(window))
    {
        QPalette p = design::basePalette();
        p.setBrush(QPalette::Window, colour);
        design::setPalette(m_backdrop, p);
        m_backdrop->setAutoFillBackground(true);
        m_layout = new QVBoxLayout(m_backdrop);
        m_layout->setContentsMargins(20, 20, 20, 20);
    }
    ~stage() { delete m_backdrop; }

    template <class W> W* hold(W* widget)
    {
        m_layout->addWidget(widget);
        return widget;
    }
    void show()
    {
        m_backdrop->resize(360, m_backdrop->sizeHint().height());
        m_backdrop->move(0, 0);
        m_backdrop->raise();
        m_backdrop->show();
        QCoreApplication::processEvents();
    }
    // the backdrop as drawn
    QImage shot() const { return m_backdrop->grab().toImage(); }
    QRect area_of(QWidget* w, const QRect& r) const
    {
        return QRect(w->mapTo(m_backdrop, r.topLeft()), r.size());
    }

private:
    QWidget* m_backdrop;
    QVBoxLayout* m_layout;
};

// every colour a check box sits on: list rows, the picker's selected row, the
// ideal-range rows, form boxes and the window
QList<QPair<const char*, QColor>> check_box_backgrounds()
{
    return {{"row", design::color_datalist_row_bg},
            {"alternate row", design::color_datalist_row_bg_alt},
            {"selected row", design::color_datalist_row_bg_selected},
            {"ideal range", design::color_chemgrp},
            {"ideal range off", design::color_bluegrey},
            {"ideal range title", design::color_mainmenu_button_selected},
            {"form box", design::color_formwidget_bg},
            {"window", design::color_window_background}};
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
    void check_boxes_data();
    void check_boxes();
    void spin_box_arrows_data();
    void spin_box_arrows();
    void disabled_buttons_data();
    void disabled_buttons();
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

void tst_iconcontrast::check_boxes_data()
{
    QTest::addColumn<bool>("made");
    QTest::addColumn<QColor>("background");
    for (const auto& b : check_box_backgrounds()) {
        // the makers' check box (rows, forms) and a plain one (the filter's sub-entries)
        QTest::newRow(qPrintable(QStringLiteral("made, on ") + QLatin1String(b.first))) << true << b.second;
        QTest::newRow(qPrintable(QStringLiteral("plain, on ") + QLatin1String(b.first))) << false << b.second;
    }
}

// The indicator stands out from its row or form 3:1, unticked and ticked, and
// ticking adds a mark.
void tst_iconcontrast::check_boxes()
{
    QFETCH(bool, made);
    QFETCH(QColor, background);
    screenharness h;
    QVERIFY(h.ready());
    stage s(h.window(), background);
    QCheckBox* box = s.hold(made ? dynamic_design::mkCheckBox(QStringLiteral("Ideal range"), dyn_fontsize(1))
                                 : new QCheckBox(QStringLiteral("Free chlorine")));
    s.show();
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = s.area_of(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
    QVERIFY(!indicator.isEmpty());

    int unticked_ink = 0;
    const double unticked = glyph_contrast(s.shot(), indicator, background, &unticked_ink);
    box->setChecked(true);
    int ticked_ink = 0;
    const QImage shot = s.shot();
    const double ticked = glyph_contrast(shot, indicator, background, &ticked_ink);
    if (!made)
        save_shot(h.window(), QStringLiteral("controls_checkbox"));
    QVERIFY2(unticked >= 3.0, qPrintable(QStringLiteral("unticked: %1").arg(unticked, 0, 'f', 2)));
    QVERIFY2(ticked >= 3.0, qPrintable(QStringLiteral("ticked: %1").arg(ticked, 0, 'f', 2)));
    QVERIFY2(ticked_ink > unticked_ink + 20,
             qPrintable(QStringLiteral("ink %1 ticked, %2 unticked").arg(ticked_ink).arg(unticked_ink)));
}

void tst_iconcontrast::spin_box_arrows_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("optional") << false << false;
    QTest::newRow("required") << true << false;
    QTest::newRow("hovered") << false << true;
}

// Both step buttons of the form's spin box show an arrow 3:1 on the box's
// blue: the upper one pointing up (its widest row below its narrowest), the
// lower one down.
void tst_iconcontrast::spin_box_arrows()
{
    QFETCH(bool, required);
    QFETCH(bool, hovered);
    screenharness h;
    QVERIFY(h.ready());
    stage s(h.window(), design::color_formwidget_bg);
    auto* box = s.hold(new cst_dblspinbox(5, 100, 0, 1, required, QStringLiteral("m³"), QString(), QString()));
    s.show();
    if (hovered) {
        box->setAttribute(Qt::WA_UnderMouse);
        box->update();
    }
    const QImage shot = s.shot();
    save_shot(h.window(), QStringLiteral("controls_spinbox"));
    const QRect whole = s.area_of(box, box->rect());
    // the box's own colour, inside its one-pixel border
    const QColor background = shot.pixelColor(whole.topLeft() + QPoint(2, 2));
    QCOMPARE(background.rgb(), (hovered ? design::color_dblspinbox_bg_hover : design::color_dblspinbox_bg).rgb());
    const int half = whole.height() / 2;
    const QRect buttons(whole.right() - 20, whole.top() + 1, 20, whole.height() - 2);
    const QRect up(buttons.left(), buttons.top(), buttons.width(), half - 1);
    const QRect down(buttons.left(), whole.top() + half, buttons.width(), buttons.bottom() - whole.top() - half);
    const QList<QPair<const char*, QRect>> arrows{{"up", up}, {"down", down}};
    for (const auto& arrow : arrows) {
        const double c = glyph_contrast(shot, arrow.second, background);
        QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(arrow.first).arg(c, 0, 'f', 2)));
        // the rows of the arrow's body, top to bottom, by their width
        QVector<int> widths;
        for (int y = arrow.second.top(); y <= arrow.second.bottom(); ++y) {
            int w = 0;
            for (int x = arrow.second.left(); x <= arrow.second.right(); ++x)
                w += contrast(shot.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
            if (w)
                widths << w;
        }
        QVERIFY2(widths.size() >= 3, arrow.first);
        const bool points_up = widths.last() > widths.first();
        QCOMPARE(points_up, qstrcmp(arrow.first, "up") == 0);
    }
}

void tst_iconcontrast::disabled_buttons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("background");
    enum { tool, red_tool, push_icon, push_text };
    // the new-measurement form's action buttons, a red one, the makers' icon and text buttons
    QTest::newRow("tool button on a form") << int(tool) << design::color_formwidget_bg;
    QTest::newRow("tool button on the window") << int(tool) << design::color_window_background;
    QTest::newRow("red tool button") << int(red_tool) << design::color_formwidget_bg;
    QTest::newRow("icon button") << int(push_icon) << design::color_formwidget_bg;
    QTest::newRow("text button") << int(push_text) << design::color_formwidget_bg;
}

// A disabled button reads as disabled at a glance: its text and icon are
// clearly dimmer than when enabled (at most 3/4 of the luminance), and still
// legible (3:1 on the disabled background).
void tst_iconcontrast::disabled_buttons()
{
    QFETCH(int, kind);
    QFETCH(QColor, background);
    screenharness h;
    QVERIFY(h.ready());
    stage s(h.window(), background);
    QAbstractButton* button = nullptr;
    QRect icon_part; // in the button's coordinates; empty: no icon
    QRect text_part; // empty: no text
    if (kind <= 1) {
        auto* b = new cst_toolbutton(QStringLiteral(":/images/edit.png"), dyn_btn_s, QStringLiteral("Add Result"),
                                     true, true);
        b->change_textposition(false);
        if (kind == 1)
            b->setRedButton();
        button = s.hold(b);
    } else if (kind == 2) {
        button = s.hold(dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("edit"), false));
    } else {
        button = s.hold(dynamic_design::mkPushButton(dyn_btn_s, false, QStringLiteral("Remote Control"), QString()));
    }
    s.show();
    const QRect inner = button->rect().adjusted(5, 5, -5, -5);
    if (kind <= 1) {
        // text beside the icon: the icon and its 4 pixels on the left
        const int w = button->iconSize().width() + 4;
        icon_part = QRect(inner.left(), inner.top(), w, inner.height());
        text_part = inner.adjusted(w, 0, 0, 0);
    } else if (kind == 2) {
        icon_part = inner;
    } else {
        text_part = inner;
    }

    auto measure = [&](bool enabled, ink* icon, ink* text) {
        button->setEnabled(enabled);
        const QImage shot = s.shot();
        // the button's colour beside its content (a translucent background
        // shows the button's shadow through it away from the edges)
        const QColor bg = shot.pixelColor(s.area_of(button, QRect(button->width() - 8, button->height() / 2, 1, 1)).topLeft());
        if (!icon_part.isEmpty())
            *icon = ink_of(shot, s.area_of(button, icon_part), bg);
        if (!text_part.isEmpty())
            *text = ink_of(shot, s.area_of(button, text_part), bg);
        if (!enabled)
            save_shot(h.window(), QStringLiteral("controls_disabled_") + QString::fromLatin1(QTest::currentDataTag())
                                      .replace(QLatin1Char(' '), QLatin1Char('_')));
    };
    ink icon_on, text_on, icon_off, text_off;
    measure(true, &icon_on, &text_on);
    measure(false, &icon_off, &text_off);
    const QList<std::tuple<const char*, ink, ink, bool>> parts{{"icon", icon_on, icon_off, !icon_part.isEmpty()},
                                                                {"text", text_on, text_off, !text_part.isEmpty()}};
    for (const auto& part : parts) {
        if (!std::get<3>(part))
            continue;
        const char* name = std::get<0>(part);
        const ink on = std::get<1>(part);
        const ink off = std::get<2>(part);
        QVERIFY2(on.contrast >= 3.0, qPrintable(QStringLiteral("%1 enabled: %2").arg(name).arg(on.contrast)));
        QVERIFY2(off.contrast >= 3.0, qPrintable(QStringLiteral("%1 disabled: %2").arg(name).arg(off.contrast)));
        QVERIFY2(off.luminance <= 0.75 * on.luminance,
                 qPrintable(QStringLiteral("%1 luminance %2 disabled, %3 enabled")
                                .arg(name)
                                .arg(off.luminance, 0, 'f', 3)
                                .arg(on.luminance, 0, 'f', 3)));
    }
}

QTEST_MAIN(tst_iconcontrast)
#include "tst_iconcontrast.moc"
