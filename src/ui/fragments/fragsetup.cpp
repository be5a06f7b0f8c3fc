/*
 * Places the self-loading settings panel above a stretch in the screen body, and ties database
 * updates to a slot that leaves the panel unchanged.
 */
#include "fragsetup.h"

#include "ui/views/settingsbox.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QVBoxLayout>

namespace {
QString screen_title()
{
    //% "Settings"
    return qtTrId("desktop_ui_mainmenu_setup");
}
} // namespace

fragsetup::fragsetup(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_setup, screen_title())
{
    connect(UDB(), &udbproxy::database_updated, this, &fragsetup::reload);
    m_panel = new settingsbox(getBody());
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    // Stretch factor 0 plus the trailing stretch keeps the panel at its natural height at the top.
    body->addWidget(m_panel, 0);
    body->addStretch(1);
}

void fragsetup::reload(int)
{
    // the panel shows what it loaded until its own save
}
