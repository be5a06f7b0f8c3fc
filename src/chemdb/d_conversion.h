#pragma once

#include "model/mdl_base.h"

// A unit conversion: to = factor * from + offset. Table "conversions".
class d_conversion : public mdl_base
{
public:
    d_conversion();

    MDL_RECORD("conversions")
};
