/*
 * Builds the cloud account screen: a title bar with sync, share and a Disable Cloud more-menu
 * action, over an overview form of five labels. Every database_updated signal from the
 * user-database proxy and every onView call go through refresh_ui, which acts only while the
 * screen is visible and switches to the cloud login screen once the cloud is inactive. The two
 * times pass through per-field shown_time caches, and the counts come from the stored accounts.
 * The sync icon and onhbbutton id 0 both end in synchronise, which queues an update check.
 */
#include "fragcloudaccount.h"

#include "common/logcategories.h"
#include "reports/clouderrorbox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/fragments/fragcloud.h"
#include "userdb/q_account.h"
#include "userdb/udb_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString title_text()
{
    //% "Cloud Account"
    return qtTrId("desktop_sw_fragcloudaccount_fragmenttitle");
}

} // namespace

fragcloudaccount::fragcloudaccount(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_cloudaccount, title_text())
{
    showTitleBtn(true);
    connect(UDB(), &udbproxy::database_updated, this, &fragcloudaccount::refresh_ui);

    // The sync icon calls synchronise directly, while the share icon and the more-menu action go
    // through onhbbutton with ids 2 and 1, the ids it switches on.
    auto* sync = static_cast<cst_iconlabel*>(addTitleMenuItem(QStringLiteral(":/images/sync.png")));
    connect(sync, &cst_iconlabel::released, this, &fragcloudaccount::synchronise);
    m_sync = sync;
    auto* share = static_cast<cst_iconlabel*>(addTitleMenuItem(QStringLiteral(":/images/share_access.png")));
    connect(share, &cst_iconlabel::released, this, [this] { onhbbutton(2); });
    //% "Disable Cloud"
    auto* disable = new QAction(QIcon(QStringLiteral(":/images/cloud_disable.png")),
                                qtTrId("desktop_sw_disable_cloud_button"), this);
    connect(disable, &QAction::triggered, this, [this] { onhbbutton(1); });
    addTitleMenuMoreItem(disable);

    //% "Overview"
    auto* form = new cst_formwidget(qtTrId("corbinel_cloud_overview_title"), false);
    //% "Account Name:"
    m_account = form->addLabelRow(qtTrId("corbinel_cloud_overview_accname"), QString());
    form->addRowBreak();
    //% "Last checked:"
    m_last_check = form->addLabelRow(qtTrId("corbinel_cloud_overview_last_check"), QString());
    //% "Last change:"
    m_last_change = form->addLabelRow(qtTrId("corbinel_cloud_overview_last_mod"), QString());
    form->addRowBreak();
    //% "Num. Accounts:"
    m_num_accounts = form->addLabelRow(qtTrId("corbinel_cloud_overview_num_accounts"), QString());
    //% "Num. Measurements:"
    m_num_measurements = form->addLabelRow(qtTrId("corbinel_cloud_overview_num_measurements"), QString());

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(form);
    body->addStretch(1);
}

void fragcloudaccount::onView(unsigned int a, void*)
{
    refresh_ui(int(a));
}

QString fragcloudaccount::time_text(qint64 secs)
{
    // Any value up to 1000 seconds, 0 included, reads as "never"; from 1001 on, the value is shown
    // as a local date and time.
    if (secs < 1001) {
        //% "never"
        return qtTrId("desktop_ui_result_lastedited_never");
    }
    return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString fragcloudaccount::shown_time::text(qint64 secs)
{
    // formatting a local time is the dearest part of a refresh: done once per value
    if (!m_valid || secs != m_secs) {
        m_text = time_text(secs);
        m_secs = secs;
        m_valid = true;
    }
    return m_text;
}

void fragcloudaccount::refresh_ui(int)
{
    // a hidden screen refreshes when it is shown again
    if (!isVisible())
        return;
    udbproxy* udb = UDB();
    if (!udb->is_cloud_active()) {
        qCDebug(lc_ui) << "cloud not active, returning to fragcloud";
        m_controller->showfragment(fc_cloud, 0, nullptr);
        return;
    }
    // The times are read outside the try, so only the account and measurement counts fall back to
    // "---" when the stored accounts cannot be read.
    const QString last_check = m_last_check_text.text(udb->get_last_update_check().toSecsSinceEpoch());
    const QString last_change
        = m_last_change_text.text(udb->get_optioni64(QStringLiteral("var_cloud_timestamp"), QVariant()));

    QString accounts_text;
    QString measurements_text;
    try {
        // Measurements are summed over every stored account: for example, two accounts with 3 and
        // 5 measurements show 2 accounts and 8 measurements.
        const QList<q_account*> accounts = udb->get_accounts(ds_stored);
        int measurements = 0;
        for (const q_account* account : accounts)
            measurements += account->get_measurements().size();
        //% "%a Accounts"
        accounts_text = qtTrId("desktop_sw_cloud_v_numaccounts").replace(QLatin1String("%a"), QString::number(accounts.size()));
        // The same count fills both %a and %b, so a translation may use either placeholder.
        const QString count = QString::number(measurements);
        //% "%a Measurements"
        measurements_text = qtTrId("desktop_sw_cloud_v_nummeasures")
                                .replace(QLatin1String("%a"), count)
                                .replace(QLatin1String("%b"), count);
    } catch (...) {
        accounts_text = QStringLiteral("---");
        measurements_text = accounts_text;
    }
    m_account->setText(udb->cloud_account_name());
    m_last_check->setText(last_check);
    m_last_change->setText(last_change);
    m_num_accounts->setText(accounts_text);
    m_num_measurements->setText(measurements_text);
}

void fragcloudaccount::synchronise()
{
    if (!helpers::cloud_host_set()) {
        helpers::no_cloud_server_box(this);
        return;
    }
    try {
        // A request that cannot be queued is only logged, and the user sees no box.
        UDB()->check_for_updates();
    } catch (const udb_exception& e) {
        qWarning() << "synchronisation not queued" << e.toString();
    }
}

void fragcloudaccount::onhbbutton(int btnid)
{
    // Id 0 takes the same path as the sync icon, and any id outside 0 to 2 is logged and ignored.
    switch (btnid) {
    case 0:
        synchronise();
        break;
    case 1:
        fragcloud::ask_disable_cloud(this);
        break;
    case 2:
        m_controller->showfragment(fc_cloudsharing, 0, nullptr);
        break;
    default:
        qWarning().noquote() << "fragcloudaccount::onhbbutton unknown button id" << btnid;
        break;
    }
}
