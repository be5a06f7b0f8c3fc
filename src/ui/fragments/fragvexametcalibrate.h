#pragma once

#include "devices/vexamet/vx_codes.h"
#include "devices/vexamet/vx_status.h"
#include "ui/uifragment.h"

class cst_combobox;
class cst_toolbutton;

// The screen on which the user recalibrates the connected Vexamet and, after
// a successful calibration, writes and opens a calibration certificate.
class fragvexametcalibrate : public uifragment
{
    Q_OBJECT
public:
    fragvexametcalibrate(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 3; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    cst_combobox* type_selector() const { return m_type; }
    cst_toolbutton* calibrate_button() const { return m_calibrate; }
    // a calibration started here has not ended yet
    bool waiting() const { return m_waiting; }

public slots:
    void on_vexamet_calibration();
    void on_vx_warning(vx_warning w);

private slots:
    void calibrate();
    // a failed calibration closes the link: the session leaves status 3
    void on_status(vx_status status);

private:
    // undoes the menu lock and the wait cursor of this screen's calibration,
    // once; false when none was pending
    bool end_wait();
    void write_certificate();
    void go(fragclass target);

    cst_combobox* m_type;
    cst_toolbutton* m_calibrate;
    bool m_waiting = false;
};
