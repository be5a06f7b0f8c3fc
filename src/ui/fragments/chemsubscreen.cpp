/*
 * Sends the title button back to the chemistry screen.
 */
#include "chemsubscreen.h"

void chemsubscreen::onTitleBtnPressed()
{
    if (m_controller)
        m_controller->showfragment(fc_chemistry, 0, nullptr);
}
