#pragma once

#include "ui/uifragment.h"

class remotemeasurement;

// Hosts the guided-measurement view. Asked for a remote measurement, it
// announces that remote control is unavailable and goes back to the
// new-measurement screen; it never starts the view itself.
class fragvexametmeasure : public uifragment
{
    Q_OBJECT
public:
    // the onView argument that asks for a remote measurement
    static constexpr unsigned int remote_request = 4001;

    fragvexametmeasure(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 2; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;
    // the back button does nothing here
    void onTitleBtnPressed() override;

    remotemeasurement* view() const { return m_view; }

public slots:
    void onMeasureFinished();

private:
    remotemeasurement* m_view;
};
