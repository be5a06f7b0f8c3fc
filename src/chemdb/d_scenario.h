#pragma once

#include "model/mdl_base.h"

// A test method ("scenario"). Table "scenarios".
class d_scenario : public mdl_base
{
public:
    d_scenario();

    MDL_RECORD("scenarios")
};
