#pragma once

#include "ui/uifragment.h"

#include <QList>

class QAbstractButton;
class QLabel;
class cst_dblspinbox;
class cst_lineedit;
class cst_textedit;
class q_account;

// The form in which an account is created (argument 0) or edited (its id):
// address, contact data, notes and the pool's size and notes. Five fields are
// required; unsaved changes are asked about before the form is left.
class fragaccount : public uifragment
{
    Q_OBJECT
public:
    fragaccount(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 3; }
    void onView(unsigned int accountId, void* p) override;
    void onHide() override {}
    void onTitleBtnPressed() override;

    // the line edits top to bottom: forename, surname, customer id, street,
    // city, ZIP code, country, canton, e-mail, phone 1, phone 2, fax
    const QList<cst_lineedit*>& line_edits() const { return m_edits; }
    cst_textedit* notes() const { return m_notes; }
    cst_textedit* pool_notes() const { return m_poolnotes; }
    cst_dblspinbox* pool_size() const { return m_volume; }
    QLabel* required_note() const { return m_note; }
    QAbstractButton* save_button() const { return m_save; }
    QAbstractButton* cancel_button() const { return m_cancel; }
    bool modified() const { return m_modified; }

public slots:
    void edt_changed(const QString& nv);
    void dsb_changed(double);
    void txe_changed();
    void onsave();
    void oncancel();

private:
    void set_modified(bool modified);
    // the form's texts and pool size into the account, texts trimmed
    void store_into(q_account* account) const;

    unsigned int m_account_id = 0;
    bool m_modified = false;
    bool m_loading = false;
    QList<cst_lineedit*> m_edits;
    cst_textedit* m_notes = nullptr;
    cst_textedit* m_poolnotes = nullptr;
    cst_dblspinbox* m_volume = nullptr;
    QLabel* m_note = nullptr;
    QAbstractButton* m_save = nullptr;
    QAbstractButton* m_cancel = nullptr;
};
