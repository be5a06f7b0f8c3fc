#include "fragwtplist.h"

#include "ui/cst_iconlabel.h"
#include "ui/views/headerbar.h"
#include "ui/views/wtplistitem.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDebug>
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
    qDebug() << "ui/fragments/fragwtplist" << "refreshing";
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

    auto* layout = qobject_cast<QVBoxLayout*>(m_list->layout());
    for (const auto& entry : qAsConst(sorted))
        layout->addWidget(new wtplistitem(entry.second), 0);
}

void fragwtplist::unload()
{
    for (wtplistitem* row : m_list->findChildren<wtplistitem*>()) {
        row->setParent(nullptr);
        row->hide();
        delete row;
    }
    m_loaded = false;
}

QList<wtplistitem*> fragwtplist::rows() const
{
    QList<wtplistitem*> result;
    QLayout* layout = m_list->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* row = qobject_cast<wtplistitem*>(layout->itemAt(i)->widget()))
            result.append(row);
    }
    return result;
}
