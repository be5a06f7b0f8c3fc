/*
 * Stands in for the pairing adapter. Status and pairing results are read from a shared
 * vxpairingscript, and each requested address and each confirmation answer is written back into
 * it. Replies come on a later event-loop turn, not inside requestPairing.
 */
#include "vxscriptedpairing.h"

#include <QTimer>

vxscriptedpairing::vxscriptedpairing(QObject* parent, vxpairingscript* script)
    : vx_pairing(parent), m_script(script)
{
}

QBluetoothLocalDevice::Pairing vxscriptedpairing::pairingStatus(const QBluetoothAddress&) const
{
    return m_script->status;
}

void vxscriptedpairing::requestPairing(const QBluetoothAddress& address)
{
    m_script->requests.append(address.toString());
    // the adapter answers later, from the event loop
    QTimer::singleShot(0, this, [this, address] {
        // Every scripted confirmation is emitted before pairingFinished. An empty entry names the
        // requested address.
        for (const QString& a : m_script->confirmations)
            emit pairingDisplayConfirmation(a.isEmpty() ? address : QBluetoothAddress(a), QStringLiteral("123456"));
        emit pairingFinished(m_script->result_address.isEmpty() ? address
                                                                : QBluetoothAddress(m_script->result_address),
                             m_script->result);
    });
}

void vxscriptedpairing::pairingConfirmation(bool accept)
{
    m_script->answers.append(accept);
}
