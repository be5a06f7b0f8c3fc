/*
 * Builds a screen titled Edit History under fc_init, with no content.
 */
#include "fragmeahistory.h"

fragmeahistory::fragmeahistory(QWidget* parent, fragmentcontroller* controller)
    //% "Edit History"
    : uifragment(parent, controller, fc_init, qtTrId("desktop_ui_revisions_title"))
{
}
