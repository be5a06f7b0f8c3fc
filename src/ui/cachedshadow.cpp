#include "cachedshadow.h"

#include <QtWidgets/private/qwidget_p.h>

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of an exponential blur along a line of alpha values, both ways.
void blur_line(float* line, int count, int stride, float weight)
{
    float v = 0;
    for (int i = 0; i < count; ++i) {
        v += weight * (line[i * stride] - v);
        line[i * stride] = v;
    }
    v = 0;
    for (int i = count - 1; i >= 0; --i) {
        v += weight * (line[i * stride] - v);
        line[i * stride] = v;
    }
}

// The shadow of a picture: its alpha blurred by the radius, in the colour.
QImage shadow_of(const QImage& picture, qreal radius, const QColor& colour)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]) / 255.0f;
    }
    if (radius > 0) {
        const float weight = float(1.0 - std::exp(-2.3 / (radius + 1.0)));
        for (int y = 0; y < h; ++y)
            blur_line(&alpha[size_t(y) * w], w, 1, weight);
        for (int x = 0; x < w; ++x)
            blur_line(&alpha[size_t(x)], h, w, weight);
    }
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    const float strength = float(colour.alphaF());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qBound(0, int(alpha[size_t(y) * w + x] * strength * 255.0f + 0.5f), 255);
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    return shadow;
}

// true when every pixel of the rectangle is fully opaque
bool opaque(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect inside = area & image.rect();
    if (inside != area)
        return false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// The picture with everything outside the rectangle cleared.
QImage own_part(const QImage& picture, const QRect& own)
{
    QImage part(picture.size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1);
    QPainter p(&part);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(own.topLeft(), source, own);
    p.end();
    part.setDevicePixelRatio(picture.devicePixelRatio());
    return part;
}

} // namespace

cachedshadow::cachedshadow(QWidget* widget) : m_widget(widget)
{
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, &cachedshadow::forget);
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, &cachedshadow::forget);
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, &cachedshadow::forget);
    if (widget)
        widget->installEventFilter(this);
}

bool cachedshadow::eventFilter(QObject*, QEvent* event)
{
    if (m_shaped) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Show:
        case QEvent::EnabledChange:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::LayoutDirectionChange:
            forget();
            break;
        default:
            break;
        }
    }
    return false;
}

void cachedshadow::forget()
{
    m_shadow = QPixmap();
    m_size = QSize();
}

void cachedshadow::draw(QPainter* painter)
{
    if (!painter->isActive()) {
        // inside a shadowed widget whose painter did not rest: the widget
        // itself still paints, its shadow cannot; from the ancestor's next
        // paint on it does
        tell_ancestors();
        drawSource(painter);
        return;
    }
    if (blurRadius() <= 0 && offset().isNull()) {
        draw_widget(painter);
        return;
    }
    const QSize size = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect().size();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (size != m_size || !qFuzzyCompare(ratio, m_ratio))
        measure(size, ratio);
    if (m_shadow.isNull()) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    painter->drawPixmap(m_at, m_shadow);
    draw_widget(painter);
}

void cachedshadow::draw_widget(QPainter* painter)
{
    QBackingStore* surface = m_nested && m_widget ? m_widget->backingStore() : nullptr;
    QPaintDevice* device = painter->device();
    if (!surface || device != surface->paintDevice()) {
        drawSource(painter);
        return;
    }
    // On the window's surface Qt gives each shadowed widget inside a painter of
    // its own on the same device, which cannot begin while this one is active.
    // drawSource paints through the widgets' own painters, not this one: it
    // rests meanwhile.
    const QTransform transform = painter->worldTransform();
    painter->end();
    drawSource(painter);
    painter->begin(device);
    painter->setWorldTransform(transform);
}

void cachedshadow::tell_ancestors()
{
    if (!m_widget)
        return;
    for (QWidget* w = m_widget->parentWidget(); w; w = w->parentWidget()) {
        auto* outer = qobject_cast<cachedshadow*>(w->graphicsEffect());
        if (outer && !outer->m_nested) {
            outer->m_nested = true;
            w->update();
        }
    }
}

QPixmap cachedshadow::picture_of_widget(const QSize& size, qreal ratio, QPoint* at)
{
    if (!m_widget)
        return QPixmap();
    // drawn as sourcePixmap() draws it, but not kept in the effect's own
    // cache: a kept picture would stand in for the widget in drawSource()
    const QRect padded = boundingRectFor(QRectF(QPointF(0, 0), QSizeF(size))).toAlignedRect();
    *at = padded.topLeft();
    QPixmap picture(padded.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // What QWidget::render(&picture, offset, QRegion(), DrawChildren) draws,
    // without what render() does first: it walks every widget of the window
    // for pending move and resize events, which costs as much as the window
    // holds (a long list: hundreds of milliseconds for each picture). The
    // widget is shown and being painted, so its geometry is settled; its own
    // effect is under way, so it is drawn plainly.
    QWidgetPrivate::get(m_widget)->drawWidget(&picture, QRegion(m_widget->rect()), -padded.topLeft(),
                                              QWidgetPrivate::DrawPaintOnScreen | QWidgetPrivate::DrawInvisible
                                                  | QWidgetPrivate::DrawRecursive
                                                  | QWidgetPrivate::DontSetCompositionMode);
    return picture;
}

void cachedshadow::measure(const QSize& size, qreal ratio)
{
    m_size = size;
    m_ratio = ratio;
    m_shadow = QPixmap();
    if (m_widget && !m_nested) {
        const QList<QWidget*> inside = m_widget->findChildren<QWidget*>();
        m_nested = std::any_of(inside.begin(), inside.end(), [](QWidget* w) {
            return qobject_cast<cachedshadow*>(w->graphicsEffect()) != nullptr;
        });
    }
    QPoint at;
    const QPixmap picture = picture_of_widget(size, ratio, &at);
    if (picture.isNull() || size.isEmpty())
        return;
    const qreal dpr = picture.devicePixelRatioF();
    // the widget's own rectangle inside the padded picture, in pixels
    const QRect own(QPointF(-at.x() * dpr, -at.y() * dpr).toPoint(), (QSizeF(size) * dpr).toSize());
    // Only the widget's own rectangle casts the shadow: what the picture holds
    // outside it are the shadows of shadowed widgets inside, which would fall
    // again, dark and displaced, past the widget's edges.
    const QImage image = own_part(picture.toImage(), own);
    m_shaped = !opaque(image, own);
    // the stock effect blurs a half-size picture by half the radius: the same
    // spread at full size is half the radius
    m_shadow = QPixmap::fromImage(shadow_of(image, blurRadius() * dpr / 2, color()));
    m_shadow.setDevicePixelRatio(dpr);
    m_at = QPointF(at) + offset();
}
