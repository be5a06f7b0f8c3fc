#pragma once

#include "devices/vexamet/vx_status.h"
#include "ui/uifragment.h"

class QAction;
class QLabel;
class cst_formwidget;
class cst_tabbar;
class vxaccountsview;

// The connected Vexamet: an overview of the device and, on a second tab, the
// accounts stored on it. Its more-menu imports, renames, calibrates, updates,
// clears and disconnects. It follows the session while shown: it asks to
// import what a session read found, offers the update once per run, and
// leaves for the update or scan screen when the session moves on.
class fragvexametinfo : public uifragment
{
    Q_OBJECT
public:
    fragvexametinfo(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    void readVX();
    void btupdate();
    void btimport();
    void btdisconnect();
    void btrename();
    void btclear();

    // the overview's value labels and pages, for tests
    struct overview_labels
    {
        QLabel *name, *mac, *battery, *accounts, *measurements, *serial, *firmware, *firmware_available, *database,
            *database_available;
    };
    const overview_labels& labels() const { return m_labels; }
    cst_formwidget* overview() const { return m_overview; }
    vxaccountsview* accounts_view() const { return m_accounts; }
    cst_tabbar* tab_bar() const { return m_tabs; }
    bool update_was_offered() const { return update_offered; }
    bool rename_pending() const { return m_rename_pending; }

    // the longest device name a rename sends
    static constexpr int name_limit = 24;

public slots:
    void onVXImportableData(int numaccounts, int nummeasures);
    void onVXStateChanged(vx_status status);
    void onVXInfoChanged();
    void onVXNameChanged();

private:
    void go(fragclass target);
    // ends the menu lock and wait cursor of a rename, once
    void end_rename();

    overview_labels m_labels{};
    cst_formwidget* m_overview;
    vxaccountsview* m_accounts;
    cst_tabbar* m_tabs;
    bool update_offered = false;
    bool m_rename_pending = false;
};
