#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class ble_device;

// A test window for one Brivola: connects to the device, shows its name and
// address digits and, while running, measures once a second, shows the six
// raw channel values, appends each measurement to a CSV file in the user data
// folder and clicks. Works on the link directly; the device is not owned and
// is neither disconnected nor deleted when the window goes.
class ceinfo : public QWidget
{
    Q_OBJECT
public:
    ceinfo(QWidget* parent, ble_device* device);

    // appends text to the log file
    void log(const QString& text);

    // the parts of the window, for tests
    QString log_path() const { return m_log_path; }
    bool running() const { return m_running; }
    QLabel* title_label() const { return m_title; }
    QLabel* name_label() const { return m_name; }
    QLabel* serial_label() const { return m_serial; }
    QLabel* measurement_heading() const { return m_heading; }
    QLabel* measurement_label() const { return m_measurement; }
    QWidget* content() const { return m_content; }
    QPushButton* start_stop_button() const { return m_startstop; }
    QPushButton* exit_button() const { return m_exit; }
    QTimer* tick_timer() const { return m_timer; }

public slots:
    void dev_connected();
    void dev_initiated();
    void dev_ready();
    void dev_measure_failed();
    void dev_reconnecting();
    void tmr_tick();
    void measure_done();
    void btn_startstop();
    void btn_exit();

private:
    // the last three octets of the device address as six hex digits
    QString address_digits() const;
    void click();

    ble_device* m_device;
    QString m_log_path;
    bool m_running = false;
    QTimer* m_timer;
    QLabel* m_title;
    QWidget* m_content;
    QLabel* m_name;
    QLabel* m_serial;
    QLabel* m_heading;
    QLabel* m_measurement;
    QPushButton* m_startstop;
    QPushButton* m_exit;
};
