#pragma once

#include "devices/vexamet/vx_codes.h"
#include "devices/vexamet/vx_status.h"
#include "ui/uifragment.h"

class bootldrwidget;

// The screen that follows a Vexamet firmware and database update: it turns the
// session's update progress into the card's texts and bar, shows the final
// completion or failure over whatever screen is shown, and leaves by itself
// once the session is synchronised again or gone.
class fragvexametbootldr : public uifragment
{
    Q_OBJECT
public:
    fragvexametbootldr(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    bootldrwidget* panel() const { return m_panel; }

public slots:
    void onVexametUpdateRequired();
    void onVexametStatus(vx_status status);
    void onVexametError(vx_error err);
    void onVexametUpdateStatus(updater_status status, int pgr);

private:
    void go(fragclass target);

    bootldrwidget* m_panel;
};
