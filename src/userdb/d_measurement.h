#pragma once

#include "model/mdl_base.h"

// A measurement result revision. Table "measurements".
class d_measurement : public mdl_base
{
public:
    d_measurement();

    MDL_RECORD("measurements")
};
