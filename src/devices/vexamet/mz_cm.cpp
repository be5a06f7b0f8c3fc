/*
 * Fills a colour measurement either from raw channel values, deriving its coordinates through
 * mzlib, or by copying a delta's values, and formats it as text for the logs.
 */
#include "mz_cm.h"

#include "mz_cm_delta.h"
#include "mzlib.h"

#include <algorithm>

namespace {
QString fixed4(double v)
{
    return QString::number(v, 'f', 4);
}
}

mz_cm::mz_cm(const double* spectra, int mode)
    : mode_(mode)
{
    // Exactly seven values are read, so spectra must point at that many.
    std::copy_n(spectra, 7, spectra_);
    mzlib::spectraConversion(spectra_, xyzbig_, lab_, luv_, yxY_);
}

mz_cm::mz_cm(const mz_cm_delta* delta)
{
    if (!delta)
        return;
    std::copy_n(delta->spectra_, 7, spectra_);
    std::copy_n(delta->xyzbig_, 3, xyzbig_);
    std::copy_n(delta->lab_, 3, lab_);
    std::copy_n(delta->luv_, 3, luv_);
    std::copy_n(delta->yxY_, 3, yxY_);
}

QString mz_cm::toString() const
{
    const QString tab = QStringLiteral("\t");
    const QString gap = QStringLiteral("\t\t");
    QString text = QStringLiteral("Spectra:\t");
    for (double v : spectra_)
        text += fixed4(v) + tab;
    // After the spectra line comes a header line, then one row for each index 0 to 2 with XYZ,
    // L*a*b*, L*u'v' and xyY side by side, each value to four decimals.
    text += QStringLiteral("\nNo. #\txyz\t\tlab\t\tluv\t\tyxY\n");
    for (int j = 0; j < 3; ++j) {
        text += QStringLiteral("# ") + QString::number(j) + tab + fixed4(xyzbig_[j]) + gap + fixed4(lab_[j]) + gap
                + fixed4(luv_[j]) + gap + fixed4(yxY_[j]) + QStringLiteral("\n");
    }
    return text;
}
