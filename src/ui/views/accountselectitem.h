#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class q_account;

// One account in the account picker: its name and a button that chooses it.
// Keeps the account's id and search text only, never the account object.
class accountselectitem : public QWidget
{
    Q_OBJECT
public:
    // highlighted when the account is the one in "selected_account_id"
    accountselectitem(QWidget* parent, q_account* account, bool alternate);
    // highlighted when the account has the id `selected` (a list reads the
    // option once, so every row of one fill sees the same choice)
    accountselectitem(QWidget* parent, q_account* account, bool alternate, int selected);

    // true when text is blank or found in the row's search text
    bool match_filter(const QString& text) const;
    // plain or alternate background (this ends the selected highlight)
    void recolor(bool alternate);

    int account_id() const { return m_account_id; }
    QLabel* name_label() const { return m_name; }
    QAbstractButton* select_button() const { return m_select; }

signals:
    void on_account_selected(int account_id);

private:
    void set_background(const QColor& colour);

    int m_account_id;
    QString m_search;
    QLabel* m_name;
    QAbstractButton* m_select;
};
