/*
 * Runs service discovery limited to the serial-port service. The agent is a child of this object
 * and its three signals are forwarded.
 */
#include "vx_btservicediscovery.h"

#include <QBluetoothUuid>

vx_btservicediscovery::vx_btservicediscovery(QObject* parent)
    : vx_servicediscovery(parent), m_agent(new QBluetoothServiceDiscoveryAgent(this))
{
    // The filter is set once here, so each start() finds only serial-port services.
    m_agent->setUuidFilter(QBluetoothUuid(QStringLiteral("00001101-0000-1000-8000-00805F9B34FB")));
    connect(m_agent, &QBluetoothServiceDiscoveryAgent::serviceDiscovered, this,
            &vx_servicediscovery::serviceDiscovered);
    connect(m_agent, &QBluetoothServiceDiscoveryAgent::finished, this, &vx_servicediscovery::finished);
    connect(m_agent, QOverload<QBluetoothServiceDiscoveryAgent::Error>::of(&QBluetoothServiceDiscoveryAgent::error),
            this, &vx_servicediscovery::error);
}

void vx_btservicediscovery::start()
{
    // FullDiscovery queries the devices' services instead of relying on cached records, which is
    // slower but more complete.
    m_agent->start(QBluetoothServiceDiscoveryAgent::FullDiscovery);
}

void vx_btservicediscovery::stop()
{
    m_agent->stop();
}

bool vx_btservicediscovery::isActive() const
{
    return m_agent->isActive();
}

QString vx_btservicediscovery::errorString() const
{
    return m_agent->errorString();
}
