/*
 * Builds the account form: twelve line edits in the order of line_field, two note editors and a
 * pool-size box, with Save enabled only after a change. onView fills it from the stored account or
 * clears it for a new one, under m_loading so that the filling is not taken for an edit. onsave
 * checks five fields, then adds a new account or writes into the proxy's own account object,
 * putting its old values back when the write is refused. oncancel and the title button ask before
 * unsaved changes are dropped, then return to the account list or the account's measurements.
 */
#include "fragaccount.h"

#include "ui/cst_dblspinbox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_textedit.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Characters a line edit takes while typing; a longer stored text raises it when loaded.
constexpr int line_limit = 32;
constexpr int notes_limit = 250;

// the line edits' fields, in the form's order
enum line_field {
    lf_forename,
    lf_surname,
    lf_customerid,
    lf_street,
    lf_city,
    lf_zipcode,
    lf_country,
    lf_canton,
    lf_email,
    lf_phone1,
    lf_phone2,
    lf_fax,
    line_count
};
// lf_country is index 6, so indices 0 to 5, customer ID among them, are marked required, while
// saving checks only the five in checked_lines.
constexpr int required_lines = lf_country; // drawn as required: forename to ZIP code
// checked on saving
constexpr int checked_lines[] = {lf_forename, lf_surname, lf_street, lf_city, lf_zipcode};

QString line_text(const q_account& a, int field)
{
    // Unknown field numbers give an empty text, and set_line_text ignores them.
    switch (field) {
    case lf_forename: return a.get_forename();
    case lf_surname: return a.get_surname();
    case lf_customerid: return a.get_customerid();
    case lf_street: return a.get_street();
    case lf_city: return a.get_city();
    case lf_zipcode: return a.get_zipcode();
    case lf_country: return a.get_country();
    case lf_canton: return a.get_canton();
    case lf_email: return a.get_email();
    case lf_phone1: return a.get_phone1();
    case lf_phone2: return a.get_phone2();
    case lf_fax: return a.get_fax();
    }
    return QString();
}

void set_line_text(q_account* a, int field, const QString& text)
{
    switch (field) {
    case lf_forename: a->set_forename(text); break;
    case lf_surname: a->set_surname(text); break;
    case lf_customerid: a->set_customerid(text); break;
    case lf_street: a->set_street(text); break;
    case lf_city: a->set_city(text); break;
    case lf_zipcode: a->set_zipcode(text); break;
    case lf_country: a->set_country(text); break;
    case lf_canton: a->set_canton(text); break;
    case lf_email: a->set_email(text); break;
    case lf_phone1: a->set_phone1(text); break;
    case lf_phone2: a->set_phone2(text); break;
    case lf_fax: a->set_fax(text); break;
    }
}

// every field the form edits, from one account object to another
void copy_fields(const q_account& from, q_account* to)
{
    // Covers exactly what store_into writes, so a snapshot taken here restores everything a
    // refused save changed.
    for (int i = 0; i < line_count; ++i)
        set_line_text(to, i, line_text(from, i));
    to->set_notes(from.get_notes());
    to->set_pooltext(from.get_pooltext());
    to->set_volume(from.get_volume());
}

void load_text(cst_textedit* editor, const QString& text)
{
    // A stored text longer than notes_limit raises the limit to its length: a 300-character note
    // gets 300, a 20-character one keeps 250.
    editor->set_maxlength(std::max(notes_limit, int(text.size())));
    editor->clear();
    // Cleared first so the editor holds only this text.
    editor->appendPlainText(text);
}

} // namespace

