/*
 * Holds one converted value, computed once at construction; for example, factor 2, offset 1 and
 * input 3 give a value of 7.
 */
#include "cq_conversion.h"

cq_conversion::cq_conversion(double factor, double offset, cq_unit_ptr unit, double input)
    : unit(std::move(unit))
    , factor(factor)
    , offset(offset)
    , value(input * factor + offset)
{
}
