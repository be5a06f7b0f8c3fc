#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// External addresses the screens show or open. One process-wide value, set at
// start-up; no address is built in, and a screen leaves out what is not set.
class linksettings
{
public:
    QString web_site;      // the product web site
    QString support_email; // shown where a text asks the user to write to support

    // The support page's hosts, in the forms of "update/host" ("name",
    // "name:port" or "https://name[:port]"), and its video channel identifiers.
    QString vexamet_host;      // Vexamet manuals and web site
    QString brivola_host;      // Brivola manuals, web site and FAQ
    QString morlent_file_host; // Morlent manual
    QString morlent_web_host;  // Morlent web site
    QString youtube_vexamet;
    QString youtube_brivola;
    QString youtube_morlent;

    QString cloud_web_host; // the cloud service's web pages, in the forms of "update/host"

    // "https://host[:port]" followed by path; an invalid URL when the host is
    // unset or names another scheme
    static QUrl support_url(const QString& host, const QString& path);
    // "https://www.youtube.com/" followed by the page, in which "%1" stands for
    // the channel identifier (percent-encoded); an invalid URL when it is unset
    static QUrl channel_url(const QString& id, const QString& page);

    // the cloud service's password-reset page: "https://" + host + "/index.php?id=9";
    // an invalid URL when the host is unset or names another scheme
    static QUrl cloud_password_reset(const QString& host);

    // reads "web/site", "support/email", "support/*" and "cloud/web_host"; missing keys stay empty
    static linksettings load(const QSettings& settings);

    static linksettings current();
    static void set_current(const linksettings& settings);
};
