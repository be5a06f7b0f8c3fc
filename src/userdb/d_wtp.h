#pragma once

#include "model/mdl_base.h"

// A water-treatment product revision. Table "wtp".
class d_wtp : public mdl_base
{
public:
    d_wtp();

    MDL_RECORD("wtp")
};
