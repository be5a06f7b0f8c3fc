#pragma once

#include <QCheckBox>
#include <QColor>
#include <QPushButton>

class QLayoutItem;
class QPainter;

// The check box and the detail button of the rows of long lists, drawn by
// themselves. They look like the design's check box and icon button, but carry
// no style sheet: a widget with a style sheet of its own gets a style object
// and parsed rules of its own, which made every row many times dearer to
// build and to hold.
namespace listrowparts {

class check : public QCheckBox
{
public:
    explicit check(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_edge;
};

class button : public QPushButton
{
public:
    // the design's icon of this name, at the design's size of icon buttons
    button(const QString& icon, int size, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// a line one pixel high across the item's geometry, as the design's dividers
void divider(QPainter& painter, const QLayoutItem* item, int alpha);

} // namespace listrowparts
