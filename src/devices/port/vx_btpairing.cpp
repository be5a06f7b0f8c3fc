/*
 * Implements vx_pairing on a QBluetoothLocalDevice owned by this object. The adapter's three
 * pairing signals are forwarded unchanged, and the three calls go straight to it.
 */
#include "vx_btpairing.h"

vx_btpairing::vx_btpairing(QObject* parent)
    : vx_pairing(parent), m_adapter(new QBluetoothLocalDevice(this))
{
    connect(m_adapter, &QBluetoothLocalDevice::pairingFinished, this, &vx_pairing::pairingFinished);
    connect(m_adapter, &QBluetoothLocalDevice::pairingDisplayConfirmation, this,
            &vx_pairing::pairingDisplayConfirmation);
    connect(m_adapter, &QBluetoothLocalDevice::pairingDisplayPinCode, this, &vx_pairing::pairingDisplayPinCode);
}

QBluetoothLocalDevice::Pairing vx_btpairing::pairingStatus(const QBluetoothAddress& address) const
{
    return m_adapter->pairingStatus(address);
}

void vx_btpairing::requestPairing(const QBluetoothAddress& address)
{
    // Always asks for Paired, never AuthorizedPaired.
    m_adapter->requestPairing(address, QBluetoothLocalDevice::Paired);
}

void vx_btpairing::pairingConfirmation(bool accept)
{
    m_adapter->pairingConfirmation(accept);
}
