// Design tokens, the base palette, the fonts and the screen metrics.
#include "support/logcapture.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include "ui/cachedshadow.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

class tst_design : public QObject
{
    Q_OBJECT
private slots:
    void colour_tokens_data();
    void colour_tokens();
    void base_palette_data();
    void base_palette();
    void fonts();
    void window_metrics();
    void metrics_end_with_their_window();
    void size_lookups_data();
    void size_lookups();
    void icon_colours_data();
    void icon_colours();
    void image_paths_data();
    void image_paths();
    void calendar_and_shadows();
    void cached_shadow_data();
    void cached_shadow();
    void nested_shadow();
    void shadow_leaves_the_window_alone();
};

// Each row pairs a design colour with its expected #rrggbb name and its alpha. Only the disabled
// backgrounds of input fields, buttons and combo boxes, and the inactive tab hover, carry alpha
// 128; every other row expects a fully opaque 255.
void tst_design::colour_tokens_data()
{
    QTest::addColumn<QColor>("token");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("alpha");
    QTest::newRow("color_btngrey") << design::color_btngrey << "#404040" << 255;
    QTest::newRow("color_bluegrey") << design::color_bluegrey << "#404060" << 255;
    QTest::newRow("color_chemgrp") << design::color_chemgrp << "#19336b" << 255;
    QTest::newRow("color_contentbox_bg_title") << design::color_contentbox_bg_title << "#19336b" << 255;
    QTest::newRow("color_default_btn") << design::color_default_btn << "#19336b" << 255;
    QTest::newRow("color_chemscen") << design::color_chemscen << "#233d75" << 255;
    QTest::newRow("color_window_background") << design::color_window_background << "#445287" << 255;
    QTest::newRow("color_default_btn_disabled") << design::color_default_btn_disabled << "#445287" << 255;
    QTest::newRow("color_resultbox_ok") << design::color_resultbox_ok << "#146a07" << 255;
    QTest::newRow("color_resultbox_oorange") << design::color_resultbox_oorange << "#3c8d2f" << 255;
    QTest::newRow("color_resultbox_oolimit") << design::color_resultbox_oolimit << "#500006" << 255;
    QTest::newRow("color_textcolor_faded") << design::color_textcolor_faded << "#a2a2a2" << 255;
    QTest::newRow("color_textcolor_warning") << design::color_textcolor_warning << "#bebe0a" << 255;
    QTest::newRow("color_widget_disabled") << design::color_widget_disabled << "#a2a2a2" << 255;
    QTest::newRow("color_fragment_title_bg") << design::color_fragment_title_bg << "#19336b" << 255;
    QTest::newRow("color_toolbar_bg") << design::color_toolbar_bg << "#233d75" << 255;
    QTest::newRow("color_formwidget_bg") << design::color_formwidget_bg << "#233d75" << 255;
    QTest::newRow("color_formwidget_title") << design::color_formwidget_title << "#49639b" << 255;
    QTest::newRow("color_inputfield_bg_normal") << design::color_inputfield_bg_normal << "#384683" << 255;
    QTest::newRow("color_inputfield_bg_hover") << design::color_inputfield_bg_hover << "#49639b" << 255;
    QTest::newRow("color_inputfield_bg_disabled") << design::color_inputfield_bg_disabled << "#4c5a66" << 128;
    QTest::newRow("color_datalist_row_bg") << design::color_datalist_row_bg << "#384683" << 255;
    QTest::newRow("color_datalist_row_bg_alt") << design::color_datalist_row_bg_alt << "#2e3c79" << 255;
    QTest::newRow("color_datalist_row_bg_selected") << design::color_datalist_row_bg_selected << "#1156b3" << 255;
    QTest::newRow("color_content_divider") << design::color_content_divider << "#a3a3a3" << 255;
    QTest::newRow("color_container_dropshadow") << design::color_container_dropshadow << "#19336b" << 255;
    QTest::newRow("color_button_bg_normal") << design::color_button_bg_normal << "#39538b" << 255;
    QTest::newRow("color_button_bg_disabled") << design::color_button_bg_disabled << "#4c5a66" << 128;
    QTest::newRow("color_button_bg_hover") << design::color_button_bg_hover << "#49639b" << 255;
    QTest::newRow("color_button_bg_red") << design::color_button_bg_red << "#9b5343" << 255;
    QTest::newRow("color_button_bg_red_hover") << design::color_button_bg_red_hover << "#bb3333" << 255;
    QTest::newRow("color_button_bg_red_disabled") << design::color_button_bg_red_disabled << "#7b2323" << 255;
    QTest::newRow("color_button_dropshadow") << design::color_button_dropshadow << "#19336b" << 255;
    QTest::newRow("color_lineedit_bg") << design::color_lineedit_bg << "#384683" << 255;
    QTest::newRow("color_lineedit_dropshadow") << design::color_lineedit_dropshadow << "#19336b" << 255;
    QTest::newRow("color_lineedit_border_req") << design::color_lineedit_border_req << "#2e3c79" << 255;
    QTest::newRow("color_lineedit_border_opt") << design::color_lineedit_border_opt << "#33417e" << 255;
    QTest::newRow("color_lineedit_bg_hover") << design::color_lineedit_bg_hover << "#49639b" << 255;
    QTest::newRow("color_combobox_bg") << design::color_combobox_bg << "#384683" << 255;
    QTest::newRow("color_combobox_dropshadow") << design::color_combobox_dropshadow << "#19336b" << 255;
    QTest::newRow("color_combobox_border") << design::color_combobox_border << "#33417e" << 255;
    QTest::newRow("color_combobox_bg_disabled") << design::color_combobox_bg_disabled << "#4c5a66" << 128;
    QTest::newRow("color_combobox_bg_hover") << design::color_combobox_bg_hover << "#49639b" << 255;
    QTest::newRow("color_dblspinbox_bg") << design::color_dblspinbox_bg << "#384683" << 255;
    QTest::newRow("color_dblspinbox_dropshadow") << design::color_dblspinbox_dropshadow << "#19336b" << 255;
    QTest::newRow("color_dblspinbox_border_req") << design::color_dblspinbox_border_req << "#2e3c79" << 255;
    QTest::newRow("color_dblspinbox_border_opt") << design::color_dblspinbox_border_opt << "#33417e" << 255;
    QTest::newRow("color_dblspinbox_bg_hover") << design::color_dblspinbox_bg_hover << "#49639b" << 255;
    QTest::newRow("color_textedit_bg") << design::color_textedit_bg << "#384683" << 255;
    QTest::newRow("color_textedit_border") << design::color_textedit_border << "#33417e" << 255;
    QTest::newRow("color_textedit_dropshadow") << design::color_textedit_dropshadow << "#19336b" << 255;
    QTest::newRow("color_textedit_bg_hover") << design::color_textedit_bg_hover << "#49639b" << 255;
    QTest::newRow("color_mainmenu_background") << design::color_mainmenu_background << "#3a487d" << 255;
    QTest::newRow("color_mainmenu_button") << design::color_mainmenu_button << "#5d6890" << 255;
    QTest::newRow("color_mainmenu_button_hover") << design::color_mainmenu_button_hover << "#49547c" << 255;
    QTest::newRow("color_mainmenu_button_selected") << design::color_mainmenu_button_selected << "#0f1f57" << 255;
    QTest::newRow("color_mainmenu_footeritem") << design::color_mainmenu_footeritem << "#5d6890" << 255;
    QTest::newRow("color_tabbar_active") << design::color_tabbar_active << "#49639b" << 255;
    QTest::newRow("color_tabbar_inactive") << design::color_tabbar_inactive << "#384683" << 255;
    QTest::newRow("color_tabbar_inactive_hover") << design::color_tabbar_inactive_hover << "#4c5a66" << 128;
    QTest::newRow("color_tabbar_active_underline") << design::color_tabbar_active_underline << "#2196f3" << 255;
    QTest::newRow("fcolor_white1") << design::fcolor_white1 << "#cdd2ec" << 255;
    QTest::newRow("fcolor_gray1") << design::fcolor_gray1 << "#a2a2a2" << 255;}