fragaccount::fragaccount(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_account, QString())
{
    auto* form = new cst_formwidget(QString(), true);
    const char* const ids[] = {
        //% "Forename"
        QT_TRID_NOOP("desktop_ui_forename"),
        //% "Surname"
        QT_TRID_NOOP("desktop_ui_surname"),
        //% "Customer ID"
        QT_TRID_NOOP("desktop_ui_customer_id"),
        //% "Street"
        QT_TRID_NOOP("desktop_ui_street"),
        //% "City"
        QT_TRID_NOOP("desktop_ui_city"),
        //% "ZIP Code"
        QT_TRID_NOOP("desktop_ui_zipcode"),
        //% "Country"
        QT_TRID_NOOP("desktop_ui_country"),
        //% "Canton"
        QT_TRID_NOOP("desktop_ui_canton"),
        //% "Email"
        QT_TRID_NOOP("desktop_ui_email"),
        //% "Phone 1"
        QT_TRID_NOOP("desktop_ui_phone1"),
        //% "Phone 2"
        QT_TRID_NOOP("desktop_ui_phone2"),
        //% "Fax"
        QT_TRID_NOOP("desktop_ui_fax"),
    };
    // Fails the build when labels and line_field differ in count, keeping label i on field i.
    static_assert(sizeof(ids) / sizeof(ids[0]) == line_count, "one label per line field");
    for (int i = 0; i < line_count; ++i) {
        const QString text = qtTrId(ids[i]);
        auto* edit = new cst_lineedit(text, i < required_lines, QString(), line_limit, true);
        m_edits << edit;
        form->addWidgetRow(new QLabel(text), edit);
        // The note row follows the last required field, ZIP code at index 5.
        if (i == required_lines - 1) {
            //% "* above fields are required (must not be empty)"
            m_note = new QLabel(qtTrId("desktop_ui_account_required_fields"));
            form->addWidgetRow(m_note, new QLabel());
        }
    }
    //% "Notes"
    const QString notes = qtTrId("desktop_ui_notes");
    m_notes = new cst_textedit(notes, QString(), notes_limit);
    form->addWidgetRow(new QLabel(notes), m_notes);
    //% "Water-Source-Size m³"
    const QString size = qtTrId("desktop_ui_poolsize");
    m_volume = new cst_dblspinbox(0, 10000000, 0, 1, false, QStringLiteral("m³"), QString(), QString());
    m_volume->setDecimals(2);
    form->addWidgetRow(new QLabel(size), m_volume);
    //% "Water-Source-Notes"
    const QString poolnotes = qtTrId("desktop_ui_poolnotes");
    m_poolnotes = new cst_textedit(poolnotes, QString(), notes_limit);
    form->addWidgetRow(new QLabel(poolnotes), m_poolnotes);

    // Every editor in the form marks the form changed; textEdited comes only from typing, while
    // valueChanged and textChanged also come from loading, which m_loading screens out.
    for (cst_lineedit* e : form->findChildren<cst_lineedit*>())
        connect(e, &QLineEdit::textEdited, this, &fragaccount::edt_changed);
    for (cst_dblspinbox* d : form->findChildren<cst_dblspinbox*>())
        connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &fragaccount::dsb_changed);
    for (cst_textedit* t : form->findChildren<cst_textedit*>())
        connect(t, &QPlainTextEdit::textChanged, this, &fragaccount::txe_changed);

    //% "Save"
    m_save = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("brivapp_btn_save"), QStringLiteral("save"));
    // Save starts disabled; set_modified keeps it enabled exactly while there are unsaved changes.
    m_save->setEnabled(false);
    //% "Cancel"
    m_cancel = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("brivapp_btn_cancel"), QStringLiteral("cancel"));
    connect(m_save, &QAbstractButton::released, this, &fragaccount::onsave);
    connect(m_cancel, &QAbstractButton::released, this, &fragaccount::oncancel);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(5);
    buttons->setContentsMargins(0, 12, 0, 0);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    form->get_inner_layout()->addSpacing(12);
    form->addRowBreak();
    form->addLayoutRow(buttons);

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(form);
    body->addStretch(1);
}

