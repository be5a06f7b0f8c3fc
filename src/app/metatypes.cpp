/*
 * Registers with Qt's meta-type system the types that queued signals and invokeMethod pass between
 * threads, so that queued calls can copy their arguments. Each registration also records a name
 * string. That name must equal the spelling used in signal and slot signatures, or string-based
 * connections and invokeMethod find no match. A static flag makes repeated calls return at once.
 */
#include "metatypes.h"

#include "app/fileinfo.h"
#include "common/cloud_result.h"
#include "devices/vexamet/bt_adaptererrortype.h"
#include "devices/vexamet/h2oaccount.h"
#include "devices/vexamet/h2omeasurement.h"
#include "devices/vexamet/mresult.h"
#include "devices/vexamet/update_information.h"
#include "devices/vexamet/vx_codes.h"
#include "devices/vexamet/vx_status.h"
#include "devices/vexamet/wp_minmax.h"
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/share_type.h"
#include "legacy/user_chemical.h"
#include "ui/fragclass.h"
#include "ui/fragmentcontroller.h"
#include "userdb/udbcontainer.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothHostInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QLowEnergyController>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <memory>
#include <vector>

void register_metatypes()
{
    static bool done = false;
    if (done)
        return;
    // The flag is a plain static set before the registrations, so only the first call registers
    // anything.
    done = true;
    using legacy::account;
    using legacy::measurement;
    using legacy::user_chemical;
    // one qRegisterMetaType<T>() line per cross-thread type

    // the application's list, in its order (types of later subsystems join it)
    qRegisterMetaType<std::vector<std::shared_ptr<account>>>("std::vector<std::shared_ptr<account>>");
    qRegisterMetaType<std::vector<std::shared_ptr<measurement>>>("std::vector<std::shared_ptr<measurement>>");
    qRegisterMetaType<std::vector<std::shared_ptr<user_chemical>>>("std::vector<std::shared_ptr<user_chemical>>");
    // A shared_ptr registers separately from the containers that hold it, and a vector and a QList
    // of the same element are distinct types, each needing its own line.
    qRegisterMetaType<std::shared_ptr<account>>("std::shared_ptr<account>");
    qRegisterMetaType<std::shared_ptr<measurement>>("std::shared_ptr<measurement>");
    qRegisterMetaType<std::shared_ptr<user_chemical>>("std::shared_ptr<user_chemical>");
    qRegisterMetaType<QList<std::shared_ptr<account>>>("QList<std::shared_ptr<account>>");
    qRegisterMetaType<QList<std::shared_ptr<measurement>>>("QList<std::shared_ptr<measurement>>");
    qRegisterMetaType<QList<std::shared_ptr<user_chemical>>>("QList<std::shared_ptr<user_chemical>>");
    // Every registered type must be default-constructible, copyable and destructible, because a
    // queued call copies each argument into its event.
    qRegisterMetaType<wp_minmax>("wp_minmax");
    qRegisterMetaType<cloud_result>("cloud_result");
    qRegisterMetaType<QList<double>>("QList<double>");
    // Registering a type again under the same name does no harm, so Qt types appear here as well.
    qRegisterMetaType<QStringList>("QStringList");
    qRegisterMetaType<share_type>("share_type");
    qRegisterMetaType<vx_status>("vx_status");
    qRegisterMetaType<vx_warning>("vx_warning");
    qRegisterMetaType<vx_error>("vx_error");
    qRegisterMetaType<bt_adaptererrortype>("bt_adaptererrortype");
    qRegisterMetaType<mresult>("mresult");
    qRegisterMetaType<updater_status>("updater_status");
    qRegisterMetaType<h2oaccount>("h2oaccount");
    qRegisterMetaType<h2omeasurement>("h2omeasurement");
    qRegisterMetaType<std::vector<h2oaccount>>("std::vector<h2oaccount>");
    qRegisterMetaType<std::vector<h2omeasurement>>("std::vector<h2omeasurement>");
    qRegisterMetaType<fragclass>("fragclass");
    // Nested enums are named with their class qualifier, as signal signatures spell them.
    qRegisterMetaType<fragmentcontroller::viewmode>("fragmentcontroller::viewmode");
    qRegisterMetaType<fragmentcontroller::orientationmode>("fragmentcontroller::orientationmode");
    // Qt's own Bluetooth types still need registering before they cross threads in queued calls.
    qRegisterMetaType<QLowEnergyController::ControllerState>("QLowEnergyController::ControllerState");
    qRegisterMetaType<QBluetoothLocalDevice::Pairing>("QBluetoothLocalDevice::Pairing");
    qRegisterMetaType<QBluetoothServiceInfo>("QBluetoothServiceInfo");
    qRegisterMetaType<QBluetoothHostInfo>("QBluetoothHostInfo");
    qRegisterMetaType<update_information>("update_information");

    // user database: a proxy's batch handed to the worker
    qRegisterMetaType<udbcontainer*>("udbcontainer*");

    // Bluetooth scanning: a found device
    qRegisterMetaType<QBluetoothDeviceInfo>("QBluetoothDeviceInfo");

    // software-update client: the local file hashes from the hashing thread
    qRegisterMetaType<std::vector<fileinfo>>("std::vector<fileinfo>");

    // legacy cloud line protocol: the row answers of its signals
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
}
