/*
 * Turns a list of steps into SQL INSERT statements: one scenario row, then per step a state row
 * followed by its address and coefficient rows, with positions counted from 1.
 */
#include "smprograms.h"

QStringList smprogram_rows(int scenario_id, int sensor_rev, const QList<smstep>& steps, int& next_id)
{
    QStringList rows;
    rows << QStringLiteral("INSERT INTO scenarios VALUES (%1, 'program %1', 1, 1, 0, NULL)").arg(scenario_id);
    for (int n = 0; n < steps.size(); ++n) {
        const smstep& s = steps[n];
        // Each step takes the next free id; its address and coefficient rows use id * 100 + k, so
        // step 7 gives 700, 701 and so on, and ids stay distinct while a step has fewer than 100
        // of each.
        const int id = next_id++;
        rows << QStringLiteral("INSERT INTO vx1states VALUES (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(id)
                    .arg(scenario_id)
                    .arg(sensor_rev)
                    .arg(n + 1)
                    .arg(s.function)
                    .arg(s.parameter_id)
                    .arg(s.text_template_id);
        for (int k = 0; k < s.addresses.size(); ++k)
            rows << QStringLiteral("INSERT INTO vx1states_addresses VALUES (%1, %2, %3, %4)")
                        .arg(id * 100 + k)
                        .arg(id)
                        .arg(k + 1)
                        .arg(s.addresses[k]);
        // Seventeen significant digits let every double be read back exactly.
        for (int k = 0; k < s.coefficients.size(); ++k)
            rows << QStringLiteral("INSERT INTO vx1states_coefficients VALUES (%1, %2, %3, %4)")
                        .arg(id * 100 + k)
                        .arg(id)
                        .arg(k + 1)
                        .arg(s.coefficients[k], 0, 'g', 17);
    }
    return rows;
}
