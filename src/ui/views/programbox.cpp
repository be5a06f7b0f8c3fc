/*
 * Gives the boxes of a measurement program their shared look. style() sets the chemistry-group
 * background through set_background(), plus the size policy and minimum height. plain_label()
 * makes labels that never read their text as rich text.
 */
#include "programbox.h"

#include "ui/design.h"

#include <QLabel>
#include <QWidget>

namespace programbox {

void style(QWidget* box, QSizePolicy::Policy vertical, int min_height)
{
    set_background(box, design::color_chemgrp);
    box->setSizePolicy(QSizePolicy::MinimumExpanding, vertical);
    box->setMinimumHeight(min_height);
}

void set_background(QWidget* box, const QColor& colour)
{
    QPalette p = design::basePalette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    design::setPalette(box, p);
    box->setAutoFillBackground(true);
}

QLabel* plain_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace programbox
