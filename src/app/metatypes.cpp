#include "metatypes.h"

#include "app/fileinfo.h"
#include "devices/vexamet/update_information.h"
#include "devices/vexamet/wp_minmax.h"
#include "legacy/legacy_metatypes.h"
#include "ui/fragclass.h"
#include "ui/fragmentcontroller.h"
#include "userdb/udbcontainer.h"

#include <QMetaType>
#include <QStringList>

void register_metatypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // one qRegisterMetaType<T>() line per cross-thread type, grouped by subsystem

    // user database: a proxy's batch handed to the worker
    qRegisterMetaType<udbcontainer*>("udbcontainer*");

    // Vexamet device link
    qRegisterMetaType<wp_minmax>("wp_minmax");
    qRegisterMetaType<update_information>("update_information");

    // software-update client: the local file hashes from the hashing thread
    qRegisterMetaType<std::vector<fileinfo>>("std::vector<fileinfo>");

    // legacy database service: records, results and share levels of its queued calls
    legacy::register_metatypes();

    // legacy cloud line protocol: the row answers of its signals
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");

    // screens
    qRegisterMetaType<fragclass>("fragclass");
    qRegisterMetaType<fragmentcontroller::viewmode>("fragmentcontroller::viewmode");
    qRegisterMetaType<fragmentcontroller::orientationmode>("fragmentcontroller::orientationmode");
}
