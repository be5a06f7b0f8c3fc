#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class q_cloudshare;
class sharingsource;

// A cloud database available to the user: owner's name, access level and a
// button that switches the active cloud database to it. Keeps copies of the
// share's values, not the share object.
class row_available : public QWidget
{
    Q_OBJECT
public:
    // what every row of one list shares
    struct context
    {
        QString own_name;       // the cloud account name
        bool using_shared = false;
        QString current_shared; // the shared user name in use, empty when none
        std::shared_ptr<sharingsource> source;
    };

    row_available(const q_cloudshare& share, bool alternate, const context& ctx);

    QString username() const { return m_username; }
    QAbstractButton* switch_button() const { return m_switch; }

    // the fixed English text of an access level
    static QString access_text(int level);

    // the parts both share rows have: the row background, the divider above
    // the given row layout, and the user-name label
    static void frame_row(QWidget* row, bool alternate, QBoxLayout* content);
    static QLabel* name_label(const QString& name);

public slots:
    void view_clicked();

private:
    QString m_username;
    bool m_own;
    std::shared_ptr<sharingsource> m_source;
    QAbstractButton* m_switch;
};
