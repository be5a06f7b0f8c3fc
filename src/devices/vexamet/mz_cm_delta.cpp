/*
 * Computes the difference or the ratio of two colour measurements and prints the result by viewing
 * it as a measurement.
 */
#include "mz_cm_delta.h"

#include "mz_cm.h"
#include "mzlib.h"

#include <stdexcept>

namespace {
template <int N>
void subtract(const double (&a)[N], const double (&b)[N], double (&out)[N])
{
    for (int i = 0; i < N; ++i)
        out[i] = a[i] - b[i];
}
}

mz_cm_delta::mz_cm_delta(const mz_cm* a, const mz_cm* b, int type)
    : first_(a), second_(b), deltatype_(type)
{
    switch (type) {
    case ratio:
        // Ratio divides the channels and recomputes the coordinates from them: a channel of 2 in a
        // and 3 in b gives 1.5.
        for (int i = 0; i < 7; ++i)
            spectra_[i] = b->spectra_[i] / a->spectra_[i];
        mzlib::spectraConversion(spectra_, xyzbig_, lab_, luv_, yxY_);
        break;
    case difference:
        // Difference subtracts every array element by element, coordinates included, without
        // recomputing anything.
        subtract(a->spectra_, b->spectra_, spectra_);
        subtract(a->xyzbig_, b->xyzbig_, xyzbig_);
        subtract(a->lab_, b->lab_, lab_);
        subtract(a->luv_, b->luv_, luv_);
        subtract(a->yxY_, b->yxY_, yxY_);
        break;
    default:
        throw std::invalid_argument("colormeasurement deltatype unknown");
    }
}

QString mz_cm_delta::toString() const
{
    // A temporary mz_cm built from this delta makes the text identical in form to a measurement's.
    return mz_cm(this).toString();
}
