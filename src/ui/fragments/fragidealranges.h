#pragma once

#include "ui/fragments/chemsubscreen.h"

#include <QList>

class idealrangescenario;

// One ideal-range row per method of ids 420 to 479 that the chemistry
// database holds; the Brivola import applies the ranges switched on here.
class fragidealranges : public chemsubscreen
{
    Q_OBJECT
public:
    static constexpr int first_scenario = 420;
    static constexpr int last_scenario = 479;

    fragidealranges(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override {}
    void onHide() override {}

    // the rows top to bottom
    QList<idealrangescenario*> rows() const;
};
