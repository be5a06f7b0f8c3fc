#pragma once

#include "common/cloud_result.h"
#include "ui/uifragment.h"

#include <QtGlobal>

class QLabel;
class QProgressBar;

// Stands in front of the current screen while a cloud operation runs: a busy
// bar and a count of the bytes transferred. When the operation ends it shows a
// failure in the cloud error box and gives the place back to the covered
// screen. The controller pushes it; nothing drives its slots yet.
class fragcloudworking : public uifragment
{
    Q_OBJECT
public:
    fragcloudworking(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 0; }
    void onView(unsigned int a, void* d) override;
    void onHide() override {}

    QProgressBar* progress_bar() const { return m_progress; }
    QLabel* counter_label() const { return m_counter; }

public slots:
    void on_viewmode_changed(fragmentcontroller::viewmode newviewmode) override;
    void cloud_loginstate() {}
    void cloud_op_started() {}
    void cloud_op_finished(cloud_result c);
    void cloud_op_progress(unsigned int bytes_xfered);

private:
    QProgressBar* m_progress = nullptr;
    QLabel* m_counter = nullptr;
    // 64 bits: a transfer beyond 4 GiB must not wrap to a small count
    quint64 m_total = 0;
    unsigned int m_view_a = 0;
    void* m_view_d = nullptr;
};