// Runs once per row of colour_tokens_data, so one wrong token fails only its own named row.
void tst_design::colour_tokens()
{
    QFETCH(QColor, token);
    QFETCH(QString, hex);
    QFETCH(int, alpha);
    // design::rgb gives the six-digit form without alpha, so it matches the hex column even for
    // the half-transparent tokens.
    QCOMPARE(design::rgb(token), hex);
    // The expected argb string puts the alpha as two lowercase hex digits before the colour
    // digits. For example, alpha 128 with "#4c5a66" gives "#804c5a66", and 255 with "#19336b"
    // gives "#ff19336b".
    QCOMPARE(token.alpha(), alpha);
    // the form with alpha keeps it (tool buttons), the plain form drops it
    QCOMPARE(design::argb(token), QString("#%1").arg(alpha, 2, 16, QChar('0')) + hex.mid(1));
}

// Group and role are stored as int columns and cast back in base_palette. Active and inactive
// highlight differ, "#0f1f57" against "#030e38", while the button role differs only in the
// disabled group.
void tst_design::base_palette_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("hex");
    QTest::newRow("disabled button") << int(QPalette::Disabled) << int(QPalette::Button) << "#445287";
    QTest::newRow("active button") << int(QPalette::Active) << int(QPalette::Button) << "#19336b";
    QTest::newRow("inactive button") << int(QPalette::Inactive) << int(QPalette::Button) << "#19336b";
    QTest::newRow("active highlight") << int(QPalette::Active) << int(QPalette::Highlight) << "#0f1f57";
    QTest::newRow("inactive highlight") << int(QPalette::Inactive) << int(QPalette::Highlight) << "#030e38";
    QTest::newRow("base") << int(QPalette::Disabled) << int(QPalette::Base) << "#233d75";
    QTest::newRow("window") << int(QPalette::Active) << int(QPalette::Window) << "#445287";
    QTest::newRow("tool tip base") << int(QPalette::Inactive) << int(QPalette::ToolTipBase) << "#445287";
    QTest::newRow("alternate base") << int(QPalette::Active) << int(QPalette::AlternateBase) << "#19336b";
    QTest::newRow("text") << int(QPalette::Disabled) << int(QPalette::Text) << "#cdd2ec";
    QTest::newRow("window text") << int(QPalette::Active) << int(QPalette::WindowText) << "#cdd2ec";
    QTest::newRow("highlighted text") << int(QPalette::Inactive) << int(QPalette::HighlightedText) << "#cdd2ec";
}

