#pragma once

#include "ui/fragments/chemsubscreen.h"

class calclistrow;

// The active-chlorine calculator: free chlorine, pH and cyanuric acid give the
// hypochlorous acid not bound to cyanuric acid. The inputs are user-database
// options, so the last values come back at the next start.
class fragactivechlorine : public chemsubscreen
{
    Q_OBJECT
public:
    fragactivechlorine(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override {}
    void onHide() override {}

    // the inputs as stored, read back from the options
    void saveValues();
    void calculate();

    // fCl * f(pH) * g(CyA), in ppm
    static double active_chlorine(double free_chlorine, double ph, double cyanuric_acid);

    calclistrow* free_chlorine_row() const { return m_fcl; }
    calclistrow* ph_row() const { return m_ph; }
    calclistrow* cyanuric_acid_row() const { return m_cya; }
    calclistrow* result_row() const { return m_result; }

public slots:
    void calcrowchanged();

private:
    calclistrow* m_fcl;
    calclistrow* m_ph;
    calclistrow* m_cya;
    calclistrow* m_result;
};
