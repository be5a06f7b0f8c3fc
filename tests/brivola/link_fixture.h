#pragma once

#include "devices/brivola/ble_device.h"
#include "support/simbrivola.h"

#include <QStringList>

#include <memory>

// A simulated Brivola and one link to it, with every signal of the link
// recorded in arrival order ("progress N" for update progress).
struct link_fixture
{
    simbrivola sim;
    std::unique_ptr<ble_device> link;
    QStringList events;
    QStringList errors;

    link_fixture();
    ~link_fixture();

    // a new link to the same device (the old one is released first)
    void new_link();
    // connect_() and wait for ready() (false on an error or time-out)
    bool connect_and_wait_ready();
    // connect_() and wait for device_in_bootloadermode()
    bool connect_and_wait_bootloader();
    // progress values in order
    QList<uint> progress() const;

    // lets pending steps run so that late signals would show
    static void settle();
    // a small pacing factor unless the environment sets one, and quiet_debug()
    static void init_test();
    // drops debug messages: the link's trail would exceed the test log's warning limit
    static void quiet_debug();
    static QBluetoothDeviceInfo device_info();
    static QStringList hex(const QList<QByteArray>& list);
};
