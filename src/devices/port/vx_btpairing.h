/*
 * Declares the adapter-backed vx_pairing.
 */
#pragma once

#include "vx_pairing.h"

// Pairing through the default local Bluetooth adapter.
class vx_btpairing : public vx_pairing
{
    Q_OBJECT

public:
    explicit vx_btpairing(QObject* parent);

    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress& address) const override;
    void requestPairing(const QBluetoothAddress& address) override;
    void pairingConfirmation(bool accept) override;

private:
    // A child of this object, created in the constructor for the default adapter.
    QBluetoothLocalDevice* m_adapter;
};
