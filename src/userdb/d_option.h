#pragma once

#include "model/mdl_base.h"

// A named setting. Table "options".
class d_option : public mdl_base
{
public:
    d_option();

    MDL_RECORD("options")
};
