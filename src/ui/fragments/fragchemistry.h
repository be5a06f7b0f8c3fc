#pragma once

#include "ui/uifragment.h"

class headerbar;

// The chemistry menu: the two calculators on a bar titled "Calculators", the
// product list and the ideal ranges on a second bar without a title.
class fragchemistry : public uifragment
{
    Q_OBJECT
public:
    enum calcbtns : int { btn_rsilsi = 1, btn_activechlorine = 2, btn_wtplist = 3, btn_idealranges = 4 };
    Q_ENUM(calcbtns)

    fragchemistry(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override {}
    void onHide() override {}
    short nav_level() override { return 1; }

    headerbar* calculators_bar() const { return m_calculators; }
    headerbar* tools_bar() const { return m_tools; }

public slots:
    void btnindex(int id);

private:
    headerbar* m_calculators;
    headerbar* m_tools;
};
