/*
 * Builds a screen titled Measure, under fc_measure, with no content.
 */
#include "fragmeasure.h"

fragmeasure::fragmeasure(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_measure, QStringLiteral("Measure"))
{
}
