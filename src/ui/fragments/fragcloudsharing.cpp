/*
 * Builds the Data Sharing screen: a tab bar over two plain pages, one listing the databases
 * available to the user and one listing the accounts granted access. Each onView calls reload,
 * which, while the screen is visible and the cloud is active, drops unbuilt work, removes the row
 * holders from both pages, takes fresh lists from the sharingsource and fills the shared row
 * context. build_rows then shows the own row and up to 12 rows of each list at once. A
 * zero-interval single-shot timer repeats this with 25 rows per list until both pending lists are
 * empty.
 */
#include "fragcloudsharing.h"

#include "ui/cst_formwidget.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/views/row_available.h"
#include "ui/views/row_granted.h"
#include "ui/views/sharingsource.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// a screenful of rows is built at once, the rest in batches between events
const int k_first_rows = 12;
// For example, with 60 available shares the first call builds the own row and 12 shares, then
// timer calls add 25 and 23, which makes three holders in all.
const int k_batch_rows = 25;

// without the drop shadow: a shadow effect renders the whole page, every
// row of a long list, off screen at each repaint
cst_formwidget* plain_page()
{
    auto* page = new cst_formwidget(QString(), true);
    // Zero spacing and margins let the rows of one batch sit edge to edge.
    page->get_inner_layout()->setSpacing(0);
    page->get_inner_layout()->setContentsMargins(0, 0, 0, 0);
    return page;
}

// Rows go into the page one batch at a time, each batch in a holder of its
// own: adding rows one by one to a shown page would lay out the whole page
// again for each row.
const char* const k_holder = "rowbatch";

QBoxLayout* new_batch(QWidget*& holder)
{
    // The holder comes back through the reference, and build_rows adds it to the page only after
    // filling it, so the page lays out once per batch.
    holder = new QWidget;
    holder->setObjectName(QLatin1String(k_holder));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void remove_rows(QWidget* page)
{
    // Only direct children of the given widget that carry the holder name are deleted, each
    // together with the rows inside it; other children stay.
    for (QWidget* holder : page->findChildren<QWidget*>(QLatin1String(k_holder), Qt::FindDirectChildrenOnly)) {
        holder->hide();
        delete holder;
    }
}

} // namespace

fragcloudsharing::fragcloudsharing(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_cloudsharing, QStringLiteral("Data Sharing"))
    , m_source(std::make_shared<sharingsource>())
{
    m_batch_timer = new QTimer(this);
    m_batch_timer->setSingleShot(true);
    // With an interval of 0, the next batch runs once the event loop has handled what is waiting,
    // so input and painting go on between batches.
    m_batch_timer->setInterval(0);
    connect(m_batch_timer, &QTimer::timeout, this, [this] { build_rows(k_batch_rows); });

    // Both pages must exist before the tab bar is built, since the tab bar is given them as its
    // two tabs.
    initAvail();
    initGranted();
    m_tabs = new cst_tabbar({{0, QString(), QStringLiteral("Available databases"), m_avail},
                             {1, QString(), QStringLiteral("Grant Access"), m_granted}});

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_tabs);
    body->addWidget(m_avail);
    body->addWidget(m_granted);
    body->addStretch(1);
}

fragcloudsharing::~fragcloudsharing()
{
    // Stops the timer and frees the share objects whose rows were never built.
    drop_pending();
}

void fragcloudsharing::initAvail()
{
    m_avail = plain_page();
}

void fragcloudsharing::initGranted()
{
    m_granted = plain_page();
    // The divider and the Add new button go in the sub layout, not the inner layout that receives
    // the row holders, so they stay in place across reloads.
    QBoxLayout* lower = m_granted->get_sub_layout();
    lower->addSpacing(8);
    lower->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));
    lower->addSpacing(8);
    auto* add_row = new QHBoxLayout;
    add_row->setContentsMargins(0, 0, 8, 8);
    add_row->addStretch(1);
    // no action is attached to it yet
    add_row->addWidget(new cst_toolbutton(QStringLiteral(":/images/add_account.png"),
                                          dynamic_design::get_btn_size(dyn_btn_m), QStringLiteral("Add new")));
    lower->addLayout(add_row);
}

