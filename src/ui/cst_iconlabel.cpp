/*
 * Paints an icon over a filled rectangle or ellipse at a fixed size. build() recomputes the sizes,
 * background alpha and scaled pixmap from the fields, and each setter changes one field and calls
 * build() again. Hovering pushes a pointing-hand cursor and raises the background alpha;
 * m_cursor_pushed keeps each push paired with one restore, including at destruction.
 */
#include "cst_iconlabel.h"

#include "ui/design.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {
int pixel_ratio()
{
    const dynamic_design* dd = dynamic_design::instance();
    // The ratio is truncated to an int, so 1.5 becomes 1.
    return dd ? int(dd->screenDPI()) : 1;
}
} // namespace

cst_iconlabel::cst_iconlabel(const QString& icon, dyn_iconsize size, int margin, const QColor& background,
                             unsigned char alpha, bool round, bool shadow, bool hover)
    : QWidget(nullptr)
    , m_icon(icon)
    , m_edge(dynamic_design::get_icon_size(size))
    , m_bg(background)
    , m_margin(margin)
    , m_alpha(alpha)
    , m_round(round)
    , m_shadow(shadow)
    , m_hover(hover)
{
    build();
}

cst_iconlabel::~cst_iconlabel()
{
    // a label deleted while hovered (a screen rebuilt under the pointer) must not
    // leave the pointing hand behind
    if (m_cursor_pushed)
        QApplication::restoreOverrideCursor();
}

void cst_iconlabel::set_icon(const QString& path)
{
    m_icon = path;
    build();
}

void cst_iconlabel::set_icosize(int edge)
{
    const dynamic_design* dd = dynamic_design::instance();
    // Example: edge 24 at ratio 2.0 gives an edge of 48.
    m_edge = int(edge * (dd ? dd->screenDPI() : 1.0));
    build();
}

void cst_iconlabel::set_bgcolor(const QColor& colour)
{
    m_bg = colour;
    build();
}

void cst_iconlabel::set_icomargin(int margin)
{
    m_margin = margin;
    build();
}

void cst_iconlabel::set_bgalpha(unsigned char alpha)
{
    m_alpha = alpha;
    build();
}

void cst_iconlabel::build()
{
    const int r = pixel_ratio();
    m_pixmap_size = QSize(m_edge * r, m_edge * r);
    // The widget is the edge plus a margin on each side, e.g. edge 32 and margin 4 give 40 by 40.
    // The pixmap holds the edge times the ratio in device pixels, so it shows at edge size.
    m_widget_size = QSize(m_edge + 2 * m_margin, m_edge + 2 * m_margin);
    setFixedSize(m_widget_size);
    m_bg.setAlpha(m_alpha);

    QPixmap source(m_icon);
    // A missing icon is logged and a fallback image is used; if that also fails, only the
    // background is drawn.
    if (source.isNull()) {
        qCritical().noquote() << "cst_iconlabel::init() icopixmap NULL for icon " + m_icon;
        source = QPixmap(QStringLiteral(":/images/wtp_treeother.png"));
    }
    source.setDevicePixelRatio(r);
    m_pixmap = source.isNull()
                   ? source
                   : source.scaled(m_pixmap_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pixmap.setDevicePixelRatio(r);

    if (m_shadow)
        dynamic_design::setDropShadow(this, design::color_container_dropshadow);
    update();
}

void cst_iconlabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_bg, 1, Qt::SolidLine));
    p.setBrush(m_bg);
    const QRect area(0, 0, width(), height());
    if (m_round)
        p.drawEllipse(area);
    else
        p.drawRect(area);
    if (!m_pixmap.isNull())
        p.drawPixmap(m_margin, m_margin, m_pixmap);
}

void cst_iconlabel::enterEvent(QEvent*)
{
    if (!m_hover)
        return;
    if (!m_cursor_pushed) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_cursor_pushed = true;
    }
    // Alpha 0 becomes 127; any other alpha doubles modulo 255, e.g. 100 gives 200 and 200 gives
    // 145.
    m_bg.setAlpha(m_alpha == 0 ? 127 : (2 * m_alpha) % 255);
    update();
}

void cst_iconlabel::leaveEvent(QEvent*)
{
    if (!m_hover)
        return;
    if (m_cursor_pushed) {
        QApplication::restoreOverrideCursor();
        m_cursor_pushed = false;
    }
    // Restores the alpha last set by the constructor or set_bgalpha().
    m_bg.setAlpha(m_alpha);
    update();
}

void cst_iconlabel::mousePressEvent(QMouseEvent* event)
{
    // handled here whatever the button: presses never reach the parent
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit released();
}
