#pragma once

#include "ui/uifragment.h"

#include <QPointer>

#include <functional>

class QHBoxLayout;
class QLabel;
#include "ui/cst_busybox.h"
struct dovra2result;

// The start screen: software and chemistry database versions, a busy
// indicator while the other screens are built, then the start image. Once
// every screen exists it offers, once per user database, to import the older
// generation's database from the data folder.
class fraginit : public uifragment
{
    Q_OBJECT
public:
    fraginit(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 0; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    // the one-time offer to import "userdata.sqlite"
    void import_legacy_db();
    void fix_delete_states();
    void setup_debug_ctrl();

    QLabel* software_version_label() const { return m_sw_value; }
    QLabel* database_version_label() const { return m_db_value; }
    QLabel* start_image() const { return m_image; }
    cst_busybox* busy_box() const { return m_busy; }

public slots:
    void last_frag_loaded();

private:
    QHBoxLayout* version_row(QLabel* caption, QLabel* value);
    void report_skipped(const dovra2result& result);
    // runs write now, or as soon as the user database takes writes again
    void when_writeable(const std::function<void()>& write);
    // stores that the question was answered and, when asked to, imports the file
    void store_import_answer(const QString& path, bool import);

    QLabel* m_sw_caption;
    QLabel* m_sw_value;
    QLabel* m_db_caption;
    QLabel* m_db_value;
    QHBoxLayout* m_sw_row;
    QHBoxLayout* m_db_row;
    QLabel* m_image;
    QPointer<cst_busybox> m_busy;
};
