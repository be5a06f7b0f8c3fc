/*
 * Holds the factory behind gatt_controller::create() and the default controller over Qt. The
 * installed factory lives in a function-local static; create() calls it when set and otherwise
 * builds a gatt_qt_controller. That controller owns a central QLowEnergyController and a
 * QBluetoothLocalDevice as children, forwards their signals unchanged onto the abstract ones, and
 * passes each call straight to the Qt controller. Discovered services come back wrapped in
 * gatt_qt_service.
 */
#include "gatt_qt_controller.h"

#include "gatt_qt_service.h"

namespace {
gatt_controller::factory& installed_factory()
{
    // A function-local static is built on its first call, so it is ready whenever create() or
    // set_factory() first runs.
    static gatt_controller::factory f;
    return f;
}
} // namespace

gatt_controller* gatt_controller::create(const QBluetoothDeviceInfo& info, QObject* parent)
{
    // An empty std::function tests false, so after set_factory({}) the Qt controller is built
    // again.
    if (installed_factory())
        return installed_factory()(info, parent);
    return new gatt_qt_controller(info, parent);
}

void gatt_controller::set_factory(factory f) { installed_factory() = std::move(f); }

gatt_qt_controller::gatt_qt_controller(const QBluetoothDeviceInfo& info, QObject* parent)
    : gatt_controller(parent)
    , m_controller(QLowEnergyController::createCentral(info, this))
    , m_local(new QBluetoothLocalDevice(this))
{
    connect(m_controller, &QLowEnergyController::connected, this, &gatt_controller::connected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &gatt_controller::disconnected);
    // QOverload picks the error signal, because error also names the getter.
    connect(m_controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            &gatt_controller::errorOccurred);
    connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &gatt_controller::serviceDiscovered);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &gatt_controller::discoveryFinished);
    connect(m_controller, &QLowEnergyController::stateChanged, this, &gatt_controller::stateChanged);
    // Pairing signals come from the local adapter, not from the link to the device.
    connect(m_local, &QBluetoothLocalDevice::pairingFinished, this, &gatt_controller::pairingFinished);
    connect(m_local, &QBluetoothLocalDevice::pairingDisplayConfirmation, this,
            &gatt_controller::pairingDisplayConfirmation);
    connect(m_local, &QBluetoothLocalDevice::pairingDisplayPinCode, this, &gatt_controller::pairingDisplayPinCode);
}

void gatt_qt_controller::connectToDevice() { m_controller->connectToDevice(); }
void gatt_qt_controller::disconnectFromDevice() { m_controller->disconnectFromDevice(); }
void gatt_qt_controller::discoverServices() { m_controller->discoverServices(); }

gatt_service* gatt_qt_controller::createServiceObject(const QBluetoothUuid& service)
{
    QLowEnergyService* s = m_controller->createServiceObject(service);
    // The wrapper has no parent, so the caller owns it; null when Qt has no such service.
    return s ? new gatt_qt_service(s) : nullptr;
}

QLowEnergyController::ControllerState gatt_qt_controller::state() const { return m_controller->state(); }
QLowEnergyController::Error gatt_qt_controller::error() const { return m_controller->error(); }
QString gatt_qt_controller::errorString() const { return m_controller->errorString(); }
