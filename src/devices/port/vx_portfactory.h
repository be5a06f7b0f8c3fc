#pragma once

#include <functional>

class QObject;
class vx_bytechannel;
class vx_pairing;

// Makes the byte channels and pairing handles of the serial link. The real
// Bluetooth implementations are the default; tests install their own.
class vx_portfactory
{
public:
    using channel_maker = std::function<vx_bytechannel*(QObject* parent)>;
    using pairing_maker = std::function<vx_pairing*(QObject* parent)>;

    static vx_bytechannel* make_channel(QObject* parent);
    static vx_pairing* make_pairing(QObject* parent);

    // an empty maker restores the real implementation
    static void set_channel_maker(channel_maker maker);
    static void set_pairing_maker(pairing_maker maker);
};
