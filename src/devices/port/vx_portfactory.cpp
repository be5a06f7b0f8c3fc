/*
 * Builds the photometer port objects. Each make_ function returns the installed maker's result
 * when one is set, and otherwise the Bluetooth implementation. Device discovery is the exception:
 * it has no default and returns null. One mutex guards all four makers, so a setter on one thread
 * and a make_ call on another do not race.
 */
#include "vx_portfactory.h"

#include "vx_btpairing.h"
#include "vx_btservicediscovery.h"
#include "vx_rfcommchannel.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// QMutex is not recursive, and it is held while a maker runs, so a maker that calls any make_ or
// set_ function here deadlocks.
QMutex maker_lock;
vx_portfactory::channel_maker channel_override;
vx_portfactory::pairing_maker pairing_override;
vx_portfactory::service_discovery_maker service_override;
vx_portfactory::device_discovery_maker device_override;
}

vx_bytechannel* vx_portfactory::make_channel(QObject* parent)
{
    QMutexLocker lock(&maker_lock);
    if (channel_override)
        return channel_override(parent);
    return new vx_rfcommchannel(parent);
}

vx_pairing* vx_portfactory::make_pairing(QObject* parent)
{
    QMutexLocker lock(&maker_lock);
    if (pairing_override)
        return pairing_override(parent);
    return new vx_btpairing(parent);
}

void vx_portfactory::set_channel_maker(channel_maker maker)
{
    QMutexLocker lock(&maker_lock);
    // An empty function restores the Bluetooth default.
    channel_override = std::move(maker);
}

void vx_portfactory::set_pairing_maker(pairing_maker maker)
{
    QMutexLocker lock(&maker_lock);
    pairing_override = std::move(maker);
}

vx_servicediscovery* vx_portfactory::make_service_discovery(QObject* parent)
{
    QMutexLocker lock(&maker_lock);
    if (service_override)
        return service_override(parent);
    return new vx_btservicediscovery(parent);
}

vx_devicediscovery* vx_portfactory::make_device_discovery(QObject* parent)
{
    QMutexLocker lock(&maker_lock);
    // Returns null when no maker is installed, so callers must check the result.
    return device_override ? device_override(parent) : nullptr;
}

void vx_portfactory::set_service_discovery_maker(service_discovery_maker maker)
{
    QMutexLocker lock(&maker_lock);
    service_override = std::move(maker);
}

void vx_portfactory::set_device_discovery_maker(device_discovery_maker maker)
{
    QMutexLocker lock(&maker_lock);
    device_override = std::move(maker);
}
