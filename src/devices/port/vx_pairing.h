#pragma once

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QObject>
#include <QString>

// Pairing with a photometer through the local adapter.
class vx_pairing : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress& address) const = 0;
    virtual void requestPairing(const QBluetoothAddress& address) = 0;
    // answers the pending confirmation request of the adapter
    virtual void pairingConfirmation(bool accept) = 0;

signals:
    void pairingFinished(const QBluetoothAddress& address, QBluetoothLocalDevice::Pairing pairing);
    void pairingDisplayConfirmation(const QBluetoothAddress& address, const QString& pin);
    void pairingDisplayPinCode(const QBluetoothAddress& address, const QString& pin);
};
