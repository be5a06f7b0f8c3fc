#include "fragaccounts.h"

#include "app/hostapi.h"
#include "app/zarp.h"
#include "model/model_exception.h"
#include "reports/exports.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "ui/pagedrows.h"
#include "ui/rowfiller.h"
#include "ui/savedialog.h"
#include "ui/views/accountlistitem.h"
#include "ui/views/accounttexts.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QInputMethod>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int vexamet_account_limit = 20;

QAction* more_action(uifragment* screen, const char* icon, const QString& text)
{
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, screen);
    screen->addTitleMenuMoreItem(action);
    return action;
}

} // namespace

fragaccounts::fragaccounts(QWidget* parent, fragmentcontroller* controller)
    //% "Accounts"
    : uifragment(parent, controller, fc_accounts, qtTrId("brivapp_btn_accounts"))
    , m_filler(new rowfiller(this))
{
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);

    m_add_item = addTitleMenuItem(QStringLiteral(":/images/add_account.png"));
    connect(static_cast<cst_iconlabel*>(m_add_item), &cst_iconlabel::released, this, &fragaccounts::onAdd);
    m_search_item = addTitleMenuItem(QStringLiteral(":/images/search.png"));
    connect(static_cast<cst_iconlabel*>(m_search_item), &cst_iconlabel::released, this, &fragaccounts::onFilter);

    //% "Clear Account(s)"
    connect(more_action(this, ":/images/clear.png", qtTrId("desktop_ui_accountlist_ribbon_clear")),
            &QAction::triggered, this, &fragaccounts::onDeleteMeasures);
    //% "Delete Account(s)"
    connect(more_action(this, ":/images/remove_account.png", qtTrId("desktop_ui_remove_account_ribbon")),
            &QAction::triggered, this, &fragaccounts::onDelete);
    //% "Write to Vexamet"
    m_write_action = more_action(this, ":/images/vexamet_squared.png", qtTrId("desktop_ui_write_vexamet_ribbon"));
    connect(m_write_action, &QAction::triggered, this, &fragaccounts::onWriteVexamet);
    devicestatus::connect_vexamet_accounts_imported(this, &fragaccounts::on_VX_accounts_imported);
    //% "Report"
    connect(more_action(this, ":/images/report.png", qtTrId("brivapp_measures_account_report_btn")),
            &QAction::triggered, this, &fragaccounts::onReport);
    //% "Export (XLSX)"
    connect(more_action(this, ":/images/file-pdf.png", qtTrId("desktop_sw_accounts_action_export_xlsx")),
            &QAction::triggered, this, &fragaccounts::onExport);
    //% "Check all"
    connect(more_action(this, ":/images/check.png", qtTrId("desktop_ui_datatree_checkall")), &QAction::triggered,
            this, &fragaccounts::onChkAll);

    m_bar = new QWidget();
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(4, 2, 4, 4);
    bar->setSpacing(4);
    //% "Filter:"
    m_caption = new QLabel(qtTrId("brivapp_label_filterdp"));
    //% "Search for Name, Address, Email, ..."
    m_field = new cst_lineedit(qtTrId("desktop_ui_filter_bindtext"), false, QString(), 64, true);
    m_cancel = new cst_iconlabel(dynamic_design::image_name_to_path(QStringLiteral("cancel")), dyn_icon_xs, 4,
                                 QColor(255, 255, 255, 255), 0, false, false, false);
    bar->addWidget(m_caption);
    bar->addWidget(m_field, 1);
    bar->addWidget(m_cancel);
    m_bar->hide();

    m_form = new cst_formwidget(QString(), true);
    m_form->get_inner_layout()->setContentsMargins(0, 0, 0, 0);
    m_form->get_inner_layout()->setSpacing(0);
    m_form->addSingleWidget(m_bar, 0, Qt::Alignment());
    body->addWidget(m_form);
    body->addStretch(1);

    connect(UDB(), &udbproxy::database_updated, this, &fragaccounts::reset_list);
    connect(m_field, &QLineEdit::textEdited, this, &fragaccounts::onFilterChanged);
    connect(m_cancel, &cst_iconlabel::released, this, &fragaccounts::onCancelFilter);
}

QList<accountlistitem*> fragaccounts::rows() const
{
    return m_rowbox ? m_rowbox->rows<accountlistitem>() : QList<accountlistitem*>();
}

bool fragaccounts::filled() const
{
    return m_loaded && m_filler->done() && !m_rowbox->showing();
}

