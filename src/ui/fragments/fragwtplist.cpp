#include "fragwtplist.h"

#include "common/logcategories.h"
#include "ui/cst_iconlabel.h"
#include "ui/views/headerbar.h"
#include "ui/views/wtplistitem.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

fragwtplist::fragwtplist(QWidget* parent, fragmentcontroller* controller)
    //% "Water Treatment Products"
    : chemsubscreen(parent, controller, fc_wtplist, qtTrId("brivapp_wtp_list_title"))
{
    connect(UDB(), &udbproxy::database_updated, this, &fragwtplist::userdata_changed);

    QWidget* body = getBody();
    //% "Custom Products"
    m_header = new headerbar(qtTrId("brivapp_chemistry_wtp_header"), body);

    m_add = addTitleMenuItem(QStringLiteral(":/images/add_box.png"));
    connect(qobject_cast<cst_iconlabel*>(m_add), &cst_iconlabel::released, this, &fragwtplist::btn_add_wtp);

    // a dispatcher timer, not a posted call: the layout and paint of a batch
    // run before the next one is built
    m_batch = new QTimer(this);
    m_batch->setSingleShot(true);
    m_batch->setInterval(0);
    connect(m_batch, &QTimer::timeout, this, &fragwtplist::next_batch);

    m_list = new QWidget(body);
    new QVBoxLayout(m_list);

    auto* layout = qobject_cast<QVBoxLayout*>(body->layout());
    layout->addWidget(m_header, 0);
    layout->addWidget(m_list, 0);
    layout->addStretch(1);
}

void fragwtplist::onView(unsigned int, void*)
{
    reload();
}

void fragwtplist::btn_add_wtp()
{
    if (m_controller)
        m_controller->showfragment(fc_wtpdetail, 0, nullptr);
}

void fragwtplist::userdata_changed(int)
{
    qCDebug(lc_ui) << "ui/fragments/fragwtplist" << "refreshing";
    unload();
    if (isVisible())
        reload();
}

void fragwtplist::reload()
{
    if (m_loaded)
        return;
    m_loaded = true;

    // by lower-cased name, each key computed once
    QList<std::pair<QString, q_wtp*>> sorted;
    for (q_wtp* p : UDB()->get_wtps(ds_stored))
        sorted.append({p->get_product_name().toLower(), p});
    std::sort(sorted.begin(), sorted.end(),
              [](const std::pair<QString, q_wtp*>& a, const std::pair<QString, q_wtp*>& b) {
                  return a.first < b.first;
              });
    m_pending.clear();
    for (const auto& entry : qAsConst(sorted))
        m_pending.append(entry.second);
    m_next = 0;
    add_rows(first_rows);
    if (!is_complete())
        m_batch->start();
}

void fragwtplist::add_rows(int count)
{
    if (m_next >= m_pending.size())
        return;
    // Each batch goes into a page of its own, built hidden: no row is shown or
    // laid out on its own, and the page is styled and laid out in one step.
    auto* list_layout = qobject_cast<QVBoxLayout*>(m_list->layout());
    auto* page = new QWidget(m_list);
    page->hide();
    QSizePolicy policy = page->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    page->setSizePolicy(policy);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(list_layout->spacing());
    const int end = std::min(m_next + count, int(m_pending.size()));
    for (; m_next < end; ++m_next)
        layout->addWidget(new wtplistitem(m_pending.at(m_next)), 0);
    page->ensurePolished();
    list_layout->addWidget(page, 0);
    // The list grows for the page before the page is shown. The scroll area
    // enlarges the body only once the layout requests have gone up to it; a
    // page shown into the list at its old height would squeeze every row
    // above it meanwhile, and each batch would lay out all earlier rows twice.
    m_list->setMinimumHeight(list_layout->minimumSize().height());
    page->show();
}

void fragwtplist::next_batch()
{
    add_rows(batch_rows);
    if (!is_complete())
        m_batch->start();
}

void fragwtplist::unload()
{
    // the products stay valid until the database_updated that calls this
    m_batch->stop();
    m_pending.clear();
    m_next = 0;
    // the pages with their rows leave the list at once and are deleted when
    // control returns to the event loop, so the new rows are not kept waiting
    // for thousands of deletions; hidden, a row is never pressed again
    QLayout* layout = m_list->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    m_list->setMinimumHeight(0);
    m_loaded = false;
}

QList<wtplistitem*> fragwtplist::rows() const
{
    QList<wtplistitem*> result;
    QLayout* pages = m_list->layout();
    for (int p = 0; p < pages->count(); ++p) {
        QLayout* page = pages->itemAt(p)->widget()->layout();
        for (int i = 0; i < page->count(); ++i) {
            if (auto* row = qobject_cast<wtplistitem*>(page->itemAt(i)->widget()))
                result.append(row);
        }
    }
    return result;
}
