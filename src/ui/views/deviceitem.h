#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QString>
#include <QWidget>

class QLabel;
class cst_iconlabel;
class cst_toolbutton;

// One found photometer in the device list: its icon, its name and a Connect
// button that hands the device's Bluetooth description to whoever connects it.
class deviceitem : public QWidget
{
    Q_OBJECT
public:
    // what the row was built from
    enum item_kind : int { kind_plain = 0, kind_device = 1, kind_service = 2 };

    deviceitem(QWidget* parent, const QBluetoothDeviceInfo& info, const QString& icon);
    deviceitem(QWidget* parent, const QBluetoothServiceInfo& info, const QString& icon);
    deviceitem(QWidget* parent, const QString& name, const QString& id, const QString& icon);

    int kind() const { return m_kind; }
    QString id() const { return m_id; }
    const QBluetoothDeviceInfo& device_info() const { return m_device; }
    const QBluetoothServiceInfo& service_info() const { return m_service; }

    QLabel* name_label() const { return m_name; }
    cst_iconlabel* icon() const { return m_icon; }
    cst_toolbutton* connect_button() const { return m_connect; }

    // the name a row shows for a reported name: "VexaMET" for a blank one
    static QString shown_name(const QString& reported);

signals:
    void device_selected(QBluetoothDeviceInfo info);
    void device_selected_svc(QBluetoothServiceInfo info);

public slots:
    void conclicked();

private:
    void build(const QString& name, const QString& icon);

    int m_kind;
    QString m_id;
    QBluetoothDeviceInfo m_device;
    QBluetoothServiceInfo m_service;
    QLabel* m_name = nullptr;
    cst_iconlabel* m_icon = nullptr;
    cst_toolbutton* m_connect = nullptr;
};
