#pragma once

#include "model/mdl_base.h"

// One language of the chemistry database. Table "languages".
class d_language : public mdl_base
{
public:
    d_language();

    MDL_RECORD("languages")
};