void fragaccounts::load_list()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_accounts = UDB()->get_accounts(ds_fullname);
    m_applied.clear();
    m_stripe = 0;
    m_rowbox = new pagedrows();
    m_form->addSingleWidget(m_rowbox, 0, Qt::Alignment());
    // shown now, not on the layout's queued show, so the first screenful is
    // laid out and painted before the next slice of rows
    m_rowbox->show();
    m_filler->start(
        m_accounts.size(), [this](int i) { make_row(i); }, [this] { m_rowbox->show_added(); });
    // the next paint shows the first screenful, not an empty list
    m_rowbox->lay_out_now();
}

void fragaccounts::make_row(int index)
{
    // a row built after a search follows it, as if it had been there already
    auto* row = new accountlistitem(nullptr, m_accounts.at(index), m_stripe % 2 == 1);
    m_rowbox->add(row);
    if (!row->filter(m_applied))
        ++m_stripe;
}

void fragaccounts::onView(unsigned int, void*)
{
    load_list();
    if (m_field->text().trimmed().isEmpty())
        m_filter_open = false;
    if (m_filter_open) {
        m_bar->show();
        onFilterChanged(m_field->text());
        m_field->setFocus(Qt::OtherFocusReason);
        zarp::request_keyboard(true);
        scroll_up();
        return;
    }
    QGuiApplication::inputMethod()->hide();
    m_bar->hide();
    onFilterChanged(QString());
    zarp::request_keyboard(false);
    scroll_up();
}

void fragaccounts::reset_list(int repo)
{
    if (repo == rm_options)
        return;
    // the rows point into the proxy's account objects, which it may just have
    // replaced: none of them may be touched again
    m_filler->stop();
    m_accounts.clear();
    QPointer<pagedrows> old = m_rowbox;
    m_rowbox = nullptr;
    m_bar->setVisible(!m_field->text().trimmed().isEmpty());
    m_loaded = false;
    if (!isVisible()) {
        if (old)
            old->retire();
        return;
    }
    // The new list is read on the next turn: the notice may come at the end of
    // the proxy's refresh, which has held the GUI thread already. Until then
    // the old rows stay painted, out of the mouse's reach, so that no empty
    // list is shown in between.
    if (old)
        old->setAttribute(Qt::WA_TransparentForMouseEvents);
    QTimer::singleShot(0, this, [this, old] {
        if (old)
            old->retire();
        if (isVisible())
            load_list();
    });
}

void fragaccounts::onFilterChanged(const QString& text)
{
    m_applied = text;
    m_stripe = 0;
    if (!m_rowbox)
        return;
    // the rows' own filter test, applied through the box, which shows long
    // lists page by page and recolours each shown row as it comes to it
    const QList<accountlistitem*> all = rows();
    QList<QWidget*> widgets;
    QList<bool> shown;
    QVector<bool> alternate(all.size());
    widgets.reserve(all.size());
    shown.reserve(all.size());
    for (int i = 0; i < all.size(); ++i) {
        const bool match = accounttexts::matches(all.at(i)->search_text(), text);
        if (match)
            alternate[i] = m_stripe++ % 2 == 1;
        widgets << all.at(i);
        shown << match;
    }
    m_rowbox->set_shown(widgets, shown, [all, alternate](int i) { all.at(i)->set_alternate(alternate.at(i)); });
}

void fragaccounts::onFilter()
{
    if (m_filter_open) {
        m_filter_open = false;
        m_bar->hide();
        QGuiApplication::inputMethod()->hide();
        onFilterChanged(QString());
        zarp::request_keyboard(false);
        return;
    }
    m_filter_open = true;
    m_bar->show();
    onFilterChanged(m_field->text());
    m_field->setFocus(Qt::OtherFocusReason);
    zarp::request_keyboard(true);
}

void fragaccounts::onCancelFilter()
{
    QGuiApplication::inputMethod()->hide();
    m_filter_open = false;
    m_bar->hide();
    onFilterChanged(QString());
    zarp::request_keyboard(false);
}

void fragaccounts::onAdd()
{
    m_controller->showfragment(fc_account, 0, nullptr);
}

void fragaccounts::onChkAll()
{
    // every account takes part, also those whose rows are still to be built
    m_filler->finish();
    const QList<accountlistitem*> all = rows();
    bool every = true;
    for (accountlistitem* row : all)
        every = every && row->is_checked();
    for (accountlistitem* row : all)
        row->set_checked(!every);
}

QList<int> fragaccounts::checked_ids() const
{
    // rows not yet built are unchecked: only "Check all" checks them, and it
    // builds them first
    QList<int> ids;
    for (accountlistitem* row : rows()) {
        if (row->is_checked())
            ids << row->get_model()->get_account_id();
    }
    return ids;
}

QList<q_account*> fragaccounts::current_accounts(const QList<int>& ids)
{
    QHash<int, q_account*> by_id;
    for (q_account* a : UDB()->get_accounts(ds_stored))
        by_id.insert(a->get_account_id(), a);
    QList<q_account*> accounts;
    for (int id : ids) {
        if (q_account* a = by_id.value(id))
            accounts << a;
    }
    return accounts;
}

