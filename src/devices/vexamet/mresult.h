#pragma once

#include <QMetaType>

// One result of a measurement program, as the result panel reads it.
struct mresult
{
    int parameter_id = 0;
    int scenario_id = 0;
    // minus or plus infinity beyond the parameter's limits
    double value = 0;
    // set once the view has stored the result as a measurement
    bool saved = false;
};

Q_DECLARE_METATYPE(mresult)
