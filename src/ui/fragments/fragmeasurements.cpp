/*
 * Shows one account's measurements and details on two tabs, and acts on the checked measurements:
 * PDF report, delete, move to another account, add a manual one. The selected account id is kept
 * as a database option; reload reads it, fills the details labels and rebuilds the list from the
 * account's measurements, newest first. Rows are built lazily: build_for creates rows within a
 * time budget until enough are visible, and the single-shot timer or scrolling continues the work.
 * m_ids, m_marks, m_rows and m_source run parallel by index. Each database update bumps
 * m_generation, and code that lets events run checks it afterwards and drops stale work.
 */
#include "fragmeasurements.h"

#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_scenario.h"
#include "common/logcategories.h"
#include "devices/brivola/brivolamgr.h"
#include "reports/exports.h"
#include "ui/cst_busybox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_tabbar.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "ui/pagedrows.h"
#include "ui/reportflow.h"
#include "ui/views/accselitem.h"
#include "ui/views/measurelistitem.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Database option holding the selected account id; onView writes it, and reload_once and
// data_changed read it, so the selection outlives this screen.
const QString k_selected = QStringLiteral("selected_account_id");

// time given to the rows of the first screenful, and to each later batch
constexpr qint64 first_budget_ms = 80;
// The loop in build_for checks the clock before each row, so a batch starts no new row after 25 ms
// and then returns to the event loop; a slow row can still run past the budget.
constexpr qint64 batch_budget_ms = 25;
// built rows that fill the first screenful
constexpr int screenful = 40;

} // namespace

