#pragma once

#include "ui/uifragment.h"
#include "ui/views/row_available.h"
#include "userdb/q_cloudshare.h"

#include <memory>

class QTimer;
class cst_formwidget;
class cst_tabbar;
class sharingsource;

// Cloud databases shared between cloud accounts. The first tab lists the
// databases available to the user, the own one first, each with a switch
// button; the second lists the accounts the user has granted access to, each
// with an access selector. Rows are rebuilt each time the screen is shown.
class fragcloudsharing : public uifragment
{
    Q_OBJECT
public:
    fragcloudsharing(QWidget* parent, fragmentcontroller* controller);
    ~fragcloudsharing() override;

    short nav_level() override { return 2; }
    void onView(unsigned int a, void* p) override;
    void onHide() override {}
    void onTitleBtnPressed() override;

    // replaces where the sharing lists come from and where the actions go
    void set_source(std::shared_ptr<sharingsource> source);

    cst_tabbar* tab_bar() const { return m_tabs; }
    cst_formwidget* available_page() const { return m_avail; }
    cst_formwidget* granted_page() const { return m_granted; }

    // rows still to be built after the first screenful
    bool rows_pending() const;

public slots:
    void reload();

private:
    void initAvail();
    void initGranted();
    // builds up to `count` rows of each list, frees their share objects and
    // schedules the rest
    void build_rows(int count);
    void drop_pending();

    q_cloudshare m_own{QString(), 3, 3};
    std::shared_ptr<sharingsource> m_source;
    cst_formwidget* m_avail = nullptr;
    cst_formwidget* m_granted = nullptr;
    cst_tabbar* m_tabs = nullptr;

    // the shares whose rows are not built yet (owned), in list order, and
    // the background the next row of each list takes
    QList<q_cloudshare*> m_pending_avail;
    QList<q_cloudshare*> m_pending_granted;
    bool m_own_row_pending = false;
    bool m_next_avail_alternate = true;
    bool m_next_granted_alternate = false;
    row_available::context m_context;
    QTimer* m_batch_timer = nullptr;
};
