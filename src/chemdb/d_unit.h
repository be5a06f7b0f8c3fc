#pragma once

#include "model/mdl_base.h"

// A display unit. Table "units".
class d_unit : public mdl_base
{
public:
    d_unit();

    MDL_RECORD("units")
};
