#pragma once

#include "devices/port/vx_pairing.h"

#include <QList>
#include <QStringList>

// What the scripted adapter reports, and what the link answered it.
struct vxpairingscript
{
    QBluetoothLocalDevice::Pairing status = QBluetoothLocalDevice::Paired;
    // result of a pairing request and the address it names (empty: the requested one)
    QBluetoothLocalDevice::Pairing result = QBluetoothLocalDevice::Paired;
    QString result_address;
    // confirmation requests shown before the result (empty text: the requested address)
    QStringList confirmations;
    // filled in: requested addresses and the link's confirmation answers
    QStringList requests;
    QList<bool> answers;
};

// A pairing handle driven by a script instead of an adapter.
class vxscriptedpairing : public vx_pairing
{
    Q_OBJECT

public:
    vxscriptedpairing(QObject* parent, vxpairingscript* script);

    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress& address) const override;
    void requestPairing(const QBluetoothAddress& address) override;
    void pairingConfirmation(bool accept) override;

private:
    vxpairingscript* m_script;
};
