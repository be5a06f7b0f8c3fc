/*
 * Measures the main window, or the primary screen's free area when the window is not a widget,
 * into width, height, pixel ratio and diagonal. It also hands out fixed icon, button and font
 * sizes, icon colours, resource paths, drop shadows and a calendar style. The constructor makes
 * the object the one instance() returns and measures at once. wndSizeChanged measures again and
 * emits resolution_changed, so readers fetch the new values. The static helpers keep no state and
 * work without an instance.
 */
#include "dynamic_design.h"

#include "cachedshadow.h"
#include "common/logcategories.h"

#include <QApplication>
#include <QDebug>
#include <QMap>
#include <QScreen>
#include <QWidget>

#include <cmath>

// Set by each constructor, so the last one built wins; only the destructor of that same object
// clears it.
dynamic_design* dynamic_design::instance_ = nullptr;

namespace {

// Names of the icon colours keyed by the dyn_icocolor values; a key not found here makes
// icocolor2string fall back to black.
const QMap<int, QString> dyn_icocolor_map = {
    {0, QStringLiteral("black")}, {1, QStringLiteral("blue")},  {2, QStringLiteral("gray")},
    {3, QStringLiteral("green")}, {4, QStringLiteral("orange")}, {5, QStringLiteral("red")},
    {6, QStringLiteral("teal")},  {7, QStringLiteral("white")}, {8, QStringLiteral("yellow")}};

// "orange" has no colour of its own and shows red; "teal" shows cyan
const QMap<int, QColor> dyn_icocolor_map_qcolor = {
    {0, QColor(Qt::black)}, {1, QColor(Qt::blue)},  {2, QColor(Qt::gray)},
    {3, QColor(Qt::green)}, {4, QColor(Qt::red)},   {5, QColor(Qt::red)},
    {6, QColor(Qt::cyan)},  {7, QColor(Qt::white)}, {8, QColor(Qt::yellow)}};

// The effect is parented to the widget and installed on it. Qt deletes any effect the widget had
// before, so a second call replaces the shadow instead of stacking it.
void drop_shadow(QWidget* w, const QColor& c, int dx, int dy)
{
    auto* effect = new cachedshadow(w);
    effect->setBlurRadius(5);
    effect->setOffset(dx, dy);
    effect->setColor(c);
    w->setGraphicsEffect(effect);
}

} // namespace

dynamic_design::dynamic_design(QObject* window, QApplication* app)
    : QObject(window)
    , m_app(app)
    , m_window(window)
{
    instance_ = this;
    calculate();
}

dynamic_design::~dynamic_design()
{
    // no reader may reach the metrics of a deleted window
    if (instance_ == this)
        instance_ = nullptr;
}

dynamic_design* dynamic_design::instance()
{
    return instance_;
}

void dynamic_design::calculate()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    auto* window = qobject_cast<QWidget*>(m_window);
    // Without a primary screen the rectangle is empty, so the fallback path yields 0 by 0 with a
    // ratio of 1.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!window || m_use_desktop) {
        m_width = unsigned(available.width());
        m_height = unsigned(available.height());
        m_dpr = screen ? int(screen->devicePixelRatio()) : 1;
    } else {
        m_width = unsigned(window->geometry().width());
        m_height = unsigned(window->geometry().height());
        m_dpr = window->devicePixelRatio();
    }
    // Diagonal in whole pixels: 1920 by 1080 gives 3686400 + 1166400 = 4852800, whose root 2202.9
    // is truncated to 2202.
    const quint32 sum = quint32(m_width) * quint32(m_width) + quint32(m_height) * quint32(m_height);
    m_diagonal = unsigned(std::sqrt(double(sum)));

    if (screen) {
        qCDebug(lc_ui) << "dynamic_design physical DPI:" << screen->physicalDotsPerInchX() << screen->physicalDotsPerInchY();
        qCDebug(lc_ui) << "dynamic_design Screen geometry:" << screen->virtualGeometry();
        qCDebug(lc_ui) << "dynamic_design Screen AV geometry:" << available;
        qCDebug(lc_ui) << "dynamic_design Desktop DPI:" << screen->devicePixelRatio();
    }
    qCDebug(lc_ui).nospace() << "dynamic_design screenSizeX/Y: " << m_width << "/" << m_height;
    qCDebug(lc_ui) << "dynamic_design screenDPI:" << m_dpr;
    qCDebug(lc_ui) << "dynamic_design diagonal pixel:" << m_diagonal;

    // The icon and check-box edges are fixed and do not follow the measured size; they match the
    // edges of get_icon_size.
    m_icon_xs = 22;
    m_icon_s = 28;
    m_icon_m = 32;
    m_icon_l = 38;
    m_checkbox = 34;
}

