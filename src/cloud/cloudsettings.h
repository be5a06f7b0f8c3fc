#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QString>

class QSettings;

// Where and how the cloud service is reached. One process-wide value, set at
// start-up; no host or certificate is built in. An empty or unreadable pinned
// certificate means that no connection is made.
class cloudsettings
{
public:
    QString host;
    int port = 443;
    QByteArray pinned_certificate; // PEM or DER of the one certificate the host must present
    int timeout_ms = 30000;        // connection, handshake and answer of one request

    // the pinned certificate, null when empty or unreadable
    QSslCertificate pin() const;

    // reads "cloud/host", "cloud/port", "cloud/pinned_certificate" and
    // "cloud/timeout_ms"; missing keys keep the defaults above
    static cloudsettings load(const QSettings& settings);

    static cloudsettings current();
    static void set_current(const cloudsettings& settings);
};
