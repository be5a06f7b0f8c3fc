#pragma once

#include "ui/uifragment.h"

class settingsbox;

// The settings screen: hosts the settings panel at the top of its body. The
// panel loads and saves by itself; showing, hiding and database changes leave
// the screen as it is.
class fragsetup : public uifragment
{
    Q_OBJECT
public:
    fragsetup(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 2; }
    void onView(unsigned int, void*) override {}
    void onHide() override {}

    settingsbox* panel() const { return m_panel; }

public slots:
    void reload(int repo);

private:
    settingsbox* m_panel;
};
