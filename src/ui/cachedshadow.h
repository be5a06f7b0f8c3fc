#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPixmap>
#include <QPointer>

// The design's drop shadow, drawn from a cache. The stock effect asks its
// widget for a picture of itself on every paint, and each such picture first
// walks every widget of the window with its updates switched off: on a screen
// with a long list every shadowed button costs as much as the whole list. Here
// the widget is pictured once, without that walk, and its shadow kept; later
// paints draw the kept shadow and then the widget in place. The shadow follows
// the widget's shape, so it is made again when that can change: a new size, and
// for a widget with see-through parts (round, translucent, an icon on nothing)
// the events that change its look (hover, enabled, style, palette, font, shown
// again). A widget opaque to its edges casts the shadow of its rectangle
// whatever it shows. Shadowed widgets may hold shadowed widgets: on the
// window's surface the outer effect's painter rests while the inside is drawn
// (see draw_widget()).
class cachedshadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT
public:
    // the effect of this widget (the widget takes it with setGraphicsEffect)
    explicit cachedshadow(QWidget* widget);

    // true while the shadow is kept for the next paint
    bool cached() const { return !m_shadow.isNull(); }
    // true once shadowed widgets were found inside the widget
    bool holds_shadows() const { return m_nested; }

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // pictures the widget and keeps its shadow
    void measure(const QSize& size, qreal ratio);
    // the widget and its children on nothing, padded to the shadow's reach;
    // `at` is the picture's top left in the widget's coordinates
    QPixmap picture_of_widget(const QSize& size, qreal ratio, QPoint* at);
    void forget();
    // the widget and its children, on the painter of this paint
    void draw_widget(QPainter* painter);
    // every shadowed ancestor lets its painter rest from its next paint on
    void tell_ancestors();

    QPointer<QWidget> m_widget;

    QPixmap m_shadow;
    QPointF m_at;          // where the kept shadow is drawn, in the widget's coordinates
    QSize m_size;          // the widget size it was made for
    qreal m_ratio = 0;     // and the device pixel ratio
    bool m_shaped = false; // the widget has see-through parts
    bool m_nested = false; // shadowed widgets inside
};
