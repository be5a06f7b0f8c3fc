#include "vxaccountsview.h"

#include "devices/vexamet/vx_info.h"
#include "ui/cst_formwidget.h"
#include "ui/devicestatus.h"
#include "ui/views/vxaccountitem.h"

#include <QHash>
#include <QTimer>
#include <QVBoxLayout>

vxaccountsview::vxaccountsview(QWidget* parent)
    : QWidget(parent)
{
    devicestatus::connect_vexamet(&vexametdevice::onDataChanged, this, &vxaccountsview::on_VX_data_changed);
    // a session start announces no data change, only its status
    devicestatus::connect_vexamet_status(this, &vxaccountsview::on_VX_status);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = new cst_formwidget(this, QString(), true);
    layout->addWidget(m_form);
}

void vxaccountsview::on_VX_status(vx_status status)
{
    if (status == vxs_synchronised)
        on_VX_data_changed();
}

void vxaccountsview::on_VX_data_changed()
{
    vexametdevice* session = devicestatus::vexamet_session();
    if (!session || session->getStatus() != vxs_synchronised)
        return;
    // a copy: the session's thread rewrites its snapshot
    rebuild(session->getInfoCopy());
}

vxaccountitem* vxaccountsview::asking_row() const
{
    for (vxaccountitem* row : m_rows)
        if (row->asking())
            return row;
    return nullptr;
}

void vxaccountsview::rebuild_waiting()
{
    if (!m_waiting)
        return;
    const vx_info info = *m_waiting;
    m_waiting.reset();
    rebuild(info);
}

void vxaccountsview::rebuild(const vx_info& info)
{
    // A row's question runs an event loop, in which a re-read device arrives;
    // deleting the row there would free it (and its box) under its own
    // handler. The newest snapshot waits for the question instead.
    if (asking_row()) {
        m_waiting = info;
        return;
    }
    m_waiting.reset();
    // The old rows leave with their page at once and are deleted once control
    // is back in the event loop.
    if (m_page) {
        m_page->hide();
        m_form->get_inner_layout()->removeWidget(m_page);
        m_page->deleteLater();
        m_page = nullptr;
    }
    m_rows.clear();

    // measurement counts in one pass over the measurements
    QHash<int, int> counts;
    counts.reserve(int(info.accounts.size()));
    for (const h2omeasurement& m : info.measurements)
        ++counts[m.account_id];

    // The rows go into a page that is hidden while they are built and shown
    // as a whole: a row added to a shown box is shown on its own later, and
    // each such show lays out the whole column again (quadratic in the rows).
    // The page keeps its styled height from the start, so the boxes above it
    // cannot squeeze its rows while they grow for it.
    QBoxLayout* inner = m_form->get_inner_layout();
    m_page = new QWidget(m_form->container());
    m_page->hide();
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(inner->spacing());
    bool alternate = false;
    for (const h2oaccount& a : info.accounts) {
        auto* row = new vxaccountitem(a, counts.value(a.id), alternate);
        // later: the row's handler is still running
        connect(row, &vxaccountitem::question_closed, this,
                [this] { QTimer::singleShot(0, this, &vxaccountsview::rebuild_waiting); });
        column->addWidget(row);
        m_rows.append(row);
        alternate = !alternate;
    }
    m_page->ensurePolished();
    m_page->setMinimumHeight(m_page->sizeHint().height());
    m_form->addSingleWidget(m_page, 0, Qt::Alignment());
    m_page->show();
}
