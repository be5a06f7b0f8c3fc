#pragma once

#include <QString>

class QSettings;

// External addresses the screens show or open. One process-wide value, set at
// start-up; no address is built in: an empty one is left out of the texts.
class linksettings
{
public:
    QString support_email;

    // reads "support/email"; missing keys stay empty
    static linksettings load(const QSettings& settings);

    static linksettings current();
    static void set_current(const linksettings& settings);
};
