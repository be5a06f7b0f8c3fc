#include "metatypes.h"

#include "app/fileinfo.h"
#include "devices/vexamet/bt_adaptererrortype.h"
#include "devices/vexamet/h2oaccount.h"
#include "devices/vexamet/h2omeasurement.h"
#include "devices/vexamet/update_information.h"
#include "devices/vexamet/vx_codes.h"
#include "devices/vexamet/vx_status.h"
#include "devices/vexamet/wp_minmax.h"
#include "legacy/legacy_metatypes.h"
#include "ui/fragclass.h"
#include "ui/fragmentcontroller.h"
#include "userdb/udbcontainer.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <vector>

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
    qRegisterMetaType<vx_status>("vx_status");
    qRegisterMetaType<vx_warning>("vx_warning");
    qRegisterMetaType<vx_error>("vx_error");
    qRegisterMetaType<updater_status>("updater_status");
    qRegisterMetaType<QList<double>>("QList<double>");
    qRegisterMetaType<h2oaccount>("h2oaccount");
    qRegisterMetaType<h2omeasurement>("h2omeasurement");
    qRegisterMetaType<std::vector<h2oaccount>>("std::vector<h2oaccount>");
    qRegisterMetaType<std::vector<h2omeasurement>>("std::vector<h2omeasurement>");
    qRegisterMetaType<QBluetoothServiceInfo>("QBluetoothServiceInfo");
    qRegisterMetaType<QBluetoothDeviceInfo>("QBluetoothDeviceInfo");
    qRegisterMetaType<bt_adaptererrortype>("bt_adaptererrortype");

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