fragmeasurements::fragmeasurements(QWidget* parent, fragmentcontroller* controller)
    //% "Details"
    : uifragment(parent, controller, fc_measurements, qtTrId("desktop_sw_fragmeasurements_details"))
{
    // Single shot with interval 0: it fires once on the next pass of the event loop, so each batch
    // is started explicitly by build_for or more_rows and never repeats by itself.
    m_batch.setSingleShot(true);
    m_batch.setInterval(0);
    connect(&m_batch, &QTimer::timeout, this, &fragmeasurements::build_batch);
    // rows further down are built as the list is scrolled towards them
    connect(getScrollArea()->verticalScrollBar(), &QScrollBar::valueChanged, this, &fragmeasurements::more_rows);
    // Adding or hiding rows changes the range, so more_rows checks again whether the area below
    // the visible part still needs rows.
    connect(getScrollArea()->verticalScrollBar(), &QScrollBar::rangeChanged, this, &fragmeasurements::more_rows);

    // The body's layout must be a QVBoxLayout; static_cast does not check it.
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    m_list_page = new QWidget();
    m_details_page = new QWidget();
    // The ids 0 and 1 given here are the values tabbar_tabchanged switches on.
    m_tabbar = new cst_tabbar({
        //% "Measurements"
        {0, QStringLiteral("measurements"), qtTrId("corbinel_measures_tab_title_measurements"), m_list_page},
        //% "Details"
        {1, QStringLiteral("account_settings"), qtTrId("corbinel_measures_tab_title_details"), m_details_page},
    });
    connect(m_tabbar, &cst_tabbar::tab_activated, this, &fragmeasurements::tabbar_tabchanged);

    // details page
    auto* dlayout = new QVBoxLayout(m_details_page);
    dlayout->setContentsMargins(0, 0, 0, 0);
    dlayout->setSpacing(0);
    auto* form = new cst_formwidget(QString(), false);
    dlayout->addWidget(form);
    // The untranslated id becomes the key in m_details, so fill_details and reload_once find a
    // label whatever the language.
    struct caption
    {
        const char* id;
        QString text;
    };
    const QList<QList<caption>> groups = {
        {
            //% "Measurements saved:"
            {"desktop_ui_measurements_saved", qtTrId("desktop_ui_measurements_saved")},
            //% "Activity:"
            {"desktop_ui_measurements_activity", qtTrId("desktop_ui_measurements_activity")},
        },
        {
            //% "Forename"
            {"desktop_ui_forename", qtTrId("desktop_ui_forename")},
            //% "Surname"
            {"desktop_ui_surname", qtTrId("desktop_ui_surname")},
            //% "Customer ID"
            {"desktop_ui_customer_id", qtTrId("desktop_ui_customer_id")},
            //% "Street"
            {"desktop_ui_street", qtTrId("desktop_ui_street")},
            //% "City"
            {"desktop_ui_city", qtTrId("desktop_ui_city")},
            //% "ZIP Code"
            {"desktop_ui_zipcode", qtTrId("desktop_ui_zipcode")},
        },
        {
            //% "Country"
            {"desktop_ui_country", qtTrId("desktop_ui_country")},
            //% "Canton"
            {"desktop_ui_canton", qtTrId("desktop_ui_canton")},
            //% "Email"
            {"desktop_ui_email", qtTrId("desktop_ui_email")},
            //% "Phone 1"
            {"desktop_ui_phone1", qtTrId("desktop_ui_phone1")},
            //% "Phone 2"
            {"desktop_ui_phone2", qtTrId("desktop_ui_phone2")},
            //% "Fax"
            {"desktop_ui_fax", qtTrId("desktop_ui_fax")},
            //% "Notes"
            {"desktop_ui_notes", qtTrId("desktop_ui_notes")},
        },
        {
            //% "Water-Source-Size m³"
            {"desktop_ui_poolsize", qtTrId("desktop_ui_poolsize")},
            //% "Water-Source-Notes"
            {"desktop_ui_poolnotes", qtTrId("desktop_ui_poolnotes")},
        },
    };
    // A row break separates the groups. Each label goes into m_details under its id, and
    // fill_details and reload_once call setText on the looked-up label without a null check, so
    // every id they use must appear in this table.
    for (int g = 0; g < groups.size(); ++g) {
        if (g > 0)
            form->addRowBreak();
        for (const caption& c : groups.at(g))
            m_details.insert(QLatin1String(c.id), form->addLabelRow(c.text, QString()));
    }
    m_details_page->hide();

    // list page
    auto* llayout = new QVBoxLayout(m_list_page);
    llayout->setContentsMargins(0, 0, 0, 0);
    llayout->setSpacing(0);
    // Shown only while reload_once lets events run before it builds the list.
    m_busy = new cst_busybox(nullptr, QStringLiteral("Loading..."));
    m_busy->hide();
    llayout->addWidget(m_busy);
    m_listbox = new cst_formwidget(QString(), true);
    m_listbox->get_inner_layout()->setContentsMargins(0, 0, 0, 0);
    m_listbox->get_inner_layout()->setSpacing(0);
    llayout->addWidget(m_listbox);
    //% "Filter is active!"
    m_notice = new QLabel(qtTrId("brivapp_measures_filter_active_notice"));
    m_notice->setFont(dynamic_design::get_font(dyn_fontsize(0)));
    QPalette warn = m_notice->palette();
    warn.setColor(QPalette::WindowText, design::color_textcolor_warning);
    m_notice->setPalette(warn);
    m_notice->setAlignment(Qt::AlignHCenter);
    m_notice->hide();
    m_listbox->addSingleWidget(m_notice, 1, Qt::Alignment());

    body->addWidget(m_tabbar);
    body->addWidget(m_details_page);
    body->addWidget(m_list_page);
    body->addStretch(1);

    // data_changed receives the id of the repository that was committed.
    connect(UDB(), &udbproxy::database_updated, this, &fragmeasurements::data_changed);
}

// A nonzero a selects that account and stores it; a == 0, as acc_selected passes, keeps the stored
// selection. The filter is applied again on every view, also when reload_once returned early
// because the same account is still selected.
void fragmeasurements::onView(unsigned int a, void*)
{
    if (a != 0)
        UDB()->set_option(k_selected, int(a));
    reload();
    post_reload_filter();
    scroll_up();
}

void fragmeasurements::onHide() {}

// The title button leads back to the account list.
void fragmeasurements::onTitleBtnPressed()
{
    if (m_controller)
        m_controller->showfragment(fc_accounts, 0, nullptr);
}

q_account* fragmeasurements::current_account() const
{
    // The account is looked up by id on each call, because a commit replaces the proxy's objects;
    // null when none is selected or the id is gone.
    return m_account_id ? UDB()->get_account(m_account_id) : nullptr;
}

