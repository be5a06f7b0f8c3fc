#pragma once

#include "model/mdl_base.h"

// One localised text of a group, method or text template. Table "ci18n".
class d_ci18n : public mdl_base
{
public:
    d_ci18n();

    MDL_RECORD("ci18n")
};
