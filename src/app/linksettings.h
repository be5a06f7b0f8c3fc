#pragma once

#include <QString>

class QSettings;

// External addresses the screens show or open. One process-wide value, set at
// start-up; no address is built in, and a screen leaves out what is not set.
class linksettings
{
public:
    QString web_site; // the product web site

    // reads "web/site"; missing keys stay empty
    static linksettings load(const QSettings& settings);

    static linksettings current();
    static void set_current(const linksettings& settings);
};
