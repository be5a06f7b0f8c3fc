#pragma once

#include "ui/dynamic_design.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// A small clickable icon on a rectangular or round tinted background, with an
// optional hover effect. released() is emitted on the press of the left button.
class cst_iconlabel : public QWidget
{
    Q_OBJECT
public:
    cst_iconlabel(const QString& icon, dyn_iconsize size, int margin, const QColor& background,
                  unsigned char alpha, bool round, bool shadow, bool hover);
    ~cst_iconlabel() override;

    void set_icon(const QString& path);
    // the edge in physical pixels: multiplied by the device pixel ratio
    void set_icosize(int edge);
    void set_bgcolor(const QColor& colour);
    void set_icomargin(int margin);
    void set_bgalpha(unsigned char alpha);

    // what is drawn: the background (with the current alpha) and the icon
    QColor background() const { return m_bg; }
    const QPixmap& pixmap() const { return m_pixmap; }
    int icon_edge() const { return m_edge; }

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build();

    QString m_icon;
    int m_edge;
    QColor m_bg;
    int m_margin;
    unsigned char m_alpha;
    QSize m_pixmap_size;
    QSize m_widget_size;
    QPixmap m_pixmap;
    bool m_round;
    bool m_shadow;
    bool m_hover;
    bool m_cursor_pushed = false;
};
