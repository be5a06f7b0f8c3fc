/*
 * Adapts a QLowEnergyService to gatt_service by naming characteristics and descriptors by their
 * UUIDs. The constructor forwards each Qt signal, turning the characteristic or descriptor object
 * it carries into its UUID. Each call looks the characteristic up again on the service by UUID.
 * The wrapper deletes the Qt service when it is destroyed.
 */
#include "gatt_qt_service.h"

#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

gatt_qt_service::gatt_qt_service(QLowEnergyService* service)
    : m_service(service)
{
    connect(m_service, &QLowEnergyService::stateChanged, this, &gatt_service::stateChanged);
    // Each lambda has this as its context object, so the connection ends when the wrapper is
    // destroyed.
    connect(m_service, &QLowEnergyService::characteristicWritten, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& v) { emit characteristicWritten(c.uuid(), v); });
    connect(m_service, &QLowEnergyService::characteristicRead, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& v) { emit characteristicRead(c.uuid(), v); });
    connect(m_service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& v) { emit characteristicChanged(c.uuid(), v); });
    // The UUID passed on is the descriptor's, not that of its characteristic.
    connect(m_service, &QLowEnergyService::descriptorWritten, this,
            [this](const QLowEnergyDescriptor& d, const QByteArray& v) { emit descriptorWritten(d.uuid(), v); });
    connect(m_service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error), this,
            &gatt_service::errorOccurred);
}

// gatt_service gives the wrapper no parent, so its owner must delete it, and that also frees the
// Qt service.
gatt_qt_service::~gatt_qt_service() { delete m_service; }

QBluetoothUuid gatt_qt_service::serviceUuid() const { return m_service->serviceUuid(); }
QString gatt_qt_service::serviceName() const { return m_service->serviceName(); }
QLowEnergyService::ServiceState gatt_qt_service::state() const { return m_service->state(); }
void gatt_qt_service::discoverDetails() { m_service->discoverDetails(); }

QList<QBluetoothUuid> gatt_qt_service::characteristics() const
{
    QList<QBluetoothUuid> uuids;
    for (const QLowEnergyCharacteristic& c : m_service->characteristics())
        uuids.append(c.uuid());
    return uuids;
}

QString gatt_qt_service::characteristicName(const QBluetoothUuid& characteristic) const
{
    return m_service->characteristic(characteristic).name();
}

bool gatt_qt_service::hasDescriptor(const QBluetoothUuid& characteristic,
                                    QBluetoothUuid::DescriptorType type) const
{
    // An unknown characteristic UUID yields an invalid characteristic whose descriptor is invalid
    // too, so this returns false rather than failing.
    return m_service->characteristic(characteristic).descriptor(type).isValid();
}

void gatt_qt_service::writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    // With a response, each finished write is confirmed by characteristicWritten.
    m_service->writeCharacteristic(m_service->characteristic(characteristic), value,
                                   QLowEnergyService::WriteWithResponse);
}

void gatt_qt_service::readCharacteristic(const QBluetoothUuid& characteristic)
{
    m_service->readCharacteristic(m_service->characteristic(characteristic));
}

void gatt_qt_service::writeDescriptor(const QBluetoothUuid& characteristic,
                                      QBluetoothUuid::DescriptorType type, const QByteArray& value)
{
    // A missing characteristic or descriptor gives Qt an invalid descriptor to write.
    m_service->writeDescriptor(m_service->characteristic(characteristic).descriptor(type), value);
}