void fragmeasurements::data_changed(int repo)
{
    // Repository 0 is ignored.
    if (repo == 0)
        return;
    // A commit of options alone leaves the proxy's accounts and measurements
    // as they were: the list stays, unless another account was selected.
    if (repo == rm_options && m_account_id != 0 && UDB()->get_optioni(k_selected, 0) == m_account_id)
        return;
    // the proxy's objects were replaced: nothing built from them is used again
    ++m_generation;
    // Zeroing the id stops reload_once from taking its same-account early return, so the list is
    // rebuilt from the new objects. Clearing m_source and m_accounts drops pointers into objects
    // the proxy replaced.
    m_account_id = 0;
    m_batch.stop();
    m_source.clear();
    m_accounts.clear();
    // While hidden, the rebuild waits until the next onView.
    if (isVisible()) {
        reload();
        post_reload_filter();
    }
}

// reload_once runs processEvents, and data_changed may call reload during it. The nested call only
// sets m_reload_again, and the outer loop runs reload_once again. Example: an update arrives while
// the busy box shows → data_changed bumps the generation, zeroes m_account_id and calls reload,
// which sets the flag; reload_once returns false; the loop repeats and builds the list from the
// new objects.
void fragmeasurements::reload()
{
    // a change announced while events run restarts the rebuild from the top
    if (m_in_reload) {
        m_reload_again = true;
        return;
    }
    m_in_reload = true;
    do {
        m_reload_again = false;
        if (!reload_once())
            m_reload_again = true;
    } while (m_reload_again);
    m_in_reload = false;
}

bool fragmeasurements::reload_once()
{
    // For a zero or unknown id the screen goes back to the account list. True is returned, since
    // running again would not help.
    const int id = UDB()->get_optioni(k_selected, 0);
    if (m_account_id != 0 && m_account_id == id)
        return true;
    if (id == 0) {
        qCDebug(lc_ui) << "invalid account id 0!";
        if (m_controller)
            m_controller->showfragment(fc_accounts, 0, nullptr);
        return true;
    }
    q_account* account = UDB()->get_account(id);
    if (!account) {
        qCDebug(lc_ui) << "invalid account id! id = " << id;
        if (m_controller)
            m_controller->showfragment(fc_accounts, 0, nullptr);
        return true;
    }
    // Set before events run; if data_changed runs meanwhile it resets this to 0, so the retry does
    // not return early.
    m_account_id = id;
    fill_details(account);

    m_busy->show();
    m_busy->start();
    const quint64 generation = m_generation;
    // Lets the busy box appear before the list is built.
    QCoreApplication::processEvents();
    if (generation != m_generation)
        return false;
    // Fetched again, not trusting the pointer taken before events ran.
    account = UDB()->get_account(id);

    clear_list();

    QList<q_measurement*> all = account->get_measurements();
    // Sorted newest first. Measurements whose parameter the chemistry database does not know get
    // no row but still count in "Measurements saved". Example: 10 stored, 2 with unknown
    // parameters → 8 rows, count 10. Activity shows the newest timestamp of all 10.
    std::sort(all.begin(), all.end(),
              [](q_measurement* a, q_measurement* b) { return a->get_timestamp() > b->get_timestamp(); });
    cdbproxy* cdb = CDB();
    m_source.reserve(all.size());
    for (q_measurement* m : qAsConst(all)) {
        if (cdb->get_parameter(m->get_parameter_id()))
            m_source.append(m);
    }
    m_ids.reserve(m_source.size());
    for (q_measurement* m : qAsConst(m_source))
        m_ids.append(m->get_measurement_id());
    // Index i of m_ids, m_marks, m_rows and m_source names the same measurement; m_rows[i] stays
    // null until its row is built.
    m_marks.fill(false, m_ids.size());
    m_rows.fill(nullptr, m_ids.size());

    QLabel* saved = m_details.value(QStringLiteral("desktop_ui_measurements_saved"));
    QLabel* activity = m_details.value(QStringLiteral("desktop_ui_measurements_activity"));
    saved->setText(QString::number(all.size()));
    activity->setText(all.isEmpty() ? QStringLiteral("---")
                                    : all.first()->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));

    // The filter is read before building, so each row is filtered when it is created.
    m_filter = filtersettings(false);
    build_for(first_budget_ms);

    m_busy->hide();
    m_busy->stop();
    // Sets up the title bar items of the list tab.
    tabbar_tabchanged(0);
    return true;
}

