#include "metatypes.h"

#include "devices/vexamet/update_information.h"
#include "devices/vexamet/wp_minmax.h"
#include "ui/fragclass.h"
#include "ui/fragmentcontroller.h"
#include "userdb/udbcontainer.h"

#include <QMetaType>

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

    // screens
    qRegisterMetaType<fragclass>("fragclass");
    qRegisterMetaType<fragmentcontroller::viewmode>("fragmentcontroller::viewmode");
    qRegisterMetaType<fragmentcontroller::orientationmode>("fragmentcontroller::orientationmode");
}
