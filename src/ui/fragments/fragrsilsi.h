#pragma once

#include "ui/fragments/chemsubscreen.h"

class QLabel;
class calclistrow;

// The saturation-index calculator: temperature, pH, alkalinity, calcium
// hardness and total dissolved solids give the saturation pH and the
// Langelier and Ryznar indices. The inputs are user-database options, so the
// last values come back at the next start.
class fragrsilsi : public chemsubscreen
{
    Q_OBJECT
public:
    struct indices
    {
        double phs;
        double lsi;
        double rsi;
    };

    fragrsilsi(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override {}
    void onHide() override {}

    void saveValues();
    void calculate();

    // temperature in °C, the others in ppm; a zero ppm value gives an infinite
    // or undefined result, shown as it is
    static indices compute(int temperature, double ph, int alkalinity, int hardness, int dissolved_solids);

    calclistrow* temperature_row() const { return m_temp; }
    calclistrow* ph_row() const { return m_ph; }
    calclistrow* alkalinity_row() const { return m_alk; }
    calclistrow* hardness_row() const { return m_hardness; }
    calclistrow* solids_row() const { return m_tds; }
    calclistrow* phs_row() const { return m_phs; }
    calclistrow* lsi_row() const { return m_lsi; }
    calclistrow* rsi_row() const { return m_rsi; }
    QLabel* descriptor() const { return m_descriptor; }

public slots:
    void calcrowchanged();

private:
    calclistrow* m_temp;
    calclistrow* m_ph;
    calclistrow* m_alk;
    calclistrow* m_hardness;
    calclistrow* m_tds;
    calclistrow* m_phs;
    calclistrow* m_lsi;
    calclistrow* m_rsi;
    QLabel* m_descriptor;
};
