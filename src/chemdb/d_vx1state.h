#pragma once

#include "model/mdl_base.h"

// One step of a measurement program, with its addresses, coefficients and
// text pieces attached as lists of maps. Table "vx1states".
class d_vx1state : public mdl_base
{
public:
    d_vx1state();

    MDL_RECORD("vx1states")
};
