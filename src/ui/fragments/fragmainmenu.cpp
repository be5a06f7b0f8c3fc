/*
 * Builds the main menu from a fixed table of entries, each a menuitem that opens its target
 * screen, followed by a stretch and a status panel at the foot. The entries at table positions 3
 * and 4 are the two device entries, and show_device_entry swaps them. onView and both device
 * signals feed show_device_entry with the combined state of the two photometers. View-mode changes
 * set the title bar and are passed on through menu_vm_changed.
 */
#include "fragmainmenu.h"

#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/fragments/menuitem.h"
#include "ui/views/mainmenusubview.h"

#include <QLabel>
#include <QVBoxLayout>

fragmainmenu::fragmainmenu(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_mainmenu, QString())
{
    enableTitleBtn(false);
    showTitleBtn(false);
    setTitle(QString());

    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(design::color_mainmenu_background));
    design::setPalette(getBody(), pal);
    getBody()->setAutoFillBackground(true);

    // onConState hears only the brivola connection; the vexamet status has its own signal,
    // connected at the end of the constructor.
    devicestatus::connect_brivola_connected(this, &fragmainmenu::onConState);

    // Without a dynamic_design instance the title label gets no banner; a negative banner width is
    // clamped to 0.
    if (const dynamic_design* dd = dynamic_design::instance())
        dynamic_design::setLabelImageScaleW(titleLabel(), QStringLiteral(":/images/menu_banner.png"),
                                            unsigned(qMax(0, dd->ds_sz_header_banner().width())));

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setContentsMargins(2, 0, 2, 0);
    body->setSpacing(2);

    struct entry
    {
        fragclass target;
        const char* icon;
        QString text;
    };
    const entry table[] = {
        //% "Accounts"
        {fc_accounts, "database", qtTrId("brivapp_mainmenu_accounts")},
        //% "New Measurement"
        {fc_newmeasurement, "flask", qtTrId("corbinel_mainmenu_newmeasurement")},
        //% "Cloud Service"
        {fc_cloud, ":/images/cloud.png", qtTrId("corbinel_mainmenu_cloud")},
        //% "Connect Photometer"
        {fc_blescan, ":/images/bluetooth.png", qtTrId("corbinel_mainmenu_connect_device")},
        //% "Your Device"
        {fc_bleinfo, ":/images/bluetooth.png", qtTrId("brivapp_mainmenu_your_device")},
        //% "Chemistry"
        {fc_chemistry, "wtp_treeliquid", qtTrId("brivapp_mainmenu_chemistry")},
        //% "Settings"
        {fc_setup, "settings", qtTrId("brivapp_mainmenu_settings")},
        //% "Support"
        {fc_support, "help", qtTrId("brivapp_mainmenu_support")},
    };
    // Entries are appended in table order, so positions in m_entries match positions in the table.
    for (const entry& e : table) {
        auto* item = new menuitem(this, controller, e.target, QString::fromLatin1(e.icon), e.text);
        m_entries.append(item);
        body->addWidget(item, 0);
    }
    // These indices depend on the table order: 3 is "Connect Photometer" and 4 is "Your Device",
    // so reordering the table means updating them.
    m_connect = m_entries.at(3);
    m_device = m_entries.at(4);
    // Hidden at first; from then on onView and the device signals set both entries together.
    m_device->hide();

    body->addStretch(1);
    m_status = new mainmenusubview(this);
    body->addWidget(m_status, 0);

    // With no controller the menu behaves as in dual view, which hides the title bar.
    on_viewmode_changed(controller ? controller->get_viewmode() : fragmentcontroller::vm_dual);

    devicestatus::connect_vexamet_status(this, &fragmainmenu::onVexametConState);
}

void fragmainmenu::onView(unsigned int, void*)
{
    // Here the vexamet counts only when synchronised, while onVexametConState counts any status
    // except disconnected.
    show_device_entry(devicestatus::vexamet_status() == vxs_synchronised || devicestatus::brivola_connected());
}

void fragmainmenu::onHide() {}

// Each signal tells of one photometer; the other one is asked, so that a
// photometer that stays connected keeps "Your Device" when the other leaves.
void fragmainmenu::onConState(bool state)
{
    show_device_entry(state || devicestatus::vexamet_status() != vxs_disconnected);
}

void fragmainmenu::onVexametConState(vx_status status)
{
    show_device_entry(status != vxs_disconnected || devicestatus::brivola_connected());
}

void fragmainmenu::on_viewmode_changed(fragmentcontroller::viewmode view_mode)
{
    switch (view_mode) {
    case fragmentcontroller::vm_dual_orientation:
        // In the orientation-dependent mode the title bar shows only while the dual pane is not
        // active, or when there is no controller.
        showTitleBar(!(m_controller && m_controller->dualpane_active()));
        break;
    case fragmentcontroller::vm_dual:
        showTitleBar(false);
        break;
    case fragmentcontroller::vm_single:
        showTitleBar(true);
        break;
    }
    // Emitted after the title bar is set, in every mode.
    emit menu_vm_changed(view_mode);
}

void fragmainmenu::show_device_entry(bool device)
{
    m_device->setVisible(device);
    m_connect->setVisible(!device);
}
