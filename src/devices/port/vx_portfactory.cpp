#include "vx_portfactory.h"

#include "vx_btpairing.h"
#include "vx_rfcommchannel.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex maker_lock;
vx_portfactory::channel_maker channel_override;
vx_portfactory::pairing_maker pairing_override;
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
    channel_override = std::move(maker);
}

void vx_portfactory::set_pairing_maker(pairing_maker maker)
{
    QMutexLocker lock(&maker_lock);
    pairing_override = std::move(maker);
}