void fragmeasurements::fill_details(q_account* a)
{
    const QList<QPair<const char*, QString>> texts = {
        {"desktop_ui_forename", a->get_forename()},   {"desktop_ui_surname", a->get_surname()},
        {"desktop_ui_customer_id", a->get_customerid()}, {"desktop_ui_street", a->get_street()},
        {"desktop_ui_city", a->get_city()},           {"desktop_ui_zipcode", a->get_zipcode()},
        {"desktop_ui_country", a->get_country()},     {"desktop_ui_canton", a->get_canton()},
        {"desktop_ui_email", a->get_email()},         {"desktop_ui_phone1", a->get_phone1()},
        {"desktop_ui_phone2", a->get_phone2()},       {"desktop_ui_fax", a->get_fax()},
        {"desktop_ui_notes", a->get_notes()},         {"desktop_ui_poolnotes", a->get_pooltext()},
        {"desktop_ui_poolsize", QString::number(a->get_volume(), 'f', 2)},
    };
    for (const auto& t : texts)
        m_details.value(QLatin1String(t.first))->setText(t.second);
}

void fragmeasurements::clear_list()
{
    // Stopped first so a pending batch cannot add rows to the box being retired.
    m_batch.stop();
    // the old box leaves the list at once and is deleted a page at a time
    if (m_box)
        m_box->retire();
    m_box = new pagedrows();
    m_listbox->addSingleWidget(m_box, 0, Qt::Alignment());
    // shown now, not on the layout's queued show: the first batch's rows are
    // laid out and painted with it
    m_box->show();

    m_ids.clear();
    m_marks.clear();
    m_rows.clear();
    m_source.clear();
    m_picker.clear();
    m_accounts.clear();
    // Also leaves picker mode, so btmv must set m_picker_mode after calling this.
    m_picker_mode = false;
    m_next = 0;
    m_shown = 0;
    m_alternate = false;
}

// Builds the item at m_next, which must be below the size of the active source: an account
// selector in picker mode, otherwise a measurement row with alternating shading. The row takes its
// check mark from m_marks and is filtered at once; only visible rows count in m_shown.
void fragmeasurements::build_next()
{
    if (m_picker_mode) {
        auto* item = new accselitem(nullptr, m_accounts.at(m_next));
        connect(item, &accselitem::acc_selected, this, &fragmeasurements::acc_selected);
        m_box->add(item);
        m_picker.append(item);
    } else {
        auto* row = new measurelistitem(nullptr, m_source.at(m_next), m_alternate);
        m_alternate = !m_alternate;
        row->set_checked(m_marks.at(m_next));
        m_box->add(row);
        row->filter(&m_filter);
        if (!row->isHidden())
            ++m_shown;
        m_rows[m_next] = row;
    }
    ++m_next;
}

// Builds rows until the source ends, the budget runs out or enough rows are visible. Example with
// 200 measurements on the first call: no row is built yet, so rows_wanted uses height 40 → 0 +
// 3×600 = 1800 → 46, capped to 40. After 40 visible rows, rows_wanted uses the real height; while
// it is still larger, the timer starts the next batch.
void fragmeasurements::build_for(qint64 budget_ms)
{
    QElapsedTimer t;
    t.start();
    const int total = m_picker_mode ? m_accounts.size() : m_source.size();
    int wanted = m_picker_mode ? total : rows_wanted();
    // Comparing the budget marks the first call after a reload or btmv.
    if (budget_ms == first_budget_ms)
        wanted = std::min(wanted, screenful);
    int shown = shown_rows();
    // shown starts from the rows already visible and counts only new ones the filter leaves
    // visible.
    while (m_next < total && t.elapsed() < budget_ms && shown < wanted) {
        build_next();
        if (m_picker_mode || !m_rows.at(m_next - 1)->isHidden())
            ++shown;
    }
    m_box->show_added();
    // the next paint shows the first screenful, not an empty list
    if (budget_ms == first_budget_ms)
        m_box->lay_out_now();
    // Picker mode continues until every account is built. List mode continues only while more
    // visible rows are needed.
    if (m_next < total && (m_picker_mode || shown < rows_wanted()))
        m_batch.start();
}

int fragmeasurements::shown_rows() const
{
    return m_picker_mode ? m_picker.size() : m_shown;
}

