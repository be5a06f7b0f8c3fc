#pragma once

#include "ui/fragmentcontroller.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSpacerItem;
class q_account;

// One customer account in the account list: name, an identifying line, the
// number of measurements and the day of the latest, a check box for the
// list's bulk actions and a button to the account's measurements. The account
// object belongs to the GUI thread's proxy; the list deletes its rows before
// the proxy replaces it.
class accountlistitem : public QWidget
{
    Q_OBJECT
public:
    // a null account: the row hides and deletes itself
    accountlistitem(QWidget* parent, q_account* account, bool alternate);

    // shows or hides the row by a search text; true when hidden
    bool filter(const QString& text);
    bool is_checked() const;
    void set_checked(bool checked);
    void set_alternate(bool alternate);
    q_account* get_model() const { return m_account; }

    // the row's parts, for the list and its tests
    const QString& search_text() const { return m_search; }
    QLabel* name_label() const { return m_name; }
    QLabel* ident_label() const { return m_ident; }
    QLabel* count_label() const { return m_count; }
    QLabel* date_label() const { return m_date; }
    QLabel* count_caption() const { return m_count_caption; }
    QLabel* date_caption() const { return m_date_caption; }
    QCheckBox* check_box() const { return m_check; }
    QAbstractButton* detail_button() const { return m_detail; }

public slots:
    void onDetailBtn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_background();

    q_account* m_account;
    int m_account_id = 0;
    bool m_alternate;
    QString m_search;
    QLabel* m_name = nullptr;
    QLabel* m_ident = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_count_caption = nullptr;
    QLabel* m_date_caption = nullptr;
    QCheckBox* m_check = nullptr;
    QAbstractButton* m_detail = nullptr;
    QSpacerItem* m_top_divider = nullptr;
    QSpacerItem* m_inner_divider = nullptr;
};
