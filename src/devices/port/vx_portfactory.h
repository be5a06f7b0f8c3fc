#pragma once

#include <functional>

class QObject;
class vx_bytechannel;
class vx_pairing;
class vx_devicediscovery;
class vx_servicediscovery;

// Makes the byte channels, pairing handles and discovery agents of the serial link. The real
// Bluetooth implementations are the default; tests install their own.
class vx_portfactory
{
public:
    using channel_maker = std::function<vx_bytechannel*(QObject* parent)>;
    using pairing_maker = std::function<vx_pairing*(QObject* parent)>;

    using service_discovery_maker = std::function<vx_servicediscovery*(QObject* parent)>;
    using device_discovery_maker = std::function<vx_devicediscovery*(QObject* parent)>;

    static vx_bytechannel* make_channel(QObject* parent);
    static vx_pairing* make_pairing(QObject* parent);

    static vx_servicediscovery* make_service_discovery(QObject* parent);
    // null on this platform, which discovers services, not devices
    static vx_devicediscovery* make_device_discovery(QObject* parent);

    // an empty maker restores the real implementation
    static void set_channel_maker(channel_maker maker);
    static void set_pairing_maker(pairing_maker maker);
    static void set_service_discovery_maker(service_discovery_maker maker);
    static void set_device_discovery_maker(device_discovery_maker maker);
};
