#pragma once

#include <QString>

class mz_cm_delta;

// One colour measurement: the seven channel values the photometer reports and
// the colour coordinates computed from the first six.
class mz_cm
{
public:
    // all values 0, measure mode -1 (none)
    mz_cm() = default;
    // from seven channel values and the device's measure mode
    mz_cm(const double* spectra, int mode);
    // the 19 values of a delta, so that it reads like a measurement; the
    // measure mode stays -1. A null delta gives the default value.
    explicit mz_cm(const mz_cm_delta* delta);

    // tab-separated text for the logs
    QString toString() const;

    int mode_ = -1;
    double spectra_[7] = {};
    double xyzbig_[3] = {};
    double lab_[3] = {};
    double luv_[3] = {};
    double yxY_[3] = {};
};
