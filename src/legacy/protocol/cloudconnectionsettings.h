#pragma once

#include <QSslCertificate>

#include <functional>

class QObject;
class QSslSocket;

// How the legacy cloud link is secured and waited on: one process-wide value,
// set at start-up (or by a test), never read from the customer database, which
// a restored backup could carry.
class cloudconnectionsettings
{
public:
    // the one certificate the host must present, and then the only trust anchor;
    // null: the system's certificate authorities and the host name decide
    QSslCertificate pinned_certificate;
    // unencrypted TCP, for a server that speaks the line protocol only in the
    // clear; every such connection logs a warning
    bool allow_plain = false;
    // the wait for connecting, for data and for a write that a worker passes to
    // each connection
    unsigned int timeout_ms = 15000;
    // makes the socket of a connection; empty: a QSslSocket
    std::function<QSslSocket*(QObject* parent)> socket_factory;

    static cloudconnectionsettings current();
    static void set_current(const cloudconnectionsettings& settings);
};
