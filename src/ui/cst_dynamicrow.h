#pragma once

#include "ui/fragmentcontroller.h"

#include <QList>
#include <QWidget>

class QBoxLayout;

// A row of widgets side by side; in single-pane mode it stacks them in portrait
// and puts them side by side in landscape, following the controller.
class cst_dynamicrow : public QWidget
{
    Q_OBJECT
public:
    // widget i gets stretches[i], or 1 when there is none
    cst_dynamicrow(const QList<QWidget*>& widgets, const QList<int>& stretches, QWidget* parent);
    cst_dynamicrow(const QList<QWidget*>& widgets, int stretch, QWidget* parent);

    QBoxLayout* row_layout() const { return m_layout; }
    // 0 none yet, 1 vertical, 2 horizontal
    int layout_kind() const { return m_kind; }

private slots:
    void on_orientation_changed(fragmentcontroller::orientationmode new_mode);

private:
    void start();

    QList<QWidget*> m_widgets;
    QList<int> m_stretches;
    QBoxLayout* m_layout = nullptr;
    int m_kind = 0;
};
