/*
 * Shows the main menu's footer status: the update server and update availability, the cloud
 * sign-in, a warning while cloud data is still buffered, and the software and database versions.
 * Each row is a caption and a value label built by add_row, which hands back only the value label
 * for later updates. The cloud rows follow the user database's signals, while the two update rows
 * are built hidden, with yellow working text, and change only through updater_update_available and
 * updater_error.
 */
#include "mainmenusubview.h"

#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "common/logcategories.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

mainmenusubview::mainmenusubview(QWidget* parent)
    : QWidget(parent)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(design::color_mainmenu_footeritem));
    // The palette goes through design::setPalette, and auto-fill lets the footer colour paint
    // behind the rows.
    design::setPalette(this, pal);
    setAutoFillBackground(true);
    setFont(dynamic_design::get_font(dyn_fontsize(1)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    //% "Update Server"
    m_update_server = add_row(layout, qtTrId("desktop_ui_internetmp_update_server"),
                              //% "Working..."
                              qtTrId("desktop_ui_update_working_dotdotdot"), true);
    set_text_colour(m_update_server, Qt::yellow);
    //% "Update available"
    m_update_status = add_row(layout, qtTrId("desktop_ui_internetmp_update_status"), QStringLiteral("working..."),
                              true);
    set_text_colour(m_update_status, Qt::yellow);
    //% "Cloud Server"
    m_cloud = add_row(layout, qtTrId("desktop_ui_internetmp_cloud_status"), QString(), false);

    m_unsynced = new QWidget();
    auto* unsynced_layout = new QHBoxLayout(m_unsynced);
    unsynced_layout->setContentsMargins(0, 0, 0, 0);
    unsynced_layout->addWidget(new cst_iconlabel(QStringLiteral(":/images/warning.png"), dyn_icon_xs, 2,
                                                 QColor(0, 0, 0), 0, true, true, false));
    //% "Unsynchronized..."
    auto* unsynced_text = new QLabel(qtTrId("desktop_ui_mainmenusub_cloud_unsychronized"));
    unsynced_text->setTextFormat(Qt::PlainText);
    unsynced_layout->addWidget(unsynced_text);
    // Shown only while the user database holds cloud data not yet synchronized; userdata_changed
    // keeps this current.
    m_unsynced->setVisible(UDB()->has_cloud_buffered_data());
    layout->addWidget(m_unsynced);

    //% "Software version"
    m_software = add_row(layout, qtTrId("desktop_ui_vmp_software"), zarp::sw_version().toString(), false);
    //% "Database version"
    m_database = add_row(layout, qtTrId("desktop_ui_vmp_database"), CDB()->get_db_version_str(), false);

    connect(UDB(), &udbproxy::database_updated, this, &mainmenusubview::userdata_changed);
    connect(UDB(), &udbproxy::cloud_state_changed, this, &mainmenusubview::cloud_state_changed);
    // Called once here so the cloud row has its text and colour before the first signal arrives.
    cloud_state_changed();
}

QLabel* mainmenusubview::add_row(QVBoxLayout* layout, const QString& caption, const QString& value, bool hidden)
{
    auto* row = new QHBoxLayout();
    auto* caption_label = new QLabel(caption);
    auto* value_label = new QLabel(value);
    caption_label->setTextFormat(Qt::PlainText);
    value_label->setTextFormat(Qt::PlainText);
    row->addWidget(caption_label);
    row->addStretch(1);
    row->addWidget(value_label);
    // Caption and value are hidden together, and the returned value label can still be filled in.
    caption_label->setHidden(hidden);
    value_label->setHidden(hidden);
    layout->addLayout(row);
    return value_label;
}

void mainmenusubview::set_text_colour(QLabel* label, const QColor& colour)
{
    // Starting from the label's own palette changes only the text colour.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    design::setPalette(label, pal);
}

// The number from database_updated is not used; every change re-checks the buffered data.
void mainmenusubview::userdata_changed(int)
{
    m_unsynced->setVisible(UDB()->has_cloud_buffered_data());
    // nothing announces a change of the cloud login itself (a log-in, a
    // switch-off); every database change re-reads it
    cloud_state_changed();
}

void mainmenusubview::cloud_state_changed()
{
    if (UDB()->is_cloud_active()) {
        set_text_colour(m_cloud, Qt::green);
        //% "Signed in"
        m_cloud->setText(qtTrId("desktop_ui_internetmp_cloud_status_signed_in"));
    } else {
        set_text_colour(m_cloud, design::fcolor_gray1);
        //% "Disabled"
        m_cloud->setText(qtTrId("desktop_ui_internetmp_cloud_status_disabled"));
    }
}

void mainmenusubview::updater_update_available()
{
    //% "Yes"
    m_update_status->setText(qtTrId("desktop_ui_updater_available_yes"));
    //% "Online"
    m_update_server->setText(qtTrId("desktop_ui_updater_available_server_online"));
    set_text_colour(m_update_server, Qt::green);
}

void mainmenusubview::updater_error(int ecode)
{
    qCDebug(lc_ui) << "updater_error" << ecode;
    // Code 1 counts as no update available with the server reachable; any other code puts the
    // error text in both rows and leaves their colours as they were.
    if (ecode == 1) {
        //% "No"
        m_update_status->setText(qtTrId("desktop_ui_updater_available_no"));
        set_text_colour(m_update_status, design::fcolor_gray1);
        m_update_server->setText(qtTrId("desktop_ui_updater_available_server_online"));
        set_text_colour(m_update_server, Qt::green);
    } else {
        //% "Error"
        const QString error = qtTrId("desktop_ui_updater_error");
        m_update_status->setText(error);
        m_update_server->setText(error);
    }
}