void fragcloudsharing::set_source(std::shared_ptr<sharingsource> source)
{
    // The new source is first used at the next reload, which reads its lists and puts it into the
    // row context.
    m_source = std::move(source);
}

void fragcloudsharing::onView(unsigned int, void*)
{
    reload();
}

void fragcloudsharing::onTitleBtnPressed()
{
    m_controller->showfragment(fc_cloudaccount, 0, nullptr);
}

void fragcloudsharing::reload()
{
    if (!isVisible())
        return;
    udbproxy* udb = UDB();
    if (!udb->is_cloud_active()) {
        m_controller->showfragment(fc_cloud, 0, nullptr);
        return;
    }
    // The timer is stopped and the old pending shares are freed before the lists are replaced, so
    // the pointers they held are not leaked.
    drop_pending();
    remove_rows(m_avail->container());
    remove_rows(m_granted->container());

    m_pending_avail = m_source->get_shared_to_me();
    m_pending_granted = m_source->get_shared_by_me();
    m_own.set_username(udb->cloud_account_name());

    m_context.own_name = m_own.get_username();
    m_context.using_shared = udb->cloud_using_shared_account();
    m_context.current_shared = udb->get_current_shared_username();
    m_context.source = m_source;

    // The own row and the background pattern restart on each reload: the available tab shows the
    // own row plain, then alternate, plain, alternate; the granted tab starts plain.
    m_own_row_pending = true;
    m_next_avail_alternate = true;
    m_next_granted_alternate = false;
    build_rows(k_first_rows);
}

void fragcloudsharing::build_rows(int count)
{
    if (m_own_row_pending || !m_pending_avail.isEmpty()) {
        QWidget* holder = nullptr;
        QBoxLayout* rows = new_batch(holder);
        // neighbouring rows always differ: the own row is plain, the next alternate
        if (m_own_row_pending)
            rows->addWidget(new row_available(m_own, false, m_context));
        // The own row is built only in the first batch after a reload.
        m_own_row_pending = false;
        for (int i = 0; i < count && !m_pending_avail.isEmpty(); ++i) {
            // The unique_ptr deletes each share once its row has been built from it.
            const std::unique_ptr<q_cloudshare> share(m_pending_avail.takeFirst());
            rows->addWidget(new row_available(*share, m_next_avail_alternate, m_context));
            m_next_avail_alternate = !m_next_avail_alternate;
        }
        m_avail->get_inner_layout()->addWidget(holder, 0);
    }
    if (!m_pending_granted.isEmpty()) {
        QWidget* holder = nullptr;
        QBoxLayout* rows = new_batch(holder);
        for (int i = 0; i < count && !m_pending_granted.isEmpty(); ++i) {
            const std::unique_ptr<q_cloudshare> share(m_pending_granted.takeFirst());
            rows->addWidget(new row_granted(*share, m_next_granted_alternate, m_source));
            m_next_granted_alternate = !m_next_granted_alternate;
        }
        m_granted->get_inner_layout()->addWidget(holder, 0);
    }
    // The timer is restarted only while shares remain, so the last batch leaves it stopped.
    if (rows_pending())
        m_batch_timer->start();
}

bool fragcloudsharing::rows_pending() const
{
    return !m_pending_avail.isEmpty() || !m_pending_granted.isEmpty();
}

void fragcloudsharing::drop_pending()
{
    if (m_batch_timer)
        m_batch_timer->stop();
    // qDeleteAll frees the objects; clear then empties the lists of the freed pointers.
    qDeleteAll(m_pending_avail);
    qDeleteAll(m_pending_granted);
    m_pending_avail.clear();
    m_pending_granted.clear();
}