void tst_design::base_palette()
{
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QString, hex);
    // A fresh palette is built for each row. QColor::name() yields lowercase #rrggbb without
    // alpha, matching the hex column.
    const QPalette p = design::basePalette();
    QCOMPARE(p.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name(), hex);
}

// The first check needs font_title to still be null, so nothing earlier in this test process may
// have called fontInit. The last check shows the dynamic_design fonts are independent of the
// family given to fontInit.
void tst_design::fonts()
{
    QVERIFY(!design::font_title);
    design::fontInit("Helvetica");
    // Each pair holds a design font pointer and its expected point size, from 16 for the title
    // down to 7 for the report base. All six must exist, use the given family, be upright and have
    // normal weight.
    const QList<QPair<QFont*, int>> fonts{{design::font_title, 16},     {design::font_button, 11},
                                          {design::font_text_big, 12},  {design::font_text, 10},
                                          {design::font_text_small, 8}, {design::font_report_base, 7}};
    for (const auto& f : fonts) {
        QVERIFY(f.first);
        QCOMPARE(f.first->family(), QString("Helvetica"));
        QCOMPARE(f.first->pointSize(), f.second);
        QVERIFY(!f.first->italic());
        QCOMPARE(f.first->weight(), int(QFont::Normal));
    }
    // the metrics' fonts keep naming Noto Sans whatever the design fonts fell back to
    QCOMPARE(dynamic_design::get_font(dyn_fontsize(2)).family(), QString("Noto Sans"));
}

