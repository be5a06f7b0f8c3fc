#pragma once

#include <QString>

class mz_cm;

// The difference (type 0) or ratio (type 1) of two colour measurements, laid
// out like a measurement so that it can be read as one.
class mz_cm_delta
{
public:
    enum deltatype { difference = 0, ratio = 1 };

    // Difference: every value is a's minus b's. Ratio: channel values are b's
    // divided by a's, colour coordinates computed from those ratios. Any other
    // type throws std::invalid_argument. a and b are only read here.
    mz_cm_delta(const mz_cm* a, const mz_cm* b, int type);

    // the same text as a measurement with these values
    QString toString() const;

    double spectra_[7] = {};
    double xyzbig_[3] = {};
    double lab_[3] = {};
    double luv_[3] = {};
    double yxY_[3] = {};
    const mz_cm* first_ = nullptr;
    const mz_cm* second_ = nullptr;
    int deltatype_ = difference;
};
