#pragma once

#include "model/mdl_base.h"

// A measured parameter with range and resolution. Table "parameters".
class d_parameter : public mdl_base
{
public:
    d_parameter();

    MDL_RECORD("parameters")
};
