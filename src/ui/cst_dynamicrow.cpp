/*
 * Arranges a fixed list of widgets in one box layout chosen from the fragment controller's modes.
 * In single-pane view the layout is rebuilt on each orientation change: vertical in portrait,
 * horizontal in landscape. The dual views build one horizontal layout and keep it.
 */
#include "cst_dynamicrow.h"

#include <QBoxLayout>

cst_dynamicrow::cst_dynamicrow(const QList<QWidget*>& widgets, const QList<int>& stretches, QWidget* parent)
    : QWidget(parent)
    , m_widgets(widgets)
{
    // Missing stretches default to 1: widgets {a, b, c} with stretches {4} get 4, 1, 1.
    for (int i = 0; i < widgets.size(); ++i)
        m_stretches << stretches.value(i, 1);
    start();
}

cst_dynamicrow::cst_dynamicrow(const QList<QWidget*>& widgets, int stretch, QWidget* parent)
    : QWidget(parent)
    , m_widgets(widgets)
{
    for (int i = 0; i < widgets.size(); ++i)
        m_stretches << stretch;
    start();
}

void cst_dynamicrow::start()
{
    fragmentcontroller* c = fragmentcontroller::instance();
    // Without a controller no layout is made, and layout_kind() stays 0.
    if (!c)
        return;
    connect(c, &fragmentcontroller::orientationmode_changed, this, &cst_dynamicrow::on_orientation_changed);
    on_orientation_changed(c->get_orientationmode());
}

void cst_dynamicrow::on_orientation_changed(fragmentcontroller::orientationmode new_mode)
{
    const fragmentcontroller* c = fragmentcontroller::instance();
    const int view = c ? c->get_viewmode() : 0;
    if (view == fragmentcontroller::vm_single) {
        // The old layout must be deleted first because setLayout() does not replace a layout a
        // widget already has.
        if (m_layout) {
            for (QWidget* w : qAsConst(m_widgets))
                m_layout->removeWidget(w);
            delete m_layout;
            m_layout = nullptr;
        }
        const bool landscape = new_mode == fragmentcontroller::om_landscape;
        m_layout = landscape ? static_cast<QBoxLayout*>(new QHBoxLayout()) : new QVBoxLayout();
        m_kind = landscape ? 2 : 1;
        for (int i = 0; i < m_widgets.size(); ++i)
            m_layout->addWidget(m_widgets[i], landscape ? m_stretches[i] : 0);
        setLayout(m_layout);
    } else if (view == fragmentcontroller::vm_dual || view == fragmentcontroller::vm_dual_orientation) {
        // Dual views keep their first layout and ignore later orientation changes; any other view
        // value leaves the row untouched.
        if (m_layout)
            return;
        m_layout = new QHBoxLayout();
        m_kind = 2;
        for (int i = 0; i < m_widgets.size(); ++i)
            m_layout->addWidget(m_widgets[i], m_stretches[i]);
        setLayout(m_layout);
    }
}
