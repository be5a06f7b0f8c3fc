#pragma once

#include "model/mdl_base.h"

// A method group. Table "groups".
class d_group : public mdl_base
{
public:
    d_group();

    MDL_RECORD("groups")
};
