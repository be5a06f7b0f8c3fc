#pragma once

#include "model/mdl_base.h"

// A cloud share entry. Table "cloudshares".
class d_cloudshare : public mdl_base
{
public:
    d_cloudshare();

    MDL_RECORD("cloudshares")
};
