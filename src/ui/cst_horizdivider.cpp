/*
 * Draws a one-pixel line as a child widget filled with a colour. The line sits in a vertical
 * layout whose margins set the space around it, and both constructors pass their margins to
 * build().
 */
#include "cst_horizdivider.h"

#include "ui/design.h"

#include <QVBoxLayout>

cst_horizdivider::cst_horizdivider(int margin, int alpha, const QColor& colour)
    : QWidget(nullptr)
{
    build(margin, margin, margin, margin, alpha, colour);
}

cst_horizdivider::cst_horizdivider(int hmargin, int top, int bottom, int alpha, const QColor& colour)
    : QWidget(nullptr)
{
    build(hmargin, top, hmargin, bottom, alpha, colour);
}

void cst_horizdivider::build(int left, int top, int right, int bottom, int alpha, QColor colour)
{
    // colour is a copy, so setting its alpha leaves the caller's colour unchanged; alpha 96 is
    // about 38% opacity.
    colour.setAlpha(alpha);
    // The fixed vertical policy holds the height to the line plus margins, e.g. 1 + 2 + 2 = 5 px.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_line = new QWidget(this);
    m_line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_line->setFixedHeight(1);
    m_line->setAutoFillBackground(true);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, colour);
    design::setPalette(m_line, pal);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(left, top, right, bottom);
    layout->addWidget(m_line);
}
