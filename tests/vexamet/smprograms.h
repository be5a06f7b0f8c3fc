#pragma once

#include <QList>
#include <QStringList>

// One step of a small measurement program written into a chemistry fixture.
struct smstep
{
    int function;
    QList<int> addresses = {};
    QList<double> coefficients = {};
    int parameter_id = 0;
    int text_template_id = 0;
};

// Statements that add the program as scenario `scenario_id` (device type 1,
// group 1) with steps numbered from 1 at the sensor revision; `next_id` is
// the first free row id of the step tables and is advanced.
QStringList smprogram_rows(int scenario_id, int sensor_rev, const QList<smstep>& steps, int& next_id);
