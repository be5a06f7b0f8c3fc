/*
 * Constructs the licence screen with its fixed title and no body content.
 */
#include "frageula.h"

frageula::frageula(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_eula, QStringLiteral("Tellamo EULA"))
{
}
