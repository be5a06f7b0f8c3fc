/*
 * Paints a check box and an icon button directly with QPainter, taking sizes from the design and
 * falling back to fixed values, and adds a helper that draws a one-pixel divider. Each widget's
 * sizeHint is also its minimum, so a layout never shrinks it below the indicator or the padded
 * icon.
 */
#include "listrowparts.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QLayoutItem>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace listrowparts {

namespace {

// margin and padding around the indicator, the space kept for a text beside
// it, and the padding around the button's icon
constexpr int check_frame = 8;
constexpr int check_spacing = 8;
// the design's icon button is this much wider than its padded icon
constexpr int button_extra_width = 4;
constexpr int button_padding = 5;

QPixmap checked_image(int edge, qreal ratio)
{
    // Static, so the icon is loaded on the first call and reused for every row.
    static const QIcon icon(dynamic_design::image_name_to_path(QStringLiteral("check_teal")));
    return icon.pixmap(QSize(edge, edge) * ratio);
}

} // namespace

check::check(QWidget* parent)
    : QCheckBox(parent)
{
    const dynamic_design* dd = dynamic_design::instance();
    // Without a design instance the edge falls back to 34 pixels.
    m_edge = dd ? dd->checkbox_size() : 34;
}

QSize check::sizeHint() const
{
    // An edge of 34 gives 58 by 50: the indicator plus the frame on both sides, plus the spacing
    // on the width.
    return QSize(m_edge + 2 * check_frame + check_spacing, m_edge + 2 * check_frame);
}

bool check::hitButton(const QPoint& pos) const
{
    // The whole widget is the click target, not just the indicator.
    return rect().contains(pos);
}

void check::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect indicator(check_frame, (height() - m_edge) / 2, m_edge, m_edge);
    if (checkState() == Qt::Checked) {
        // The pixmap is requested in device pixels and tagged with the ratio so it draws at the
        // logical edge; a smaller pixmap from the icon is centred in the indicator rect.
        QPixmap image = checked_image(m_edge, devicePixelRatioF());
        image.setDevicePixelRatio(devicePixelRatioF());
        const QSize shown = image.size() / devicePixelRatioF();
        painter.drawPixmap(QRect(indicator.topLeft() + QPoint((m_edge - shown.width()) / 2,
                                                              (m_edge - shown.height()) / 2),
                                 shown),
                           image);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicator;
    // Unchecked and partially checked states use the style's own indicator, drawn in the same
    // rect.
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
}

button::button(const QString& icon, int size, QWidget* parent)
    : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // With hover on, the widget repaints on enter and leave, which the hover colour in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    dynamic_design::setButtonIcon(this, icon, dyn_buttonsize(size));
}

QSize button::sizeHint() const
{
    // A 24 by 24 icon gives 38 by 34.
    return iconSize() + QSize(2 * button_padding + button_extra_width, 2 * button_padding);
}

void button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = !isEnabled()   ? design::color_button_bg_disabled
                        : underMouse() ? design::color_button_bg_hover
                                       : design::color_button_bg_normal;
    painter.fillRect(rect(), back);
    icon().paint(&painter, rect().adjusted(button_padding, button_padding, -button_padding, -button_padding),
                 Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void divider(QPainter& painter, const QLayoutItem* item, int alpha)
{
    QColor colour = design::color_content_divider;
    colour.setAlpha(alpha);
    const QRect r = item->geometry();
    // Only the top pixel row of the item's geometry is filled; alpha runs from 0 to 255 as QColor
    // takes it.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
}

} // namespace listrowparts
