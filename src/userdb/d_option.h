#pragma once

#include "model/mdl_base.h"

// A named setting. Table "options".
class d_option : public mdl_base
{
public:
    d_option();

    // true for keys whose values are passwords or credentials: never logged
    static bool is_secret_key(const QString& key);

    MDL_RECORD("options")
};
