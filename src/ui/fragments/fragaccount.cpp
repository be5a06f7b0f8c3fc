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

constexpr int line_limit = 32;
constexpr int notes_limit = 250;

struct text_field
{
    QString (q_account::*get)() const;
    void (q_account::*set)(const QString&);
};

// the line edits' fields, in the form's order
const text_field line_fields[] = {
    {&q_account::get_forename, &q_account::set_forename}, {&q_account::get_surname, &q_account::set_surname},
    {&q_account::get_customerid, &q_account::set_customerid}, {&q_account::get_street, &q_account::set_street},
    {&q_account::get_city, &q_account::set_city}, {&q_account::get_zipcode, &q_account::set_zipcode},
    {&q_account::get_country, &q_account::set_country}, {&q_account::get_canton, &q_account::set_canton},
    {&q_account::get_email, &q_account::set_email}, {&q_account::get_phone1, &q_account::set_phone1},
    {&q_account::get_phone2, &q_account::set_phone2}, {&q_account::get_fax, &q_account::set_fax},
};
constexpr int line_count = int(sizeof(line_fields) / sizeof(line_fields[0]));
constexpr int required_lines = 6; // drawn as required: forename to ZIP code
// checked on saving: forename, surname, street, city, ZIP code
constexpr int checked_lines[] = {0, 1, 3, 4, 5};

// every field the form edits, from one account object to another
void copy_fields(const q_account& from, q_account* to)
{
    for (const text_field& f : line_fields)
        (to->*f.set)((from.*f.get)());
    to->set_notes(from.get_notes());
    to->set_pooltext(from.get_pooltext());
    to->set_volume(from.get_volume());
}

void load_text(cst_textedit* editor, const QString& text)
{
    editor->set_maxlength(std::max(notes_limit, int(text.size())));
    editor->clear();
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
    for (int i = 0; i < line_count; ++i) {
        const QString text = qtTrId(ids[i]);
        auto* edit = new cst_lineedit(text, i < required_lines, QString(), line_limit, true);
        m_edits << edit;
        form->addWidgetRow(new QLabel(text), edit);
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

    for (cst_lineedit* e : form->findChildren<cst_lineedit*>())
        connect(e, &QLineEdit::textEdited, this, &fragaccount::edt_changed);
    for (cst_dblspinbox* d : form->findChildren<cst_dblspinbox*>())
        connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &fragaccount::dsb_changed);
    for (cst_textedit* t : form->findChildren<cst_textedit*>())
        connect(t, &QPlainTextEdit::textChanged, this, &fragaccount::txe_changed);

    //% "Save"
    m_save = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("brivapp_btn_save"), QStringLiteral("save"));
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
    m_loading = true;
    if (accountId != 0) {
        //% "Edit Account"
        setTitle(qtTrId("brivapp_title_editacc"));
        const q_account* account = UDB()->get_account(int(accountId));
        if (!account) {
            m_loading = false;
            m_controller->showfragment(fc_accounts, 0, nullptr);
            return;
        }
        m_note->parentWidget()->hide(); // the note's whole row
        // a stored text longer than the field takes (from an import, the cloud
        // or a device) is shown and kept whole: the limit is for typing
        for (int i = 0; i < line_count; ++i) {
            const QString text = (account->*line_fields[i].get)();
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
            e->setMaxLength(line_limit);
            e->setText(QString());
        }
        load_text(m_notes, QString());
        load_text(m_poolnotes, QString());
        m_volume->setValue(0);
    }
    m_loading = false;
    set_modified(false);
}

void fragaccount::set_modified(bool modified)
{
    m_modified = modified;
    m_save->setEnabled(modified);
}

void fragaccount::edt_changed(const QString&)
{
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
        (account->*line_fields[i].set)(m_edits.at(i)->text().trimmed());
    account->set_notes(m_notes->toPlainText().trimmed());
    account->set_pooltext(m_poolnotes->toPlainText().trimmed());
    account->set_volume(m_volume->value());
}

void fragaccount::onsave()
{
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
        if (m_account_id == 0) {
            q_account account;
            store_into(&account);
            UDB()->add_account(&account);
            m_controller->showfragment(fc_accounts, 0, nullptr);
            return;
        }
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
        if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    if (m_account_id != 0)
        m_controller->showfragment(fc_measurements, m_account_id, nullptr);
    else
        m_controller->showfragment(fc_accounts, 0, nullptr);
}

void fragaccount::onTitleBtnPressed()
{
    oncancel();
}
