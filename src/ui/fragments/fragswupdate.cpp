/*
 * Puts a centred busy box with a downloading caption in the body. Showing the screen locks the
 * controller's menu and starts the box; hiding it only unlocks the menu.
 */
#include "fragswupdate.h"

#include "ui/cst_busybox.h"

#include <QVBoxLayout>

fragswupdate::fragswupdate(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_swupdate, QStringLiteral("Software Update"))
{
    //% "Downloading Update..."
    m_busy = new cst_busybox(getBody(), qtTrId("desktop_ui_swupdate_downloading"));
    static_cast<QVBoxLayout*>(getBody()->layout())->addWidget(m_busy, 0, Qt::AlignHCenter | Qt::AlignVCenter);
}

void fragswupdate::onView(unsigned int, void*)
{
    m_controller->lock_menu();
    m_busy->start();
}

void fragswupdate::onHide()
{
    m_controller->unlock_menu();
}
