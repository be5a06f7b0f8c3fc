#pragma once

#include "devices/vexamet/vx_status.h"
#include "ui/uifragment.h"

class mainmenusubview;
class menuitem;

// The main menu: one entry per top-level screen, one of the two device entries
// ("Connect Photometer" or "Your Device") by the photometers' connection
// state, and the status panel at its foot. On the desktop it stands in the
// left pane for the whole run.
class fragmainmenu : public uifragment
{
    Q_OBJECT
public:
    fragmainmenu(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 0; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    // the entries top to bottom, and the two device entries
    const QList<menuitem*>& entries() const { return m_entries; }
    menuitem* connect_entry() const { return m_connect; }
    menuitem* device_entry() const { return m_device; }
    mainmenusubview* status_panel() const { return m_status; }

signals:
    void menu_vm_changed(fragmentcontroller::viewmode new_view_mode);

public slots:
    void onConState(bool state);
    void onVexametConState(vx_status status);
    void on_viewmode_changed(fragmentcontroller::viewmode view_mode) override;

private:
    // exactly one of the two device entries is visible
    void show_device_entry(bool device);

    QList<menuitem*> m_entries;
    menuitem* m_connect = nullptr;
    menuitem* m_device = nullptr;
    mainmenusubview* m_status = nullptr;
};
