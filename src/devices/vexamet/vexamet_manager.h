#pragma once

#include "firmware_versioncode.h"
#include "vx_file.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QList>
#include <QObject>

#include <atomic>

class QThread;
class vexametdevice;

// Owner of the one Vexamet session and its worker thread "worker:VEXAMET".
class vexamet_manager : public QObject
{
    Q_OBJECT

public:
    static void initialize(QObject* parent);
    static void deinit();
    static void set_instance(vexamet_manager* manager);
    static vexamet_manager* get_instance();
    // waits until the manager is ready and its session exists
    static vexametdevice* get_vexamet();
    static void do_connect(const QBluetoothDeviceInfo& info);
    static void do_connect(const QBluetoothServiceInfo& info);

    // device images among the embedded resources
    static QList<firmware_versioncode> get_local_fwupdates();
    static QList<firmware_versioncode> get_local_dbupdates();
    QList<vx_file> get_update_db_files(unsigned int revision);
    static QList<vx_file> get_update_images();
    // throws model_exception kind 5 when the build embeds no firmware image
    static vx_file get_update_firmware();

    ~vexamet_manager() override;

private:
    explicit vexamet_manager(QObject* parent);

    static vexamet_manager* instance_;
    std::atomic<bool> ready{false};
    QThread* worker = nullptr;
    std::atomic<vexametdevice*> device{nullptr};
};
