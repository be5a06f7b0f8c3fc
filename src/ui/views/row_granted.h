#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class cst_combobox;
class q_cloudshare;
class sharingsource;

// A cloud account the user has granted access to the own database: its name
// and an access selector; a changed level is sent with the confirm button or
// undone with the cancel button. Keeps copies of the share's values.
class row_granted : public QWidget
{
    Q_OBJECT
public:
    row_granted(const q_cloudshare& share, bool alternate, std::shared_ptr<sharingsource> source);

    QString username() const { return m_username; }
    cst_combobox* selector() const { return m_selector; }
    QAbstractButton* confirm_button() const { return m_confirm; }
    QAbstractButton* cancel_button() const { return m_cancel; }

public slots:
    void confirm_clicked();

private:
    void show_stored_level();
    void show_buttons(bool show);

    QString m_username;
    int m_access_level;
    std::shared_ptr<sharingsource> m_source;
    cst_combobox* m_selector;
    QAbstractButton* m_confirm;
    QAbstractButton* m_cancel;
};
