#pragma once

#include "model/model_exception.h"
#include "ui/uifragment.h"

#include <QList>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class accselitem;
class pagedrows;
class q_account;
class rowfiller;

// The connected Brivola: name, serial, firmware, memory and time. It offers to
// import the device's records into an account the user picks, offers the
// firmware update and follows it to the end, tells of a failed import or
// update and of a device reset to factory defaults, and disconnects. Without a
// connected device it hands over to the scan screen.
class fragbleinfo : public uifragment
{
    Q_OBJECT
public:
    fragbleinfo(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    // asks the update question and starts the update on Yes
    void ask_OTA();

    // the parts of the screen, for tests
    struct info_labels
    {
        QLabel *name, *serial, *firmware, *memory, *time;
    };
    const info_labels& labels() const { return m_labels; }
    QWidget* chooser() const { return m_chooser; }
    QWidget* update_panel() const { return m_update_panel; }
    QProgressBar* update_bar() const { return m_bar; }
    QPushButton* disconnect_button() const { return m_disconnect; }
    // the chooser's rows built so far, in display order
    QList<accselitem*> account_rows() const;
    // every row of the chooser is built and shown
    bool chooser_filled() const;
    bool update_after_import() const { return ota_after_import; }
    // the update question waits for its 2000 ms after an import
    bool update_question_pending() const;

public slots:
    void device_connected(bool status);
    void device_import_complete();
    void onimport();
    void ondisc();
    void acc_selected(int accid);
    void device_connected_to_OTA_mode();
    void device_OTA_progress(uint percent);
    void device_OTA_error(model_exception_type me_type, QString me_error);
    void device_OEM_active_ID_set();

private slots:
    void device_import_failed(const QString& message);

private:
    void go(fragclass target);
    // runs the step now, or once the row press under way has been handled
    void after_row_press(const std::function<void()>& step);
    void make_row(int index);
    void drop_rows();
    // the update question; true on Yes
    bool update_wanted();
    // shows the update panel from the start while an update runs
    void show_update_started();

    info_labels m_labels{};
    QWidget* m_chooser = nullptr;
    pagedrows* m_rowbox = nullptr;
    rowfiller* m_filler = nullptr;
    QList<q_account*> m_accounts; // of the fill under way
    QWidget* m_update_panel = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_disconnect = nullptr;
    QTimer* m_update_timer = nullptr;
    bool ota_after_import = false;
    // an account row's press is being handled
    bool m_in_row_press = false;
};