QList<q_measurement*> fragaccounts::measurements_of(const QList<q_account*>& accounts)
{
    QList<q_measurement*> measurements;
    for (q_account* a : accounts)
        measurements << a->get_measurements();
    return measurements;
}

// The boxes below run event loops of their own, in which a commit may replace
// the proxy's objects: the actions keep account ids across them and look the
// objects up again afterwards.

void fragaccounts::onDelete()
{
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    //% "Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!"
    const QString text = qtTrId("brivapp_accounts_import_dialog_body", ids.size());
    //% "Delete Accounts"
    if (QMessageBox::question(this, qtTrId("brivapp_text_delacc"), text, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QList<q_account*> accounts = current_accounts(ids);
    const QList<q_measurement*> measurements = measurements_of(accounts);
    try {
        UDB()->delete_accounts(accounts);
        UDB()->delete_measurements(measurements);
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragaccounts::onDeleteMeasures()
{
    const QList<int> ids = checked_ids();
    const int count = measurements_of(current_accounts(ids)).size();
    if (count == 0)
        return;
    //% "Are you sure you want to delete %n measurement results?"
    const QString text = qtTrId("brivapp_measurements_delete_dialog_body", count);
    //% "Clear Accounts"
    if (QMessageBox::question(this, qtTrId("brivapp_text_clearacc"), text, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        UDB()->delete_measurements(measurements_of(current_accounts(ids)));
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragaccounts::onReport()
{
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    const QString file = savedialog::ask(this, qtTrId("brivapp_measures_account_report_btn"),
                                         hostapi::get_dir_path(hostapi::dir_userdata), QStringLiteral("*.pdf"));
    if (file.isEmpty())
        return;
    const QList<q_account*> accounts = current_accounts(ids);
    try {
        exports::save_pdf(exports::report_html2(accounts, measurements_of(accounts)), file);
    } catch (const model_exception<me_report_write>& e) {
        failurebox::report_failed(this, e.message());
        return;
    }
    //% "PDF Saved"
    const QString title = qtTrId("brivapp_pdf_report_saved_title");
    //% "PDF saved. Open file now?"
    const QString question = qtTrId("brivapp_pdf_report_saved_body");
    if (QMessageBox::question(this, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes)
        hostapi::open_pdf(file);
}

void fragaccounts::onExport()
{
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    //% "Export to XLSX"
    const QString file = savedialog::ask(this, qtTrId("desktop_sw_xlsx_export_fdiag_title"),
                                         hostapi::get_dir_path(hostapi::dir_userdata), QStringLiteral("*.xlsx"));
    if (file.isEmpty())
        return;
    const QList<q_account*> accounts = current_accounts(ids);
    try {
        exports::export_XLSX(accounts, measurements_of(accounts), file);
    } catch (const model_exception<me_report_write>& e) {
        failurebox::report_failed(this, e.message());
        return;
    }
    //% "Data exported as XLSX file: %a"
    QString text = qtTrId("desktop_sw_xlsx_saved_body");
    text.replace(QStringLiteral("%a"), file);
    //% "Data exported"
    failurebox::plain_box(this, QMessageBox::Information, qtTrId("desktop_sw_xlsx_saved_title"), text);
}

void fragaccounts::onWriteVexamet()
{
    if (devicestatus::vexamet_status() != vxs_synchronised) {
        //% "Not connected"
        const QString title = qtTrId("desktop_ui_write_vexamet_error_title");
        //% "This feature is only available when connected to a Vexamet device."
        QMessageBox::information(this, title, qtTrId("desktop_ui_write_vexamet_error_text"));
        return;
    }
    const QList<int> ids = checked_ids();
    if (ids.isEmpty())
        return;
    if (ids.size() > vexamet_account_limit) {
        //% "Too many accounts"
        const QString title = qtTrId("desktop_ui_write_vexamet_toomany_title");
        //% "Please select no more than 20 accounts."
        QMessageBox::information(this, title, qtTrId("desktop_ui_write_vexamet_toomany_text"));
        return;
    }
    // the session copies the fields here, on the GUI thread, before it queues the write
    if (vexametdevice* session = devicestatus::vexamet_session())
        session->writeToVexamet(current_accounts(ids));
}

void fragaccounts::on_VX_accounts_imported()
{
    if (!isVisible())
        return;
    //% "Accounts exported"
    const QString title = qtTrId("desktop_ui_write_vexamet_ok_title");
    //% "The selected accounts have been written to the Vexamet."
    QMessageBox::information(this, title, qtTrId("desktop_ui_write_vexamet_ok_text"));
}
