#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QStringList>

class le_discovery;

// Finds Brivola photometers: a bounded LE discovery that reports each newly
// seen device whose name marks it as a Brivola. GUI thread.
class ble_scanner : public QObject
{
    Q_OBJECT

public:
    static constexpr int le_timeout_ms = 15000;
    static constexpr int start_check_ms = 1000;
    static constexpr int safety_stop_ms = 16000;

    explicit ble_scanner(QObject* parent);

    void scan();
    void scan_for(const QString& name);
    void stop();
    bool is_scanning() const;
    le_discovery* get_agent() const { return m_agent; }

signals:
    void scan_finished();
    void scan_result(QBluetoothDeviceInfo info);
    void scan_error(uint ecode, QString estring);

private slots:
    void device_discovered(const QBluetoothDeviceInfo& info);
    void agent_error(QBluetoothDeviceDiscoveryAgent::Error error);
    void agent_finished();
    void delayed_checkscanning();
    void delayed_auxtimeout();

private:
    // a device's identity: its UUID where the platform gives one, else its address
    static QString device_key(const QBluetoothDeviceInfo& info);

    int m_finished = 0;
    QStringList m_accepted;
    le_discovery* m_agent;
    QString m_target;
    // context of the pending start checks; stop() deletes it to cancel them
    QObject* m_checks = nullptr;
    // where the scan started by scan() stands: each one ends once, by
    // scan_finished(), by scan_error() or by stop()
    enum run_state { run_none, run_starting, run_checked };
    run_state m_run = run_none;
};
