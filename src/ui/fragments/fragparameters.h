#pragma once

#include "ui/uifragment.h"

class chemistry_groupview;

// The parameter browser: the method browser under two title icons that open
// and close every group. "Select" on a method returns to the new-measurement
// screen; the browser keeps its text and expansion between visits.
class fragparameters : public uifragment
{
    Q_OBJECT
public:
    fragparameters(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override {}
    short nav_level() override { return 1; }

    chemistry_groupview* browser() const { return m_view; }

public slots:
    // 1 expands, 2 collapses every group
    void on_header_btn(int btnid);

private:
    chemistry_groupview* m_view;
};
