/*
 * Declares the Qt-backed gatt_service, whose methods each forward to the wrapped
 * QLowEnergyService.
 */
#pragma once

#include "gatt_service.h"

// gatt_service over a QLowEnergyService, which it owns.
class gatt_qt_service : public gatt_service
{
    Q_OBJECT

public:
    // The service's signals are connected at once, and the service is deleted by the destructor.
    explicit gatt_qt_service(QLowEnergyService* service);
    ~gatt_qt_service() override;

    QBluetoothUuid serviceUuid() const override;
    QString serviceName() const override;
    QLowEnergyService::ServiceState state() const override;
    void discoverDetails() override;
    QList<QBluetoothUuid> characteristics() const override;
    QString characteristicName(const QBluetoothUuid& characteristic) const override;
    bool hasDescriptor(const QBluetoothUuid& characteristic,
                       QBluetoothUuid::DescriptorType type) const override;
    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value) override;
    void readCharacteristic(const QBluetoothUuid& characteristic) override;
    void writeDescriptor(const QBluetoothUuid& characteristic, QBluetoothUuid::DescriptorType type,
                         const QByteArray& value) override;

private:
    // Owned by this object and used by every method.
    QLowEnergyService* m_service;
};