// Builds the metrics over an 800 x 640 widget. The diagonal is sqrt(800² + 640²) = sqrt(1049600),
// about 1024.5, which is stored as the unsigned 1024.
void tst_design::window_metrics()
{
    QWidget window;
    window.resize(800, 640);
    // Captures log output while the metrics are built, so the header scaling message can be
    // counted below.
    logcapture log(false);
    // Constructing the object registers it as the instance that the static accessors return, as
    // the next line checks.
    dynamic_design dd(&window, qApp);
    QCOMPARE(dynamic_design::instance(), &dd);
    QCOMPARE(dd.screenResX(), 800u);
    QCOMPARE(dd.screenResY(), 640u);
    QCOMPARE(dd.diagPixel(), 1024u); // 1024.5 truncated
    QCOMPARE(dd.ds_sz_header(), QSize(640, -1));
    // The banner keeps the header's unset height (-1) and gets width 540, 100 less than the
    // header's 640. That scaling is logged exactly once.
    QCOMPARE(dd.ds_sz_header_banner(), QSize(540, -1));
    QCOMPARE(log.count("scaling header to 540"), 1);
    QCOMPARE(dd.screenDPI(), 1.0);
    // The icon and checkbox sizes come from the same measurement: 22, 28, 32 and 38 for XS to L,
    // and 34 for the checkbox.
    QCOMPARE((QList<int>{dd.iconSizeX_XS(), dd.iconSizeX_S(), dd.iconSizeX_M(), dd.iconSizeX_L(), dd.checkbox_size()}),
             (QList<int>{22, 28, 32, 38, 34}));
    // a later resize is not seen until the next measurement
    window.resize(400, 300);
    QCOMPARE(dd.screenResX(), 800u);
    // The spy must exist before the slot is called, or the resolution_changed emission would not
    // be counted.
    QSignalSpy changed(&dd, &dynamic_design::resolution_changed);
    // wndSizeChanged is reached through the meta-object by name, so it must remain a slot or
    // invokable. It re-measures the 400 x 300 window and emits resolution_changed once.
    QMetaObject::invokeMethod(&dd, "wndSizeChanged");
    QCOMPARE(changed.count(), 1);
    // The new diagonal is sqrt(400² + 300²) = sqrt(250000) = 500 exactly, so no truncation is
    // involved here.
    QCOMPARE(dd.diagPixel(), 500u);
}

// The metrics object is allocated with new and never deleted here. The check relies on instance()
// becoming null once the widget it measures is destroyed at the end of the inner block.
void tst_design::metrics_end_with_their_window()
{
    {
        QWidget window;
        auto* dd = new dynamic_design(&window, qApp);
        QCOMPARE(dynamic_design::instance(), dd);
    }
    // the widget makers then fall back to pixel ratio 1 instead of reading freed metrics
    QVERIFY(!dynamic_design::instance());
}

