/*
 * Builds the method-selection screen with its title and an empty body.
 */
#include "fragselectmethod.h"

fragselectmethod::fragselectmethod(QWidget* parent, fragmentcontroller* controller)
    //% "Select Method"
    : uifragment(parent, controller, fc_selectmethod, qtTrId("desktop_sw_select_method_title"))
{
}