void fragaccount::onView(unsigned int accountId, void*)
{
    m_account_id = accountId;
    // Set before filling, so the change slots do not mark the form modified.
    m_loading = true;
    if (accountId != 0) {
        //% "Edit Account"
        setTitle(qtTrId("brivapp_title_editacc"));
        const q_account* account = UDB()->get_account(int(accountId));
        // An id without an account leads back to the list; m_loading is reset first so later edits
        // still count.
        if (!account) {
            m_loading = false;
            m_controller->showfragment(fc_accounts, 0, nullptr);
            return;
        }
        m_note->parentWidget()->hide(); // the note's whole row
        // a stored text longer than the field takes (from an import, the cloud
        // or a device) is shown and kept whole: the limit is for typing
        for (int i = 0; i < line_count; ++i) {
            const QString text = line_text(*account, i);
            m_edits.at(i)->setMaxLength(std::max(line_limit, int(text.size())));
            m_edits.at(i)->setText(text);
        }
        load_text(m_notes, account->get_notes());
        load_text(m_poolnotes, account->get_pooltext());
        m_volume->setValue(account->get_volume());
    } else {
        //% "New Account"
        setTitle(qtTrId("brivapp_title_newacc"));
        m_note->parentWidget()->show();
        for (cst_lineedit* e : qAsConst(m_edits)) {
            // A new account starts from the plain limit, undoing any raise left by an earlier long
            // text.
            e->setMaxLength(line_limit);
            e->setText(QString());
        }
        load_text(m_notes, QString());
        load_text(m_poolnotes, QString());
        m_volume->setValue(0);
    }
    m_loading = false;
    // Loading ends unmodified, so Save is disabled and cancel does not ask.
    set_modified(false);
}

void fragaccount::set_modified(bool modified)
{
    m_modified = modified;
    m_save->setEnabled(modified);
}

void fragaccount::edt_changed(const QString&)
{
    // Changes made while onView fills the form are ignored.
    if (!m_loading)
        set_modified(true);
}

void fragaccount::dsb_changed(double)
{
    if (!m_loading)
        set_modified(true);
}

void fragaccount::txe_changed()
{
    if (!m_loading)
        set_modified(true);
}

void fragaccount::store_into(q_account* account) const
{
    for (int i = 0; i < line_count; ++i)
        set_line_text(account, i, m_edits.at(i)->text().trimmed());
    account->set_notes(m_notes->toPlainText().trimmed());
    account->set_pooltext(m_poolnotes->toPlainText().trimmed());
    account->set_volume(m_volume->value());
}

void fragaccount::onsave()
{
    // Texts are trimmed, so whitespace alone counts as empty; the first empty field stops the save
    // with one message.
    for (int i : checked_lines) {
        if (m_edits.at(i)->text().trimmed().isEmpty()) {
            //% "Information missing"
            const QString title = qtTrId("desktop_ui_information_missing");
            //% "Please fill out at least forename, surename, street, city and zip-code!"
            QMessageBox::information(this, title, qtTrId("desktop_ui_information_missing_ext"));
            return;
        }
    }
    try {
        // Id 0 means a new account: it is built in a local object, added, and the account list
        // shown.
        if (m_account_id == 0) {
            q_account account;
            store_into(&account);
            UDB()->add_account(&account);
            m_controller->showfragment(fc_accounts, 0, nullptr);
            return;
        }
        // The account is fetched again at save time; if it no longer exists, the list is shown and
        // nothing is written.
        q_account* account = UDB()->get_account(int(m_account_id));
        if (!account) {
            m_controller->showfragment(fc_accounts, 0, nullptr);
            return;
        }
        // the proxy's own object takes the new values; a refused write puts
        // the stored ones back
        q_account stored;
        copy_fields(*account, &stored);
        store_into(account);
        try {
            // On a refused write the proxy's object gets its old values back before the exception
            // reaches the outer handler, which shows the failure box and leaves the form open.
            UDB()->edit_account(account);
        } catch (const udb_exception&) {
            copy_fields(stored, account);
            throw;
        }
        m_controller->showfragment(fc_measurements, 0, nullptr);
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
    }
}

void fragaccount::oncancel()
{
    if (m_modified) {
        //% "Unsaved changes"
        const QString title = qtTrId("brivapp_dlg_unsaved_changes_title");
        //% "You have unsaved changes, are you sure you do not want to save?"
        const QString text = qtTrId("brivapp_dlg_unsaved_changes_body");
        // Any answer but Yes keeps the form and its changes.
        if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // An edited account returns to its own measurements, a new one to the account list.
    if (m_account_id != 0)
        m_controller->showfragment(fc_measurements, m_account_id, nullptr);
    else
        m_controller->showfragment(fc_accounts, 0, nullptr);
}

void fragaccount::onTitleBtnPressed()
{
    // The title button goes through the same unsaved-changes question as Cancel.
    oncancel();
}