// Sizes 0 to 3 give distinct icon sizes and square buttons of the same edge. Every other value,
// including 4 and the out-of-range -1, gives icon 32, an invalid QSize(-1, -1) and button font 7.
// The font table is separate: 4 gives 16 pt, 5 gives 6, 8 gives 14, 9 gives 7, and 11 and -1 both
// give 12.
void tst_design::size_lookups_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("button_font");
    QTest::addColumn<int>("font_pt");
    QTest::newRow("0") << 0 << 22 << QSize(22, 22) << 5 << 7;
    QTest::newRow("1") << 1 << 28 << QSize(28, 28) << 6 << 9;
    QTest::newRow("2") << 2 << 32 << QSize(32, 32) << 7 << 10;
    QTest::newRow("3") << 3 << 38 << QSize(38, 38) << 8 << 12;
    QTest::newRow("4") << 4 << 32 << QSize(-1, -1) << 7 << 16;
    QTest::newRow("5") << 5 << 32 << QSize(-1, -1) << 7 << 6;
    QTest::newRow("8") << 8 << 32 << QSize(-1, -1) << 7 << 14;
    QTest::newRow("9") << 9 << 32 << QSize(-1, -1) << 7 << 7;
    QTest::newRow("11") << 11 << 32 << QSize(-1, -1) << 7 << 12;
    QTest::newRow("-1") << -1 << 32 << QSize(-1, -1) << 7 << 12;
}

void tst_design::size_lookups()
{
    QFETCH(int, size);
    QFETCH(int, icon);
    QFETCH(QSize, button);
    QFETCH(int, button_font);
    QFETCH(int, font_pt);
    // The same integer is cast to each lookup's enum type. Values outside an enum's range, such as
    // -1, exercise each lookup's fallback.
    QCOMPARE(dynamic_design::get_icon_size(dyn_iconsize(size)), icon);
    QCOMPARE(dynamic_design::get_btn_size(dyn_buttonsize(size)), button);
    QCOMPARE(int(dynamic_design::get_button_font_size(dyn_buttonsize(size))), button_font);
    const QFont f = dynamic_design::get_font(dyn_fontsize(size));
    QCOMPARE(f.pointSize(), font_pt);
    // Every font from the table uses the family "Noto Sans", whatever point size the row selects.
    QCOMPARE(f.family(), QString("Noto Sans"));
}

// Values 0 to 8 each have a name. Orange is drawn in pure red and teal in cyan, so their hex
// differs from what the name suggests. The values 9 and -1 fall back to black and log one failure
// in each conversion.
void tst_design::icon_colours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("fails");
    QTest::newRow("black") << 0 << "black" << "#000000" << false;
    QTest::newRow("blue") << 1 << "blue" << "#0000ff" << false;
    QTest::newRow("gray") << 2 << "gray" << "#a0a0a4" << false;
    QTest::newRow("green") << 3 << "green" << "#00ff00" << false;
    QTest::newRow("orange shows red") << 4 << "orange" << "#ff0000" << false;
    QTest::newRow("red") << 5 << "red" << "#ff0000" << false;
    QTest::newRow("teal shows cyan") << 6 << "teal" << "#00ffff" << false;
    QTest::newRow("white") << 7 << "white" << "#ffffff" << false;
    QTest::newRow("yellow") << 8 << "yellow" << "#ffff00" << false;
    QTest::newRow("9 unknown") << 9 << "black" << "#000000" << true;
    QTest::newRow("-1 unknown") << -1 << "black" << "#000000" << true;
}

void tst_design::icon_colours()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, hex);
    QFETCH(bool, fails);
    // Collects the failure messages of both conversions so they can be counted per row.
    logcapture log(false);
    const auto c = dynamic_design::dyn_icocolor(value);
    QCOMPARE(dynamic_design::icocolor2string(c), name);
    QCOMPARE(dynamic_design::icocolor2QColor(c).name(), hex);
    // The expected message is a fixed prefix followed by the decimal value, for example
    // "dynamic_design::icocolor2string() failed: -1". Known values must log nothing.
    QCOMPARE(log.count("dynamic_design::icocolor2string() failed: " + QString::number(value)), fails ? 1 : 0);
    QCOMPARE(log.count("dynamic_design::icocolor2QColor() failed: " + QString::number(value)), fails ? 1 : 0);
}