// The row height comes from the first built row's size hint, or 40 when none is built. Example:
// scroll value 400, viewport 700, rows 50 high → reach 400 + 2100 = 2500 → 51 rows. The viewport
// counts as at least 600 high.
int fragmeasurements::rows_wanted() const
{
    // the shown rows that reach two screen heights below the visible part
    int row_height = 0;
    for (int i = 0; i < m_next && i < m_rows.size() && row_height <= 0; ++i) {
        if (m_rows.at(i))
            row_height = m_rows.at(i)->sizeHint().height();
    }
    if (row_height <= 0)
        row_height = 40;
    const QScrollArea* area = getScrollArea();
    const int reach = area->verticalScrollBar()->value() + 3 * std::max(area->viewport()->height(), 600);
    return reach / row_height + 1;
}

void fragmeasurements::more_rows()
{
    // Only in list mode and with no batch pending, so scroll signals never stack batches.
    if (!m_batch.isActive() && !m_picker_mode && m_next < m_source.size() && shown_rows() < rows_wanted())
        m_batch.start();
}

void fragmeasurements::build_batch()
{
    build_for(batch_budget_ms);
}

// Reapplies the current filter to every built row and recounts m_shown; the notice shows when the
// filter is active.
void fragmeasurements::post_reload_filter()
{
    m_filter = filtersettings(false);
    m_notice->setVisible(m_filter.active);
    m_shown = 0;
    for (measurelistitem* row : qAsConst(m_rows)) {
        if (row) {
            row->filter(&m_filter);
            m_shown += row->isHidden() ? 0 : 1;
        }
    }
    // rows hidden by the filter make room for more
    more_rows();
}

// A built row's own check box decides; unbuilt rows use m_marks.
bool fragmeasurements::row_checked(int i) const
{
    return m_rows.at(i) ? m_rows.at(i)->is_checked() : m_marks.at(i);
}

// Toggles: when every row is checked, all are unchecked, otherwise all are checked. m_marks covers
// rows not yet built. An empty list leaves all true and so marks false.
void fragmeasurements::btsall()
{
    bool all = true;
    for (int i = 0; i < m_ids.size() && all; ++i)
        all = row_checked(i);
    const bool mark = !all;
    m_marks.fill(mark);
    for (measurelistitem* row : qAsConst(m_rows)) {
        if (row)
            row->set_checked(mark);
    }
}

// Maps ids to the account's current objects. Ids no longer present are dropped, and the order of
// ids is kept.
QList<q_measurement*> fragmeasurements::lookup(const QList<int>& ids) const
{
    QList<q_measurement*> list;
    q_account* account = current_account();
    if (!account || ids.isEmpty())
        return list;
    QHash<int, q_measurement*> by_id;
    for (q_measurement* m : account->get_measurements())
        by_id.insert(m->get_measurement_id(), m);
    for (int id : ids) {
        if (q_measurement* m = by_id.value(id))
            list.append(m);
    }
    return list;
}

// Ids, not pointers, are returned, since a commit may replace the objects before they are used.
QList<int> fragmeasurements::checked_ids() const
{
    QList<int> ids;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (row_checked(i))
            ids.append(m_ids.at(i));
    }
    return ids;
}

