#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

// One GATT service of a connected device. Characteristics and descriptors are
// named by their UUIDs (a characteristic object cannot exist outside the
// platform stack), so every signal carries the UUID and the bytes.
class gatt_service : public QObject
{
    Q_OBJECT

public:
    gatt_service() : QObject(nullptr) {}

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QString serviceName() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    virtual void discoverDetails() = 0;
    // UUIDs of the characteristics found by discoverDetails()
    virtual QList<QBluetoothUuid> characteristics() const = 0;
    // name of a characteristic (may be empty)
    virtual QString characteristicName(const QBluetoothUuid& characteristic) const = 0;
    // true when the characteristic has a valid descriptor of that type
    virtual bool hasDescriptor(const QBluetoothUuid& characteristic,
                               QBluetoothUuid::DescriptorType type) const = 0;
    // writes with response
    virtual void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value) = 0;
    virtual void readCharacteristic(const QBluetoothUuid& characteristic) = 0;
    virtual void writeDescriptor(const QBluetoothUuid& characteristic,
                                 QBluetoothUuid::DescriptorType type, const QByteArray& value) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    void characteristicWritten(const QBluetoothUuid& characteristic, const QByteArray& value);
    void characteristicRead(const QBluetoothUuid& characteristic, const QByteArray& value);
    void characteristicChanged(const QBluetoothUuid& characteristic, const QByteArray& value);
    void descriptorWritten(const QBluetoothUuid& descriptor, const QByteArray& value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};
