#pragma once

#include "cq_model.h"

// One converted value: the target unit and value = input × factor + offset.
class cq_conversion
{
public:
    cq_conversion(double factor, double offset, cq_unit_ptr unit, double input);

    cq_unit_ptr unit;
    double factor;
    double offset;
    double value;
};
