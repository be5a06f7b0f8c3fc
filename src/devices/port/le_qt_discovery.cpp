/*
 * Holds the factory behind le_discovery::create() and the default discovery over
 * QBluetoothDeviceDiscoveryAgent. The agent is a child of the wrapper; found devices and the
 * finish pass straight through, while agent errors go through agent_error(), which can report an
 * I/O error as a missing adapter. error() keeps that translation only while the agent still
 * reports the error that was translated.
 */
#include "le_qt_discovery.h"

#include <QBluetoothLocalDevice>

namespace {
// This is separate from the gatt controller's factory, because each lives in its own file's
// anonymous namespace.
le_discovery::factory& installed_factory()
{
    static le_discovery::factory f;
    return f;
}
} // namespace

le_discovery* le_discovery::create(QObject* parent)
{
    if (installed_factory())
        return installed_factory()(parent);
    return new le_qt_discovery(parent);
}

void le_discovery::set_factory(factory f) { installed_factory() = std::move(f); }

le_qt_discovery::le_qt_discovery(QObject* parent)
    : le_discovery(parent)
    , m_agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &le_discovery::deviceDiscovered);
    connect(m_agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
            this, &le_qt_discovery::agent_error);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &le_discovery::finished);
}

void le_qt_discovery::setLowEnergyDiscoveryTimeout(int ms) { m_agent->setLowEnergyDiscoveryTimeout(ms); }
void le_qt_discovery::start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) { m_agent->start(methods); }
void le_qt_discovery::start() { m_agent->start(); }
void le_qt_discovery::stop() { m_agent->stop(); }
bool le_qt_discovery::isActive() const { return m_agent->isActive(); }

void le_qt_discovery::agent_error(QBluetoothDeviceDiscoveryAgent::Error error)
{
    // Without a Bluetooth service (no bluez, no system bus) the agent says only
    // that its bus call failed: with no local adapter either, that is a missing
    // adapter. The agent's own text stays as the error text.
    m_agent_error = error;
    m_error = error;
    // An InputOutputError with no local adapter at all is reported as
    // InvalidBluetoothAdapterError; with one adapter present it stays InputOutputError.
    if (error == QBluetoothDeviceDiscoveryAgent::InputOutputError && QBluetoothLocalDevice::allDevices().isEmpty())
        m_error = QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError;
    emit errorOccurred(m_error);
}

QBluetoothDeviceDiscoveryAgent::Error le_qt_discovery::error() const
{
    const QBluetoothDeviceDiscoveryAgent::Error error = m_agent->error();
    // After that translation, the agent still returns InputOutputError, so the translated code is
    // returned; once the agent reports any other error, its own value passes through.
    return error == m_agent_error ? m_error : error;
}

QString le_qt_discovery::errorString() const { return m_agent->errorString(); }
QList<QBluetoothDeviceInfo> le_qt_discovery::discoveredDevices() const { return m_agent->discoveredDevices(); }
