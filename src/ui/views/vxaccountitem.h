#pragma once

#include "devices/vexamet/h2oaccount.h"

#include <QMessageBox>
#include <QWidget>

class QAbstractButton;
class QLabel;

// One account stored on the Vexamet: name and address, the number of its
// measurements on the device, and buttons that delete those measurements or
// the account on the device. The row keeps a copy of the account, so it acts
// on the right one whatever the session re-reads meanwhile.
class vxaccountitem : public QWidget
{
    Q_OBJECT
public:
    // count: the account's measurements on the device
    vxaccountitem(const h2oaccount& account, int count, bool alternate);

    const h2oaccount& account() const { return m_account; }
    QLabel* name_label() const { return m_name; }
    QLabel* address_label() const { return m_address; }
    QLabel* count_label() const { return m_count; }
    QAbstractButton* clear_button() const { return m_clear; }
    QAbstractButton* delete_button() const { return m_delete; }

    // the texts a row shows
    static QString name_line(const h2oaccount& account);
    static QString address_line(const h2oaccount& account);
    static QString count_html(int count);

    // one of the row's questions is open
    bool asking() const { return m_asking; }

public slots:
    void on_btn_clear();
    void on_btn_delete();

signals:
    // a question of the row was closed
    void question_closed();

private:
    // asks with Yes among the buttons; true on Yes
    bool ask_yes(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                 QMessageBox::StandardButton default_button);

    bool m_asking = false;
    h2oaccount m_account;
    QLabel* m_name;
    QLabel* m_address;
    QLabel* m_count;
    QAbstractButton* m_clear;
    QAbstractButton* m_delete;
};