// A bare name gets the ":/images/" prefix and a ".png" suffix. A name ending in ".jpg" keeps its
// suffix, and a path starting with ":/" keeps its directory. An upper-case ".PNG" is not taken as
// a suffix, so ":/images/x.PNG" becomes ":/images/x.PNG.png". A flag path without a suffix just
// gains ".png".
void tst_design::image_paths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("bare name") << "account" << ":/images/account.png";
    QTest::newRow("flag path") << ":/flags/flags/de.png" << ":/flags/flags/de.png";
    QTest::newRow("jpg") << "photo.jpg" << ":/images/photo.jpg";
    QTest::newRow("suffix case") << ":/images/x.PNG" << ":/images/x.PNG.png";
    QTest::newRow("full path") << ":/images/more.png" << ":/images/more.png";
    QTest::newRow("flag without suffix") << ":/flags/flags/ch" << ":/flags/flags/ch.png";
}

void tst_design::image_paths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(dynamic_design::image_name_to_path(name), path);
}

void tst_design::calendar_and_shadows()
{
    const QString sheet = dynamic_design::stylesheet_calendar();
    // The length is compared first, so a mismatch shows whether characters were added or lost
    // before the long string diff.
    QCOMPARE(sheet.size(), 742);
    QCOMPARE(sheet, QString("QCalendarWidget QToolButton { height: 60px ;width: 150px; color: white; font-size: 22px; icon-size: 56px, 56px; }QCalendarWidget QMenu { width: 150px; left: 18px; color: white; font-size: 12px; }QCalendarWidget QSpinBox { width: 150px; font-size:18px; color: white; }QCalendarWidget QSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right;  width:65px; } QCalendarWidget QSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;  width:65px; } QCalendarWidget QSpinBox::up-arrow { width:56px;  height:56px; } QCalendarWidget QSpinBox::down-arrow { width:56px;  height:56px; } QCalendarWidget QAbstractItemView:enabled { font-size:20px; }QCalendarWidget QWidget#qt_calendar_navigationbar { }"));
    // Popups are expected to open as plain dialogs.
    QCOMPARE(dynamic_design::popupType(), int(Qt::Dialog));

    QWidget w;
    // The installed effect is read back as a QGraphicsDropShadowEffect: blur 5, offset (2, 2) and
    // the colour passed in. cached_shadow gives its stock reference the same three values.
    dynamic_design::setDropShadow(&w, design::color_container_dropshadow);
    auto* e = qobject_cast<QGraphicsDropShadowEffect*>(w.graphicsEffect());
    QVERIFY(e);
    QCOMPARE(e->blurRadius(), 5.0);
    QCOMPARE(e->offset(), QPointF(2, 2));
    QCOMPARE(e->color(), design::color_container_dropshadow);
    dynamic_design::setDropShadowRight(&w, Qt::red);
    // The effect is fetched again because the widget may now hold a different effect object. Only
    // the offset changes to (2, 0), a shadow to the right only.
    e = qobject_cast<QGraphicsDropShadowEffect*>(w.graphicsEffect());
    QCOMPARE(e->offset(), QPointF(2, 0));
    QCOMPARE(e->color(), QColor(Qt::red));
}

namespace {

// A shadowed widget: an opaque rectangle, or a disc on nothing whose colour
// can change without a new size
class swatch : public QWidget
{
public:
    // The geometry is fixed at (30, 20), 40 x 30 inside the parent. The pixel positions checked in
    // cached_shadow, nested_shadow and shadow_leaves_the_window_alone all derive from it.
    swatch(QWidget* parent, bool round)
        : QWidget(parent)
        , m_round(round)
    {
        setGeometry(30, 20, 40, 30);
    }
    // Public so a test can change the look and call update() without changing the widget's size.
    QColor colour = Qt::red;
    // The diameter of the round form, drawn from the widget's top left corner. 24 fits inside the
    // 40 x 30 widget, and so does 30.
    int disc = 24;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // In round mode only the disc is painted and no background is filled, so the pixels
        // outside the disc stay transparent to the shadow effect.
        if (m_round)
            p.drawEllipse(QRect(0, 0, disc, disc));
        else
            p.fillRect(rect(), colour);
    }

private:
    bool m_round;
};

