#pragma once

#include <QWidget>

class QLabel;
class q_account;

// A row of an account chooser: "Forename Surname (customer id)"; a press
// announces the account's id. The row keeps the id, not the proxy's object,
// which the proxy's next refresh frees.
class accselitem : public QWidget
{
    Q_OBJECT
public:
    accselitem(QWidget* parent, q_account* account);

    int account_id() const { return m_id; }
    // the account as the proxy holds it now; null when it is gone
    q_account* get_model() const;
    QLabel* text_label() const { return m_text; }

signals:
    void acc_selected(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_id;
    QLabel* m_text;
};
