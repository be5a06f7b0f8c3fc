#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// Where the software-update client finds the update host and how long and how
// much it reads. One process-wide value; no host is built in.
class updatesettings
{
public:
    // "name", "name:port" or "https://name[:port]"; the host is only ever
    // reached over HTTPS with the peer checked
    QString host;
    int timeout_ms = 30000;               // each request, scaled by the pacing factor
    qint64 max_answer_bytes = 512ll << 20; // any larger answer is a failed request

    // "https://host[:port]/path", or an invalid URL when the host is empty or
    // names another scheme
    QUrl url(const QString& path) const;
    // the same for any host given in these forms
    static QUrl https_url(const QString& host, const QString& path);

    // reads "update/host", "update/timeout_ms" and "update/max_answer_bytes";
    // missing keys keep the defaults above
    static updatesettings load(const QSettings& settings);

    static updatesettings current();
    static void set_current(const updatesettings& settings);
};
