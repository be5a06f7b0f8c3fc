/*
 * Keeps one global manager that owns a vexametdevice living on its own worker thread: initialize
 * creates and starts it, get_vexamet hands the device to callers once the manager is ready, and
 * deinit disconnects the device, stops the thread and clears the instance. Thread and device are
 * deleted from the thread's finished signal, not by the destructor. The remaining functions build
 * update lists from files in the application's Qt resources, or return empty lists.
 */
#include "vexamet_manager.h"

#include "common/helpers.h"
#include "common/logcategories.h"
#include "model/model_exception.h"
#include "vexametdevice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

// The one instance seen by get_instance and get_vexamet; set by initialize or set_instance and
// cleared by deinit.
vexamet_manager* vexamet_manager::instance_ = nullptr;

vexamet_manager::vexamet_manager(QObject* parent) : QObject(parent)
{
    helpers::qdbg(QStringLiteral("[V-MGR] constructed via: ") + helpers::threadName(nullptr));
    worker = new QThread();
    worker->setObjectName(QStringLiteral("worker:VEXAMET"));
    vexametdevice* session = new vexametdevice();
    // The device is moved before the thread starts, so thread_init, connected to started, runs on
    // the worker; when the thread finishes, both device and thread are deleted through
    // deleteLater.
    session->moveToThread(worker);
    QObject::connect(worker, SIGNAL(finished()), session, SLOT(deleteLater()));
    QObject::connect(worker, SIGNAL(finished()), worker, SLOT(deleteLater()));
    QObject::connect(worker, SIGNAL(started()), session, SLOT(thread_init()));
    device = session;
    helpers::qdbg(QStringLiteral("[V-MGR] starting worker: ") + helpers::threadName(worker));
    worker->start(QThread::InheritPriority);
    // get_vexamet keeps polling until this flag is set.
    ready = true;
}

vexamet_manager::~vexamet_manager()
{
    // The registered instance is marked not ready first, so get_vexamet polls instead of returning
    // a device that is being shut down.
    if (instance_)
        instance_->ready = false;
    vexametdevice* session = device;
    if (session && session->getStatus() != vxs_disconnected)
        session->disconnect();
    worker->quit();
    // Waits at most 18000 ms for the worker to finish; on timeout only a warning is logged.
    if (!worker->wait(18000))
        qWarning() << "[V-MGR] destructor timed out";
    helpers::qdbg(QStringLiteral("[V-MGR] deleted via: ") + helpers::threadName(nullptr));
}

void vexamet_manager::initialize(QObject* parent)
{
    instance_ = new vexamet_manager(parent);
}

void vexamet_manager::deinit()
{
    vexamet_manager* manager = instance_;
    delete manager;
    // no dangling pointer for get_instance() or a second deinit
    instance_ = nullptr;
}

void vexamet_manager::set_instance(vexamet_manager* manager)
{
    instance_ = manager;
}

vexamet_manager* vexamet_manager::get_instance()
{
    return instance_;
}

vexametdevice* vexamet_manager::get_vexamet()
{
    // Blocks the calling thread, checking every 100 ms, until a ready manager with a device is
    // registered; it does not return otherwise.
    for (;;) {
        vexamet_manager* m = instance_;
        if (m && m->ready && m->device)
            return m->device;
        QThread::msleep(100);
    }
}

void vexamet_manager::do_connect(const QBluetoothDeviceInfo& info)
{
    get_vexamet()->connect(QBluetoothDeviceInfo(info));
}

void vexamet_manager::do_connect(const QBluetoothServiceInfo& info)
{
    get_vexamet()->connect(QBluetoothServiceInfo(info));
}

QList<firmware_versioncode> vexamet_manager::get_local_fwupdates()
{
    QList<firmware_versioncode> out;
    // Resource entries are listed sorted by name; each readable file name is parsed as a firmware
    // version.
    const QDir folder(QStringLiteral(":/vexametbin/firmware/"), QString(), QDir::Name);
    for (const QFileInfo& entry : folder.entryInfoList()) {
        qCDebug(lc_devices) << entry.fileName();
        if (entry.isFile() && entry.isReadable())
            out.append(firmware_versioncode(entry.fileName()));
    }
    return out;
}

QList<firmware_versioncode> vexamet_manager::get_local_dbupdates()
{
    // No database updates are offered: the list is always empty.
    return {};
}

QList<vx_file> vexamet_manager::get_update_db_files(unsigned int)
{
    return {};
}

QList<vx_file> vexamet_manager::get_update_images()
{
    QList<vx_file> out;
    const QDir folder(QStringLiteral(":/vexametbin/images/"), QString(), QDir::Name);
    for (const QFileInfo& entry : folder.entryInfoList()) {
        if (!entry.isFile() || !entry.isReadable())
            continue;
        QFile file(entry.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            qCritical() << "failed to read vexamet image file: " << entry.fileName();
            // One unreadable image throws, and the images read so far are discarded.
            throw model_exception<me_update_file_unreadable>();
        }
        out.append(vx_file(entry.fileName(), file.readAll()));
    }
    return out;
}

vx_file vexamet_manager::get_update_firmware()
{
    // The firmware is always read from this one resource file; failing to open it throws.
    QFile file(QStringLiteral(":/vexametbin/firmware/firmware.bin"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "failed to read vexamet fw/db file";
        throw model_exception<me_update_file_unreadable>();
    }
    return vx_file(QStringLiteral("firmware.bin"), file.readAll());
}
