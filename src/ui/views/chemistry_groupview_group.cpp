/*
 * Builds one block of the method browser: a coloured title bar with the group's name and a view
 * button, a divider, and a container with one row for each method of the group. The container
 * starts hidden. The button toggles it, and expand and contract set it. match_filter decides from
 * the filter text which rows, the container and the block itself are visible.
 */
#include "chemistry_groupview_group.h"

#include "chemdb/cq_group.h"
#include "chemdb/cq_scenario.h"
#include "common/logcategories.h"
#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/views/chemistry_groupview_method.h"

#include <QAbstractButton>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
void fill_window(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

chemistry_groupview_group::chemistry_groupview_group(cq_group* group) : m_search(group->get_name())
{
    fill_window(this, design::color_datalist_row_bg);

    auto* title = new QWidget();
    fill_window(title, design::color_formwidget_title);
    auto* title_layout = new QHBoxLayout(title);
    title_layout->setContentsMargins(6, 4, 8, 4);
    title_layout->setSpacing(0);
    auto* name = new QLabel(m_search);
    name->setTextFormat(Qt::PlainText);
    name->setFont(*design::font_text_big);
    title_layout->addWidget(name, 1);
    m_view = dynamic_design::mkIconButton(dyn_btn_xs, QStringLiteral("expand_more"), false);
    title_layout->addWidget(m_view);

    m_container = new QWidget();
    auto* rows = new QVBoxLayout(m_container);
    rows->setContentsMargins(4, 0, 0, 0);
    rows->setSpacing(0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(title);
    outer->addWidget(new cst_horizdivider(0, 128, design::fcolor_white1));
    outer->addWidget(m_container);

    for (const cq_scenario_ptr& scenario : group->get_scenarios()) {
        try {
            auto* method = new chemistry_groupview_method(scenario.get());
            m_methods.append(method);
            rows->addWidget(method);
        } catch (...) {
            // A row that fails to build is logged and left out, and the other rows still go in.
            qCDebug(lc_ui) << "exception adding group method item";
        }
    }
    connect(m_view, &QAbstractButton::released, this, &chemistry_groupview_group::on_view_btn);
    m_container->hide();
}

void chemistry_groupview_group::expand() { m_container->show(); }

void chemistry_groupview_group::contract() { m_container->hide(); }

// Shows the container when it is hidden and hides it when it is shown.
void chemistry_groupview_group::on_view_btn() { m_container->setVisible(m_container->isHidden()); }

void chemistry_groupview_group::match_filter(const QString& text)
{
    bool shown;
    // Take a group named Water with rows pH and Iron. The text "wat" matches the name, so both
    // rows, the container and the block show. The text "iron" misses the name, so only Iron shows
    // and the block stays. The text "zinc" hides the block. An empty text shows every row and
    // opens the container, and a block without rows is then hidden.
    if (text.isEmpty() || m_search.contains(text, Qt::CaseInsensitive)) {
        for (chemistry_groupview_method* m : qAsConst(m_methods))
            m->show();
        shown = text.isEmpty() ? !m_methods.isEmpty() : true;
        m_container->setVisible(!m_methods.isEmpty());
    } else {
        bool any = false;
        for (chemistry_groupview_method* m : qAsConst(m_methods)) {
            const bool match = m->match_filter(text);
            m->setVisible(match);
            any = any || match;
        }
        shown = any;
        m_container->setVisible(any);
    }
    setVisible(shown);
}
