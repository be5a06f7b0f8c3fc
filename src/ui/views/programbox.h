#pragma once

#include <QSizePolicy>
#include <QString>

class QColor;
class QLabel;
class QWidget;

// The look the boxes of a running measurement program share: a solid
// background of the widget's own palette and a width that takes the row.
namespace programbox {

void style(QWidget* box, QSizePolicy::Policy vertical, int min_height = 32);
void set_background(QWidget* box, const QColor& colour);
// program texts, answers and names come from the chemistry database: never rich text
QLabel* plain_label(const QString& text);

} // namespace programbox
