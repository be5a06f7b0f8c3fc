/*
 * Returns the decimals of the first bound, from the smallest up, that the resolution does not
 * exceed.
 */
#include "decimals.h"

namespace helpers {

int format_decimals(double resolution)
{
    static const struct {
        double bound;
        int decimals;
    } rows[] = {{1.0001e-5, 5}, {1.0001e-4, 4}, {0.0010001, 3}, {0.010001, 2}, {0.10001, 1}};
    for (const auto& row : rows) {
        if (resolution <= row.bound)
            return row.decimals;
    }
    return 0;
}

} // namespace helpers