bool fragmeasurements::ask(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    // No is both default and escape, so neither Enter nor Esc confirms.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void fragmeasurements::btreport()
{
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    const QString path = reportflow::ask_pdf_path(this);
    if (path.isEmpty())
        return;
    // the dialog let events run: the objects are looked up again
    const QList<q_measurement*> list = lookup(ids);
    q_account* account = current_account();
    if (!account || list.isEmpty())
        return;
    // The generator captures account and list by reference; they must stay valid for as long as
    // save_and_offer uses it.
    reportflow::save_and_offer(this, [&] { return exports::report_html2({account}, list); }, path);
}

void fragmeasurements::btdelmeasures()
{
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    //% "Are you sure you want to delete %n measurement(s)?"
    const QString text = qtTrId("brivapp_measures_delete_all_body", ids.size());
    //% "Delete Measurements"
    if (!ask(qtTrId("brivapp_measures_delete_question_title"), text))
        return;
    const QList<q_measurement*> list = lookup(ids);
    if (list.isEmpty())
        return;
    try {
        UDB()->delete_measurements(list);
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragmeasurements::btdelres()
{
    q_account* account = current_account();
    // Checked before asking, so an empty account gets no dialog; the id is kept because the dialog
    // lets events run.
    if (!account || account->get_measurements().isEmpty())
        return;
    const int id = m_account_id;
    if (!ask(qtTrId("brivapp_measures_delete_question_title"),
             //% "Are you sure you want to delete all measurements of this account?"
             qtTrId("brivapp_measures_delete_all_question_body")))
        return;
    // Looked up again after the dialog, which may have let a commit replace or remove the account.
    account = UDB()->get_account(id);
    if (!account || account->get_measurements().isEmpty())
        return;
    try {
        UDB()->delete_measurements(account->get_measurements());
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragmeasurements::btdel()
{
    const int id = m_account_id;
    if (!id)
        return;
    //% "Delete Account"
    if (!ask(qtTrId("brivapp_measures_delete_account_title"),
             //% "Are you sure you want to delete this account?"
             qtTrId("brivapp_measures_delete_account_body")))
        return;
    // Looked up by the id saved before the dialog.
    q_account* account = UDB()->get_account(id);
    if (!account)
        return;
    try {
        UDB()->delete_account(account);
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragmeasurements::btedit()
{
    if (m_controller)
        m_controller->showfragment(fc_account, unsigned(m_account_id), nullptr);
}

void fragmeasurements::btfilter()
{
    // The filter screen gets the account id.
    if (m_controller)
        m_controller->showfragment(fc_measfilter, unsigned(m_account_id), nullptr);
}

void fragmeasurements::btmv()
{
    // The ids must be taken before clear_list, which empties m_ids and the marks.
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    m_move_ids = ids;
    const quint64 generation = m_generation;
    clear_list();
    // Lets the emptied list paint; a commit during it bumps the generation and the move is
    // dropped.
    QCoreApplication::processEvents();
    if (generation != m_generation)
        return;
    QList<q_account*> accounts = UDB()->get_accounts(ds_stored);
    QVector<QPair<QString, q_account*>> keyed;
    keyed.reserve(accounts.size());
    for (q_account* a : qAsConst(accounts))
        keyed.append({a->get_forename().toLower(), a});
    // Sorted by lower-cased forename; stable, so equal names keep the proxy's order. The current
    // account is offered too.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const QPair<QString, q_account*>& a, const QPair<QString, q_account*>& b) {
                         return a.first < b.first;
                     });
    m_picker_mode = true;
    for (const auto& k : qAsConst(keyed))
        m_accounts.append(k.second);
    build_for(first_budget_ms);
}

void fragmeasurements::acc_selected(int accid)
{
    // An id of 0 moves nothing and only reloads.
    if (accid != 0) {
        const QList<q_measurement*> list = lookup(m_move_ids);
        QList<int> before;
        for (q_measurement* m : list) {
            before.append(m->get_account_id());
            m->set_account_id(accid);
        }
        // m_move_ids is cleared only on success, so a refused write keeps them.
        try {
            if (!list.isEmpty())
                UDB()->edit_measurements(list);
            m_move_ids.clear();
        } catch (const udb_exception& e) {
            // the proxy's objects keep mirroring what is stored
            for (int i = 0; i < list.size(); ++i)
                list.at(i)->set_account_id(before.at(i));
            failurebox::write_refused(this, e);
        }
    }
    // onView(0) keeps the stored account selection.
    onView(0, nullptr);
}

void fragmeasurements::btaddnew()
{
    QList<cq_scenario_ptr> methods;
    try {
        for (const cq_scenario_ptr& s : CDB()->get_scenarios()) {
            // Only scenarios whose id lies in 421..479 are offered; any exception while loading
            // aborts with a log line.
            if (s && s->id >= 421 && s->id <= 479)
                methods.append(s);
        }
    } catch (...) {
        qCritical() << "failed to load brivola scenario group";
        return;
    }
    if (methods.isEmpty())
        return;
    // by the words after the number where the name carries one ("421-Chlorine-Total")
    auto key = [](const cq_scenario_ptr& s) {
        const QString n = s->name.contains(QLatin1Char('-')) ? s->name.section(QLatin1Char('-'), 1, -1) : s->name;
        return n.toLower();
    };
    std::stable_sort(methods.begin(), methods.end(),
                     [&key](const cq_scenario_ptr& a, const cq_scenario_ptr& b) { return key(a) < key(b); });
    QStringList names;
    for (const cq_scenario_ptr& s : qAsConst(methods))
        names << s->name;

    // Taken before the dialogs and checked again after them, since they let events run.
    const int account_id = m_account_id;
    bool ok = false;
    const QString picked = QInputDialog::getItem(this, QString(),
                                                 //% "Select Parameter"
                                                 qtTrId("brivapp_manual_select_parameter_title"), names, 0,
                                                 false, &ok, Qt::WindowFlags(dynamic_design::popupType()));
    if (!ok)
        return;
    cq_scenario_ptr method;
    // Matched by name; with duplicate names the first in sorted order wins.
    for (const cq_scenario_ptr& s : qAsConst(methods)) {
        if (s->name == picked) {
            method = s;
            break;
        }
    }
    if (!method)
        return;
    // The keyboard is requested only around the value dialog and released whatever its result.
    zarp::request_keyboard(true);
    //% "Select Value"
    const double value = dlgGetDouble(qtTrId("brivapp_newresult_setvalue_title"),
                                      //% "Set Value"
                                      qtTrId("brivapp_newresult_setvalue_body"), 0, -999999, 9999999, 1, &ok);
    zarp::request_keyboard(false);
    if (!ok || !account_id || !UDB()->get_account(account_id))
        return;

    // The object is owned here and destroyed when the function returns, whether or not the add
    // succeeds.
    auto m = std::make_unique<q_measurement>();
    m->set_account_id(account_id);
    // Seconds since the epoch; the serial "manual" marks a hand-entered value, and the parameter
    // is derived from the scenario id.
    m->set_timestamp(QDateTime::currentSecsSinceEpoch());
    m->set_operator_name(UDB()->get_operator_name());
    m->set_device_serial(QStringLiteral("manual"));
    m->set_value(value);
    m->set_scenario_id(method->id);
    m->set_parameter_id(brivolamgr::pszen_to_paramid(method->id));
    try {
        UDB()->add_measurement(m.get());
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragmeasurements::button_pressed(int btnid)
{
    // Ids 0 to 8 map to the actions; any other id is ignored.
    switch (btnid) {
    case 0: btdel(); break;
    case 1: btdelres(); break;
    case 2: btedit(); break;
    case 3: btfilter(); break;
    case 4: btsall(); break;
    case 5: btreport(); break;
    case 6: btdelmeasures(); break;
    case 7: btmv(); break;
    case 8: btaddnew(); break;
    default: break;
    }
}

void fragmeasurements::tabbar_tabchanged(int tabid)
{
    // Both menus are emptied first, so each tab's items replace the other's; a tab id other than 0
    // or 1 leaves them empty.
    clear_title_menu_items();
    clear_title_menu_more_items();
    // The handler is connected only when the added widget is a cst_iconlabel.
    auto title_item = [this](const char* icon, auto effect) {
        QWidget* w = addTitleMenuItem(QLatin1String(icon));
        if (auto* l = qobject_cast<cst_iconlabel*>(w))
            connect(l, &cst_iconlabel::released, this, effect);
    };
    auto more_item = [this](const char* icon, const QString& text, auto effect) {
        auto* a = new QAction(QIcon(QLatin1String(icon)), text, this);
        connect(a, &QAction::triggered, this, effect);
        addTitleMenuMoreItem(a);
    };
    if (tabid == 0) {
        title_item(":/images/check_all.png", [this] { btsall(); });
        title_item(":/images/file-pdf.png", [this] { btreport(); });
        title_item(":/images/filter.png", [this] { btfilter(); });
        // This item opens the new-measurement screen; btaddnew, reached through button 8, adds a
        // manual value here instead.
        more_item(":/images/flask.png",
                  //% "New Measurement"
                  qtTrId("corbinel_fragment_newmeasurement_ribbon"), [this] {
                      if (m_controller)
                          m_controller->showfragment(fc_newmeasurement, 0, nullptr);
                  });
        //% "Move Measurements"
        more_item(":/images/switch_account.png", qtTrId("corbinel_account_measures_move"), [this] { btmv(); });
        //% "Delete Measurements"
        more_item(":/images/cancel.png", qtTrId("corbinel_account_measures_delete"), [this] { btdelmeasures(); });
    } else if (tabid == 1) {
        title_item(":/images/edit.png", [this] { btedit(); });
        //% "Delete Account"
        more_item(":/images/cancel.png", qtTrId("corbinel_account_detail_delete"), [this] { btdel(); });
    }
}