void dynamic_design::wndSizeChanged()
{
    // Measuring before the signal lets every receiver read the new size.
    calculate();
    emit resolution_changed();
}

QSize dynamic_design::ds_sz_header() const
{
    // The shorter edge as width, with -1 leaving the height free: a 1080 by 1920 window gives
    // 1080.
    return QSize(int(qMin(m_width, m_height)), -1);
}

QSize dynamic_design::ds_sz_header_banner() const
{
    // The shorter edge less 100 pixels, e.g. 1080 - 100 = 980.
    const int w = int(qMin(m_width, m_height)) - 100;
    qCDebug(lc_ui) << "scaling header to" << w;
    return QSize(w, -1);
}

int dynamic_design::get_icon_size(dyn_iconsize size)
{
    // Size 2 and any value outside 0 to 3 take the default of 32.
    switch (size) {
    case 0: return 22;
    case 1: return 28;
    case 3: return 38;
    default: return 32;
    }
}

QSize dynamic_design::get_btn_size(dyn_buttonsize size)
{
    switch (size) {
    case 0: return QSize(22, 22);
    case 1: return QSize(28, 28);
    case 2: return QSize(32, 32);
    case 3: return QSize(38, 38);
    // An unlisted size gives the invalid size -1 by -1.
    default: return QSize(-1, -1);
    }
}

dyn_fontsize dynamic_design::get_button_font_size(dyn_buttonsize size)
{
    // XS to L map to fonts 5 to 8; e.g. dyn_btn_m (2) gives 7, which get_font turns into 12
    // points. Other values also give 7.
    return dyn_fontsize(size >= 0 && size <= 3 ? size + 5 : 7);
}

QFont dynamic_design::get_font(dyn_fontsize size)
{
    static const int points[] = {7, 9, 10, 12, 16, 6, 10, 12, 14, 7};
    // The table index is the font size, e.g. size 3 reads 12 points; outside 0 to 9 the font is 12
    // points.
    const int pt = (size >= 0 && size <= 9) ? points[int(size)] : 12;
    return QFont(QStringLiteral("Noto Sans"), pt);
}

QString dynamic_design::icocolor2string(dyn_icocolor c)
{
    // Unknown values are logged as critical and map to black, so a caller always gets a usable
    // name.
    const auto it = dyn_icocolor_map.constFind(int(c));
    if (it == dyn_icocolor_map.constEnd()) {
        qCritical().noquote() << "dynamic_design::icocolor2string() failed: " + QString::number(int(c));
        return QStringLiteral("black");
    }
    return it.value();
}

QColor dynamic_design::icocolor2QColor(dyn_icocolor c)
{
    const auto it = dyn_icocolor_map_qcolor.constFind(int(c));
    if (it == dyn_icocolor_map_qcolor.constEnd()) {
        qCritical().noquote() << "dynamic_design::icocolor2QColor() failed: " + QString::number(int(c));
        return QColor(Qt::black);
    }
    return it.value();
}

QString dynamic_design::image_name_to_path(const QString& name)
{
    QString path = name;
    // Names already under the image or flag resources keep their prefix: ":/flags/de" stays put
    // but gains ".png", while "photo.jpg" becomes ":/images/photo.jpg".
    if (!path.startsWith(QLatin1String(":/images/")) && !path.startsWith(QLatin1String(":/flags")))
        path.prepend(QLatin1String(":/images/"));
    if (!path.endsWith(QLatin1String(".png")) && !path.endsWith(QLatin1String(".jpg")))
        path.append(QLatin1String(".png"));
    return path;
}

int dynamic_design::popupType()
{
    return 3;
}

QString dynamic_design::stylesheet_calendar()
{
    return QStringLiteral("QCalendarWidget QToolButton { height: 60px ;width: 150px; color: white; font-size: 22px; icon-size: 56px, 56px; }QCalendarWidget QMenu { width: 150px; left: 18px; color: white; font-size: 12px; }QCalendarWidget QSpinBox { width: 150px; font-size:18px; color: white; }QCalendarWidget QSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right;  width:65px; } QCalendarWidget QSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;  width:65px; } QCalendarWidget QSpinBox::up-arrow { width:56px;  height:56px; } QCalendarWidget QSpinBox::down-arrow { width:56px;  height:56px; } QCalendarWidget QAbstractItemView:enabled { font-size:20px; }QCalendarWidget QWidget#qt_calendar_navigationbar { }");
}

void dynamic_design::setDropShadow(QWidget* w, const QColor& c)
{
    // Shadow offset 2 down and 2 right; the right-only variant uses 2 and 0.
    drop_shadow(w, c, 2, 2);
}

void dynamic_design::setDropShadowRight(QWidget* w, const QColor& c)
{
    drop_shadow(w, c, 2, 0);
}
