#pragma once

#include "ui/uifragment.h"

class QLabel;

// The state of the linked cloud account: account name, start of the last
// synchronisation, time stamp of the cloud data and the local counts. Its title
// bar starts a synchronisation, opens the data sharing screen and (more-menu)
// switches the cloud off. Hands over to the cloud login screen once the cloud
// is inactive.
class fragcloudaccount : public uifragment
{
    Q_OBJECT
public:
    fragcloudaccount(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 2; }
    void onView(unsigned int a, void* p) override;
    void onHide() override {}

    QLabel* account_label() const { return m_account; }
    QLabel* last_check_label() const { return m_last_check; }
    QLabel* last_change_label() const { return m_last_change; }
    QLabel* accounts_label() const { return m_num_accounts; }
    QLabel* measurements_label() const { return m_num_measurements; }
    // the title icon that synchronises now
    QWidget* sync_button() const { return m_sync; }

    // seconds since the epoch as shown: "never" up to 1000, else local "dd.MM.yyyy HH:mm:ss"
    static QString time_text(qint64 secs);

public slots:
    void onhbbutton(int btnid);
    void refresh_ui(int repo);

private:
    // a time as shown, formatted again only when it changes
    class shown_time
    {
    public:
        QString text(qint64 secs);

    private:
        bool m_valid = false;
        qint64 m_secs = 0;
        QString m_text;
    };

    void synchronise();

    QWidget* m_sync = nullptr;
    QLabel* m_account = nullptr;
    QLabel* m_last_check = nullptr;
    QLabel* m_last_change = nullptr;
    QLabel* m_num_accounts = nullptr;
    QLabel* m_num_measurements = nullptr;
    shown_time m_last_check_text;
    shown_time m_last_change_text;
};
