/*
 * Lays out a "caption<tab>value" label so its value lines up with the values of its sibling
 * caption labels. tab_stop() measures the widest caption among them, and both the size hint and
 * the painting use that stop, so the value column moves with the widest caption.
 */
#include "cst_captionlabel.h"

#include <QPainter>
#include <QTextOption>

namespace {

// the space between the widest caption and the values
constexpr int column_gap = 12;

} // namespace

cst_captionlabel::cst_captionlabel()
{
    setTextFormat(Qt::PlainText);
}

int cst_captionlabel::tab_stop() const
{
    // The label itself is always counted, even without a parent, so a lone label's stop is its own
    // caption width plus the gap.
    QList<const cst_captionlabel*> peers{this};
    if (QWidget* parent = parentWidget()) {
        for (const cst_captionlabel* l : parent->findChildren<cst_captionlabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l != this)
                peers << l;
    }
    int widest = 0;
    for (const cst_captionlabel* l : qAsConst(peers))
        widest = qMax(widest, l->fontMetrics().horizontalAdvance(l->text().section(QLatin1Char('\t'), 0, 0)));
    return widest + column_gap;
}

QSize cst_captionlabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QString value = text().section(QLatin1Char('\t'), 1);
    const QMargins m = contentsMargins();
    // Example: stop 77, value 50 px and no margins give a width of 127.
    return QSize(tab_stop() + fm.horizontalAdvance(value) + m.left() + m.right(), fm.height() + m.top() + m.bottom());
}

QSize cst_captionlabel::minimumSizeHint() const
{
    return sizeHint();
}

void cst_captionlabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    QTextOption option(alignment());
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tab_stop());
    // The painted tab stop matches the one sizeHint() used, so the value fits the width it asked
    // for.
    p.drawText(QRectF(contentsRect()), text(), option);
}
