#pragma once

#include "model/mdl_base.h"

// A customer account revision. Table "accounts".
class d_account : public mdl_base
{
public:
    d_account();

    MDL_RECORD("accounts")
};
