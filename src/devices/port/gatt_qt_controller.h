#pragma once

#include "gatt_controller.h"

class QLowEnergyController;

// gatt_controller over a central QLowEnergyController. Also holds the local
// adapter object whose pairing requests it passes on.
class gatt_qt_controller : public gatt_controller
{
    Q_OBJECT

public:
    gatt_qt_controller(const QBluetoothDeviceInfo& info, QObject* parent);

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    gatt_service* createServiceObject(const QBluetoothUuid& service) override;
    QLowEnergyController::ControllerState state() const override;
    QLowEnergyController::Error error() const override;
    QString errorString() const override;

private:
    QLowEnergyController* m_controller;
    QBluetoothLocalDevice* m_local;
};