// the largest difference of a colour channel between two pictures
int difference(const QImage& a, const QImage& b)
{
    // Worked example: pixels (255, 0, 0) and (250, 10, 0) differ by 5 and 10, so the result is 10.
    // Alpha is ignored, and b must be at least as large as a.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

QImage picture(QWidget& w)
{
    // grab() renders the widget and its children off screen. Converting to RGB32 drops alpha, so
    // the pictures compare composed colours.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_design::cached_shadow_data()
{
    // Runs cached_shadow for an opaque rectangle and for a disc with transparent surroundings.
    QTest::addColumn<bool>("round");
    QTest::newRow("opaque rectangle") << false;
    QTest::newRow("disc on nothing") << true;
}

// The kept shadow looks like the stock one, the widget itself is drawn anew on
// every paint, and the shadow of a see-through widget follows a change of look.
void tst_design::cached_shadow()
{
    // Two identical white backgrounds are set up. One child uses the stock Qt effect with the same
    // blur, offset and colour that setDropShadow applies, and the other uses setDropShadow. The
    // two pictures may differ by at most 24 per channel.
    QFETCH(bool, round);
    QWidget stock_back;
    QWidget back;
    for (QWidget* w : {&stock_back, &back}) {
        w->resize(100, 80);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    auto* stock_front = new swatch(&stock_back, round);
    auto* stock = new QGraphicsDropShadowEffect();
    stock->setBlurRadius(5);
    stock->setOffset(2, 2);
    stock->setColor(design::color_container_dropshadow);
    stock_front->setGraphicsEffect(stock);
    auto* front = new swatch(&back, round);
    dynamic_design::setDropShadow(front, design::color_container_dropshadow);
    auto* kept = qobject_cast<cachedshadow*>(front->graphicsEffect());
    // The effect must be a cachedshadow for the cached() checks below.
    QVERIFY(kept);
    stock_back.show();
    back.show();
    QVERIFY(QTest::qWaitForWindowExposed(&back));

    const QImage first = picture(back);
    // The first grab has painted the widget, which stores the shadow.
    QVERIFY(kept->cached());
    QVERIFY(difference(first, picture(stock_back)) <= 24);
    // the shadow darkens the white beside the widget's lower right corner
    const QPoint beside = round ? QPoint(30 + 25, 20 + 14) : QPoint(30 + 41, 20 + 15);
    QVERIFY(qRed(first.pixel(beside)) < 200);

    // a new colour is drawn at once, the kept shadow stays
    front->colour = Qt::green;
    stock_front->colour = Qt::green;
    front->update();
    stock_front->update();
    const QImage second = picture(back);
    QCOMPARE(second.pixelColor(40, 30), QColor(Qt::green));
    QVERIFY(difference(second, picture(stock_back)) <= 24);

    // a larger disc after hovering: the shadow follows the new shape
    if (round) {
        // The widget stays 40 x 30 while only the painted disc grows. The Enter event sent next is
        // what the test relies on to drop the stored shadow, so the shadow follows the larger
        // disc.
        front->disc = stock_front->disc = 30;
        front->update();
        stock_front->update();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(front, &enter);
        QVERIFY(!kept->cached());
        QVERIFY(difference(picture(back), picture(stock_back)) <= 24);
    }
}

namespace {

// what the window's surface shows, painted through the window's own repaint
QImage surface(QWidget& w)
{
    // The synchronous repaint runs the window's own paint path first. grabWindow then reads what
    // reached the screen, unlike grab(), which renders the widget afresh.
    w.repaint();
    return w.windowHandle()->screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// a shadowed widget inside a shadowed widget casts its shadow on the window's
// surface, on the first paint and on a repaint of the outer one alone
void tst_design::nested_shadow()
{
    // A white card at (20, 20), 160 x 120, is placed on a white window and holds a red 40 x 30
    // swatch at (30, 20). Both widgets get the drop shadow.
    QWidget back;
    back.resize(200, 160);
    QPalette white = back.palette();
    white.setColor(QPalette::Window, Qt::white);
    back.setPalette(white);
    back.setAutoFillBackground(true);
    auto* card = new swatch(&back, false);
    card->setGeometry(20, 20, 160, 120);
    card->colour = Qt::white;
    dynamic_design::setDropShadow(card, design::color_container_dropshadow);
    auto* inner = new swatch(card, false);
    dynamic_design::setDropShadow(inner, design::color_container_dropshadow);
    back.show();
    QVERIFY(QTest::qWaitForWindowExposed(&back));

    // Captures every message so that any QPainter warning raised during the two paints fails the
    // test and is printed.
    logcapture log;
    const QImage first = surface(back);
    // Only the outer card is marked for update. The second surface therefore checks that a repaint
    // of the outer widget alone still draws the inner shadow.
    card->update();
    const QImage again = surface(back);
    QVERIFY2(log.count(QStringLiteral("QPainter")) == 0, qPrintable(log.all()));
    // the inner widget at (30, 20) of the card, 40 x 30; its shadow lies
    // beside its lower right corner, on the card's white
    const QPoint middle(20 + 30 + 20, 20 + 20 + 15);
    const QPoint beside(20 + 30 + 41, 20 + 20 + 15);
    for (const QImage& shown : {first, again}) {
        QCOMPARE(shown.pixelColor(middle), QColor(Qt::red));
        QVERIFY2(qRed(shown.pixel(beside)) < 200, qPrintable(QString::number(qRed(shown.pixel(beside)))));
    }
    // After these paints the outer card's effect must report that it holds shadows.
    QVERIFY(qobject_cast<cachedshadow*>(card->graphicsEffect())->holds_shadows());
}

namespace {

// counts the moves a widget is told of
class movecount : public QObject
{
public:
    int moves = 0;

protected:
    // Counts Move events and returns false, so the watched widget still receives every event.
    bool eventFilter(QObject*, QEvent* e) override
    {
        moves += e->type() == QEvent::Move ? 1 : 0;
        return false;
    }
};

} // namespace

// Picturing a widget for its shadow touches no other widget of the window.
// QWidget::render first walks the whole window for pending moves and resizes:
// with a long list built, every shadow made again cost hundreds of milliseconds.
void tst_design::shadow_leaves_the_window_alone()
{
    // A hidden sibling with a move queued while hidden shows whether rebuilding the shadow
    // delivers that pending move.
    QWidget back;
    back.resize(100, 80);
    auto* front = new swatch(&back, true);
    dynamic_design::setDropShadow(front, design::color_container_dropshadow);
    auto* idle = new QWidget(&back);
    idle->hide();
    back.show();
    QVERIFY(QTest::qWaitForWindowExposed(&back));
    movecount count;
    idle->installEventFilter(&count);
    // moved while hidden: told when it is shown, not before
    idle->move(5, 5);

    // a new size makes the shadow again, on this paint
    front->resize(44, 34);
    // The new 44 x 34 size forces the shadow to be rebuilt during this synchronous repaint.
    back.repaint();
    // cached() being true shows the rebuild happened in this paint.
    QVERIFY(qobject_cast<cachedshadow*>(front->graphicsEffect())->cached());
    // No Move event means the rebuild did not flush the sibling's pending move.
    QCOMPARE(count.moves, 0);
    idle->show();
    // Exactly one move arrives on show, proving a move was pending all along, so the earlier 0 is
    // meaningful.
    QCOMPARE(count.moves, 1);
}

// Creates the application and runs each private slot in declaration order. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_design)
#include "tst_design.moc"
