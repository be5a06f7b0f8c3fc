#pragma once

#include "model/mdl_base.h"

// A text template of measurement-program steps. Table "text_templates".
class d_text_template : public mdl_base
{
public:
    d_text_template();

    MDL_RECORD("text_templates")
};
