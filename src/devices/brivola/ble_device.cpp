/*
 * Drives one BLE device through a state machine held in m_state: connect, discover the pool
 * service, enable notifications, set the device time, check its mode, read the metadata row and
 * the measurement rows, then optionally read or set the active ID, take a measurement or erase the
 * records. Controller and service signals arrive in the ble_* slots; a reply is announced by a
 * notification on the signal characteristic, then read from the response characteristic and routed
 * by ble_miso_changed according to m_state, with row halves gathered in the shared m_rxbuf. A
 * firmware update writes a start command, lets the device drop the link and reboot, reconnects,
 * finds the OTA service, then runs send, program and verify for each flash row before verifying
 * the whole flash and leaving the bootloader. Steps are spaced by later() delays, and m_closing
 * together with m_first_error keeps errors from being reported twice.
 */
#include "ble_device.h"

#include "common/logcategories.h"
#include "common/timestamp.h"
#include "devices/brivola/brivola_info.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "devices/port/gatt_controller.h"
#include "devices/port/gatt_service.h"
#include "model/pacing.h"

#include <QDateTime>
#include <QMetaEnum>
#include <QTimer>
#include <QtDebug>
#include <QtEndian>

// These texts are compared with the output of uuid_text, so they must stay upper case and without
// braces or no service or characteristic will ever match.
const QString ble_device::uuid_service = QStringLiteral("A7EE04A9-507B-4910-A528-B619D5501924");
const QString ble_device::uuid_cmd = QStringLiteral("91BFA536-3036-4901-8813-3635FCED7B90");
const QString ble_device::uuid_resp = QStringLiteral("2FF18B59-195D-4EE1-B78C-0CBDE3EFF9C2");
const QString ble_device::uuid_resp_signal = QStringLiteral("C2296C06-C7E0-4657-B42E-C8330826454C");
const QString ble_device::uuid_ota_service = QStringLiteral("00060000-F8CE-11E4-ABF4-0002A5D5C51B");
const QString ble_device::uuid_ota_data = QStringLiteral("00060001-F8CE-11E4-ABF4-0002A5D5C51B");

namespace {

// A function-local static, so the hook exists before any device does and is shared by every
// ble_device; it stays empty until set_adapter_hook is called, and finish_OTA checks for that
// before calling it.
std::function<void(bool)>& adapter_hook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// Lower-case hex digits joined by colons, for logging only: the bytes 0x60 0x01 become "60:01".
QString hex_pairs(const QByteArray& data) { return QString::fromLatin1(data.toHex(':')); }

// Gives the enumerator's name through Qt's meta-object data, or the plain number when the value
// has no name, so an unexpected value is still logged instead of an empty text.
template <class E> QString enum_text(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString::number(int(value));
}

constexpr auto cccd = QBluetoothUuid::ClientCharacteristicConfiguration;
// The two bytes written to a Client Characteristic Configuration descriptor to turn notifications
// on; both the pool signal characteristic and the OTA data characteristic are enabled with it.
const QByteArray notifications_on = QByteArray::fromHex("0100");

} // namespace

// Replaces the single hook used by all devices; finish_OTA calls it with false once an update has
// been sent.
void ble_device::set_adapter_hook(std::function<void(bool)> hook) { adapter_hook() = std::move(hook); }

// QBluetoothUuid::toString gives "{...}" in lower case; upper-casing and dropping both braces
// yields the form of the uuid_* constants, so the two can be compared as text.
QString ble_device::uuid_text(const QBluetoothUuid& uuid)
{
    return uuid.toString().toUpper().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// The watchdog repeats every 7500 ms and only logs through rxTimeout; the OTA timer fires once and
// fails the update. The controller is built here already, so connect_ only needs to build one
// after release_all has dropped it.
ble_device::ble_device(QObject* parent, const QBluetoothDeviceInfo& info)
    : QObject(parent)
{
    m_info = new brivola_info(this);
    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(7500);
    m_info->read_con_info(info.address().toString());
    connect(m_watchdog, &QTimer::timeout, this, &ble_device::rxTimeout);
    m_ota_timeout = new QTimer(this);
    m_ota_timeout->setSingleShot(true);
    connect(m_ota_timeout, &QTimer::timeout, this, [this] { ota_failed(QStringLiteral("OTA timeout")); });
    m_devinfo = info;
    init_controller();
}

ble_device::~ble_device()
{
    // Sets m_closing and blocks the controller's signals first, so nothing still queued reports an
    // error into a half-destroyed object; the measurement records and metadata are owned here and
    // deleted directly.
    qCDebug(lc_devices) << "~ble_device";
    m_closing = 1;
    if (m_controller) {
        m_controller->blockSignals(true);
        m_controller->deleteLater();
    }
    if (m_poolsvc)
        m_poolsvc->deleteLater();
    if (m_otasvc)
        m_otasvc->deleteLater();
    qDeleteAll(m_measurements);
    delete m_md;
}

// For example "ble_device::psReady", used in every state log line.
QString ble_device::state_name() const { return QStringLiteral("ble_device::") + enum_text(m_state); }

// The singleShot is bound to this object, so a pending step is dropped when the device is
// destroyed first; the delay goes through pacing::scaled before the timer is started.
void ble_device::later(int ms, std::function<void()> f) { QTimer::singleShot(pacing::scaled(ms), this, std::move(f)); }

// Idle and measuring are the only states in which the whole connect and read sequence has
// finished.
bool ble_device::is_fully_connected() const { return m_state == psReady || m_state == psWaitMeasure; }

// Covers every state from the link attempt up to the end of the first read sequence, including the
// active-ID steps that follow it.
bool ble_device::is_connecting() const
{
    switch (m_state) {
    case psConnecting:
    case psInitiating:
    case psWaitStatus:
    case psWaitReadMDL:
    case psWaitReadMDH:
    case psWaitReadRowL:
    case psWaitReadRowH:
    case psWaitResetMM:
    case ps_wait_get_ID:
    case ps_wait_set_ID:
        return true;
    default:
        return false;
    }
}

// Relies on the order of the state enum: every state declared from psOTA_started up to
// psX_wait_pairing counts as an update, so a new state placed inside or outside that range changes
// this test.
bool ble_device::is_doing_OTA() const { return m_state >= psOTA_started && m_state <= psX_wait_pairing; }

bool ble_device::is_connected() const
{
    // Once any error has been recorded the device counts as disconnected, even while the
    // controller still reports a link; a link still being built already counts as connected.
    if (!m_controller || m_first_error != 0)
        return false;
    switch (m_controller->state()) {
    case QLowEnergyController::ConnectingState:
    case QLowEnergyController::ConnectedState:
    case QLowEnergyController::DiscoveringState:
    case QLowEnergyController::DiscoveredState:
        return true;
    default:
        return false;
    }
}

bool ble_device::is_update_available() const { return m_info->fwversion < 42; }

// Builds a single line with the time, the caller's tag, the device state and the states of the
// controller and both services (NULL for those not present); the text is added only when it is not
// blank.
void ble_device::logdbg(const QString& where, const QString& text)
{
    QString line = timestamp() + QStringLiteral("[") + where + QStringLiteral(" | DEVST:") + state_name();
    line += QStringLiteral(" - CTRL:")
        + (m_controller ? QStringLiteral("QLowEnergyController::") + enum_text(m_controller->state())
                        : QStringLiteral("NULL"));
    line += QStringLiteral(" - POOL:")
        + (m_poolsvc ? QStringLiteral("QLowEnergyService::") + enum_text(m_poolsvc->state()) : QStringLiteral("NULL"));
    line += QStringLiteral(" - OTA:")
        + (m_otasvc ? QStringLiteral("QLowEnergyService::") + enum_text(m_otasvc->state()) : QStringLiteral("NULL"));
    line += QStringLiteral("]");
    if (!text.trimmed().isEmpty())
        line += QStringLiteral(": ") + text;
    qCDebug(lc_devices).noquote() << line;
}

void ble_device::fatal_error(const QString& msg)
{
    // m_closing makes ble_error and ota_failed ignore the errors that the disconnect started here
    // may raise, and the OTA timer is stopped so it cannot report a second failure.
    m_closing = 1;
    m_ota_timeout->stop();
    if (m_controller)
        m_controller->disconnectFromDevice();
    emit onerror(msg);
}

// --- controller -------------------------------------------------------------

void ble_device::release_service(gatt_service*& service)
{
    // Drops only this object's connections to the service, deletes it later through the event loop
    // and clears the caller's pointer, so every later null test sees it gone.
    if (!service)
        return;
    service->disconnect(this);
    service->deleteLater();
    service = nullptr;
}

void ble_device::release_all()
{
    // Services are released before the controller that created them.
    release_service(m_poolsvc);
    release_service(m_otasvc);
    if (m_controller) {
        m_controller->disconnect(this);
        m_controller->deleteLater();
        m_controller = nullptr;
    }
}

void ble_device::init_controller()
{
    // A controller still present is released first, so two controllers never feed the same slots;
    // the new one takes this object's parent as its parent, not this object.
    if (m_controller) {
        logdbg(QStringLiteral("init_controller"), QStringLiteral("controller not null!"));
        release_all();
    }
    m_controller = gatt_controller::create(m_devinfo, parent());
    connect(m_controller, &gatt_controller::connected, this, &ble_device::ble_connected);
    connect(m_controller, &gatt_controller::disconnected, this, &ble_device::ble_disconnected);
    connect(m_controller, &gatt_controller::errorOccurred, this, &ble_device::ble_error);
    connect(m_controller, &gatt_controller::serviceDiscovered, this, &ble_device::ble_svcscan_result);
    connect(m_controller, &gatt_controller::discoveryFinished, this, &ble_device::ble_svcscan_finished);
    connect(m_controller, &gatt_controller::stateChanged, this, &ble_device::ble_state_changed);
    connect(m_controller, &gatt_controller::pairingFinished, this, &ble_device::pair_finished);
    connect(m_controller, &gatt_controller::pairingDisplayConfirmation, this, &ble_device::pair_dpConf);
    connect(m_controller, &gatt_controller::pairingDisplayPinCode, this, &ble_device::pair_dpPinCode);
}

// Identical to release_all.
void ble_device::cleanup_controller() { release_all(); }

void ble_device::rxTimeout() { qCDebug(lc_devices) << "rxTimeout happened!"; }

void ble_device::connect_()
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("BLE Connecting...");
    // Clearing m_closing lets errors of this attempt be reported again; a controller is built only
    // when release_all has dropped the earlier one.
    m_closing = 0;
    set_state(psConnecting);
    if (!m_controller)
        init_controller();
    m_controller->connectToDevice();
}

void ble_device::reconnect_()
{
    // Only the reconnect scheduled by ble_disconnected is accepted; it always builds a fresh
    // controller because the old one was released before the wait.
    if (m_state != psOTA_waitreconnect) {
        qCritical().noquote() << QStringLiteral("reconnect_() called in invalid state: ") + state_name();
        return;
    }
    qCDebug(lc_devices) << "BLE OTA REConnecting...";
    set_state(psOTA_reconnecting);
    init_controller();
    m_closing = 0;
    m_controller->connectToDevice();
}

void ble_device::disconnect_()
{
    // m_closing is set before disconnecting so errors from the closing link are ignored. When the
    // controller is already unconnected or closing, the state and objects stay as they are, but
    // disconnected is emitted in every case.
    if (m_controller)
        qCDebug(lc_devices).noquote() << QStringLiteral("disconnecting from state ") + enum_text(m_controller->state());
    m_closing = 1;
    m_ota_timeout->stop();
    if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState
        && m_controller->state() != QLowEnergyController::ClosingState) {
        m_controller->disconnectFromDevice();
        set_state(psNotconn);
        release_all();
    }
    emit disconnected();
}

void ble_device::ble_connected()
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("BLE Connecting");
    // A normal connect waits 500 ms before service discovery, an update reconnect 3500 ms; a
    // connection in any other state is only logged. Both timers check the controller, as
    // release_all may have dropped it during the wait.
    if (m_state == psConnecting) {
        set_state(psInitiating);
        later(500, [this] {
            if (!m_controller)
                return;
            m_controller->discoverServices();
            emit initiated();
        });
    } else if (m_state == psOTA_reconnecting) {
        qCDebug(lc_devices) << "OTA BLE reconnected to device, pairing now.";
        emit device_OTA_progress(4);
        set_state(psOTA_serviceDiscovery);
        later(3500, [this] {
            if (!m_controller)
                return;
            emit device_OTA_progress(5);
            qCDebug(lc_devices) << "restarting service discovery";
            m_controller->discoverServices();
        });
    }
}

void ble_device::ble_disconnected()
{
    logdbg(QStringLiteral("ble_disconnected"), QStringLiteral(" errcode %1").arg(m_first_error));
    // During psOTA_started and psOTA_waitreboot the drop is what the start command leads to: the
    // device restarts, so instead of reporting a disconnect the controller is released and
    // reconnect_ runs 2500 ms later.
    if (m_state == psOTA_started || m_state == psOTA_waitreboot) {
        qCDebug(lc_devices) << "BLE reconnecting for OTA-Upgrade after timeout...";
        qCDebug(lc_devices) << ".................................................";
        qCDebug(lc_devices).noquote() << QStringLiteral("--->        ") + timestamp();
        emit device_OTA_progress(1);
        release_all();
        set_state(psOTA_waitreconnect);
        later(2500, [this] {
            emit device_OTA_progress(3);
            reconnect_();
        });
        return;
    }
    // a dropped link answers nothing: no reply time-out after it
    m_ota_timeout->stop();
    // finish_OTA emits disconnected itself after its own disconnect, so the signal is not sent a
    // second time here.
    if (m_state == psOTA_exiting_bootloader)
        return;
    emit disconnected();
}

void ble_device::ble_error(QLowEnergyController::Error err)
{
    // Each error is logged, but only the first one of a connection is reported and acted on, and
    // none while closing. Example: a link error raised with the controller still at NoError
    // records the argument's value as the error code.
    const QString message = m_controller ? m_controller->errorString() : QString();
    qWarning().noquote() << timestamp() + QStringLiteral("BLE ERROR code ") + enum_text(err);
    qWarning().noquote() << timestamp() + QStringLiteral("BLE ERROR State ") + state_name();
    qWarning().noquote() << timestamp() + QStringLiteral("BLE ERROR MSG: ") + message;
    if (m_closing || m_first_error != 0)
        return;
    // The controller's own error wins; an error the link raised itself leaves
    // the controller at NoError, so the argument is recorded instead.
    int code = m_controller ? int(m_controller->error()) : 0;
    if (code == QLowEnergyController::NoError)
        code = int(err);
    m_first_error = code;
    if (m_controller)
        m_controller->disconnectFromDevice();
    emit onerror(QStringLiteral("Errcode: %1 Msg: %2").arg(code).arg(message));
}

void ble_device::ble_svcscan_result(const QBluetoothUuid& uuid)
{
    const QString text = uuid_text(uuid);
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("BLE Service discovered: UUID ") + text;
    // Each match builds a fresh service object after releasing any earlier one, so a repeated
    // discovery never leaves two objects with doubled connections; services with other UUIDs are
    // only logged.
    if (text == uuid_service) {
        release_service(m_poolsvc);
        m_poolsvc = m_controller ? m_controller->createServiceObject(uuid) : nullptr;
        // A failure goes through ble_error, so it obeys the first-error and closing rules like
        // every link error.
        if (!m_poolsvc) {
            qWarning() << "BLE failed to create BrivolaSvc object";
            qWarning().noquote() << QStringLiteral("BLE used uuid: ") + text;
            ble_error(QLowEnergyController::UnknownError);
            return;
        }
        qCDebug(lc_devices) << "BLE BrivolaSvc found, reading service...";
        qCDebug(lc_devices).noquote() << QStringLiteral("BLE Service Name:") + m_poolsvc->serviceName();
        connect(m_poolsvc, &gatt_service::stateChanged, this, &ble_device::ble_poolsvc_state_changed);
        connect(m_poolsvc, &gatt_service::characteristicWritten, this, &ble_device::ble_write_success);
        connect(m_poolsvc, &gatt_service::errorOccurred, this, &ble_device::ble_poolsvc_error);
        connect(m_poolsvc, &gatt_service::descriptorWritten, this, &ble_device::ble_descr_written);
        // Notifications on the signal characteristic only announce a reply; the reply itself comes
        // back through characteristicRead into ble_miso_changed.
        connect(m_poolsvc, &gatt_service::characteristicChanged, this, &ble_device::ble_miso_signal);
        connect(m_poolsvc, &gatt_service::characteristicRead, this, &ble_device::ble_miso_changed);
    } else if (text == uuid_ota_service) {
        if (m_state != psOTA_serviceDiscovery)
            qWarning() << "OTA Service discovered in non-OTA-state";
        release_service(m_otasvc);
        m_otasvc = m_controller ? m_controller->createServiceObject(uuid) : nullptr;
        if (!m_otasvc) {
            qWarning() << "BLE failed to create OTAservice object";
            qWarning().noquote() << QStringLiteral("BLE used uuid: ") + text;
            ble_error(QLowEnergyController::UnknownError);
            return;
        }
        qCDebug(lc_devices) << "BLE OTAservice found, reading service...";
        qCDebug(lc_devices).noquote() << QStringLiteral("BLE Service Name:") + m_otasvc->serviceName();
        connect(m_otasvc, &gatt_service::stateChanged, this, &ble_device::ble_OTAsvc_state_changed);
        connect(m_otasvc, &gatt_service::characteristicWritten, this, &ble_device::ble_OTA_CC_tx_ok);
        connect(m_otasvc, &gatt_service::errorOccurred, this, &ble_device::ble_OTA_CC_error);
        connect(m_otasvc, &gatt_service::descriptorWritten, this, &ble_device::ble_OTA_CCD_tx_ok);
        connect(m_otasvc, &gatt_service::characteristicChanged, this, &ble_device::ble_OTA_CC_rx_signal);
        connect(m_otasvc, &gatt_service::characteristicRead, this, &ble_device::ble_OTA_CC_rx);
    }
}

void ble_device::ble_svcscan_finished()
{
    logdbg(QStringLiteral("ble_svcscan_finished"), QString());
    // Outside an update: with the pool service, its details are discovered, or used directly when
    // already known; with only the OTA service the device is already in its bootloader and waits
    // in psX_ready for start_OTA_btldr.
    if (!is_doing_OTA()) {
        if (m_poolsvc) {
            if (m_poolsvc->state() == QLowEnergyService::DiscoveryRequired) {
                try {
                    // An exception thrown by discoverDetails is turned into an error signal
                    // instead of leaving the slot.
                    m_poolsvc->discoverDetails();
                } catch (...) {
                    emit onerror(QStringLiteral("Brivola SVC couldnt be discovered"));
                }
            } else {
                ble_poolsvc_discovered();
            }
        } else if (m_otasvc) {
            set_state(psX_ready);
            emit device_in_bootloadermode();
        } else {
            emit onerror(QStringLiteral("Brivola SVC not found"));
        }
        return;
    }
    if (!m_otasvc) {
        // The device did not come back with its bootloader: end the update
        // instead of waiting without limit.
        if (m_state == psOTA_serviceDiscovery)
            fatal_error(QStringLiteral("OTA_service not found or invalid"));
        return;
    }
    // Detail discovery starts 2000 ms later, and only if the OTA service still exists then; an
    // already discovered service goes straight to reading its characteristics.
    if (m_otasvc->state() == QLowEnergyService::DiscoveryRequired) {
        qCDebug(lc_devices) << "OTA_service requires discovery";
        later(2000, [this] {
            if (!m_otasvc)
                return;
            set_state(psOTA_serviceDetailDiscovery);
            m_otasvc->discoverDetails();
            emit device_OTA_progress(7);
        });
    } else {
        ble_OTAsvc_read();
    }
}

void ble_device::ble_state_changed(QLowEnergyController::ControllerState newstate)
{
    logdbg(QStringLiteral("ble_state_changed"), QStringLiteral("NEW CONNECTION STATE: ") + enum_text(newstate));
}

void ble_device::ble_poolsvc_state_changed(QLowEnergyService::ServiceState svcstate)
{
    logdbg(QStringLiteral("ble_poolsvc_state_changed"), QStringLiteral("new state: ") + enum_text(svcstate));
    // Ignored once the link is gone, while the device restarts for an update, and in the passing
    // DiscoveringServices state. Any other state than discovered is a failure, reported only
    // before the device reached psReady or psWaitMeasure and not while closing.
    if (!m_controller || m_controller->state() == QLowEnergyController::UnconnectedState)
        return;
    if (m_state == psOTA_started || m_state == psOTA_waitreboot || svcstate == QLowEnergyService::DiscoveringServices)
        return;
    if (svcstate == QLowEnergyService::ServiceDiscovered) {
        ble_poolsvc_discovered();
        return;
    }
    qWarning().noquote() << timestamp() + QStringLiteral("BLE Could not discover BrivolaSvc, disconnecting");
    if (!m_closing && m_state != psReady && m_state != psWaitMeasure)
        ble_error(QLowEnergyController::UnknownError);
}

void ble_device::ble_poolsvc_discovered()
{
    // Each of the three characteristics is found by its UUID text, and all three plus the signal
    // characteristic's CCCD must be present; the first one missing is reported and the link
    // closed, otherwise notifications are enabled and ble_descr_written carries on.
    if (!m_poolsvc) {
        emit onerror(QStringLiteral("poolservice CS not found or invalid"));
        if (m_controller)
            m_controller->disconnectFromDevice();
        return;
    }
    for (const QBluetoothUuid& uuid : m_poolsvc->characteristics()) {
        const QString text = uuid_text(uuid);
        qCDebug(lc_devices).noquote() << QStringLiteral("SVC Characteristic found: ") + text;
        if (text == uuid_cmd) {
            qCDebug(lc_devices) << "SVC cmd MOSI found";
            m_cmd_cc = uuid;
        } else if (text == uuid_resp) {
            qCDebug(lc_devices) << "SVC cmd MISO found";
            m_resp_cc = uuid;
        } else if (text == uuid_resp_signal) {
            qCDebug(lc_devices) << "SVC MISO signal found";
            m_signal_cc = uuid;
        } else {
            qWarning().noquote() << QStringLiteral("SVC Unknown characteristic name: ")
                    + m_poolsvc->characteristicName(uuid);
            qWarning().noquote() << QStringLiteral("SVC Unknown characteristic uuid: ") + text;
        }
    }
    QString failure;
    if (m_cmd_cc.isNull())
        failure = QStringLiteral("poolcmdMOSI CC not found or invalid");
    else if (m_resp_cc.isNull())
        failure = QStringLiteral("poolcmdMISO CC not found or invalid");
    else if (m_signal_cc.isNull())
        failure = QStringLiteral("poolcmdMISO SIGNAL CC not found or invalid");
    else if (!m_poolsvc->hasDescriptor(m_signal_cc, cccd))
        failure = QStringLiteral("poolcmdMISO CCCD not found or invalid");
    if (!failure.isEmpty()) {
        emit onerror(failure);
        if (m_controller)
            m_controller->disconnectFromDevice();
        return;
    }
    // Completion arrives in ble_descr_written, which starts the session.
    m_poolsvc->writeDescriptor(m_signal_cc, cccd, notifications_on);
}

void ble_device::ble_poolsvc_error(QLowEnergyService::ServiceError error)
{
    qWarning().noquote() << timestamp() + QStringLiteral("poolservice error received: ") + enum_text(error);
}

void ble_device::ble_write_error() { qCritical() << "CCCD Write error"; }

void ble_device::ble_descr_written(const QBluetoothUuid& descriptor, const QByteArray& value)
{
    qCDebug(lc_devices).noquote() << uuid_text(descriptor) + QStringLiteral("Descriptor write success: ") + hex_pairs(value);
    // Only the first CCCD write of a connection starts the session. The state moves to
    // psWaitStatus at once, before the time command, so its reply is routed to on_status_reply.
    // The command is 0x40, the current Unix seconds cut to 32 bits as four little-endian bytes,
    // and a zero: for 0x65000000 seconds it is 40 00 00 00 65 00.
    if (m_state != psInitiating)
        return;
    later(1500, [this] {
        const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());
        qCDebug(lc_devices).noquote() << QStringLiteral("Setting Device Time to %1").arg(now);
        QByteArray cmd(1, char(0x40));
        uchar t[4];
        qToLittleEndian<quint32>(now, t);
        cmd.append(reinterpret_cast<const char*>(t), 4);
        cmd.append('\0');
        write_cmd(cmd);
    });
    set_state(psWaitStatus);
}

void ble_device::ble_write_success(const QBluetoothUuid& characteristic, const QByteArray& newValue)
{
    qCDebug(lc_devices).noquote() << uuid_text(characteristic) + QStringLiteral(" WRITE OK: ") + hex_pairs(newValue);
    // In psOTA_started the confirmed write is the start command sent by start_OTA; the link is
    // then closed here, and ble_disconnected schedules the reconnect.
    if (m_state == psOTA_started) {
        qCDebug(lc_devices) << "Start OTA sent. Disconnecting...";
        set_state(psOTA_waitreboot);
        if (m_controller)
            m_controller->disconnectFromDevice();
    }
}

void ble_device::ble_miso_signal(const QBluetoothUuid&, const QByteArray& data)
{
    // The notification's content is not used: it only says a reply is waiting, which is read from
    // the response characteristic 250 ms later.
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("@state:") + state_name()
            + QStringLiteral(" - received poolcmdmiso signal: ") + hex_pairs(data);
    later(250, [this] { ble_read_again(); });
}

void ble_device::ble_read_again()
{
    // Skipped when the service or the response characteristic is gone.
    if (m_poolsvc && !m_resp_cc.isNull())
        m_poolsvc->readCharacteristic(m_resp_cc);
}

void ble_device::ble_miso_changed(const QBluetoothUuid& chr, const QByteArray& data)
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("ble_miso_changed SLOT @currentstate: ") + state_name();
    qCDebug(lc_devices).noquote() << uuid_text(chr) + QStringLiteral("chr read data: ") + hex_pairs(data);
    // Routes each read reply by the state the last command set; a reply in any other state is
    // dropped.
    switch (m_state) {
    case psWaitStatus:
        on_status_reply(data);
        break;
    case psWaitMeasure:
        on_measure_reply(data);
        break;
    case psWaitReadMDL:
        on_metadata_half(data, false);
        break;
    case psWaitReadMDH:
        on_metadata_half(data, true);
        break;
    case psWaitReadRowL:
        on_row_half(data, false);
        break;
    case psWaitReadRowH:
        on_row_half(data, true);
        break;
    case psWaitResetMM:
        on_reset_reply();
        break;
    case ps_wait_get_ID:
        on_get_id_reply(data);
        break;
    case ps_wait_set_ID:
        on_set_id_reply();
        break;
    default:
        break;
    }
}

// --- commands and the read sequence ----------------------------------------

void ble_device::write_cmd(const QByteArray& cmd)
{
    // Does nothing until ble_poolsvc_discovered has found the command characteristic, and nothing
    // after the service is released.
    if (!m_poolsvc || m_cmd_cc.isNull())
        return;
    m_poolsvc->writeCharacteristic(m_cmd_cc, cmd);
}

QByteArray ble_device::row_request(int row, bool second_half)
{
    // Nine bytes: 60 02 00, the row number low byte first, the half flag and three zeros. Row 300
    // (0x012C), second half: 60 02 00 2C 01 01 00 00 00.
    QByteArray cmd = QByteArray::fromHex("600200");
    cmd.append(char(row & 0xFF));
    cmd.append(char((row >> 8) & 0xFF));
    cmd.append(char(second_half ? 1 : 0));
    cmd.append(QByteArray(3, '\0'));
    return cmd;
}

void ble_device::request_row_half(int row, bool second_half, int delay_ms)
{
    // The state is read when the timer fires, not when it is set; the watchdog starts only for a
    // second half still awaited in psWaitReadRowH.
    later(delay_ms, [this, row, second_half] {
        write_cmd(row_request(row, second_half));
        if (second_half && m_state == psWaitReadRowH)
            m_watchdog->start();
    });
}

bool ble_device::take_half(const QByteArray& data)
{
    // A reply must start with 0x60 and carry at least 128 bytes after it; only bytes 1 to 128 are
    // appended to m_rxbuf, so a 130-byte reply loses its last byte. On failure the error is
    // emitted and the state stays as it was.
    m_watchdog->stop();
    if (data.isEmpty() || uchar(data.at(0)) != 0x60 || data.size() - 1 < 128) {
        emit onerror(QStringLiteral("Protocol error"));
        return false;
    }
    m_rxbuf.append(data.mid(1, 128));
    return true;
}

void ble_device::on_status_reply(const QByteArray& data)
{
    // The second byte is the device mode, taken as 0 when the reply has only one byte. Only mode 0
    // continues; read_md is queued by name, so it runs after this slot returns and must stay
    // invokable under that name.
    if (data.isEmpty() || uchar(data.at(0)) != 0x40) {
        qCDebug(lc_devices) << "protocol error (waitstatus)";
        return;
    }
    const int mode = data.size() > 1 ? uchar(data.at(1)) : 0;
    qCDebug(lc_devices) << "device mode: " << mode;
    if (mode == 0) {
        set_state(psReady);
        QMetaObject::invokeMethod(this, "read_md", Qt::QueuedConnection);
    } else {
        fatal_error(QStringLiteral("Device must be in Standard Mode"));
    }
}

void ble_device::read_md()
{
    // The two halves of row_metadata fill the cleared m_rxbuf with the 256-byte metadata block.
    m_rxbuf.clear();
    set_state(psWaitReadMDL);
    request_row_half(row_metadata, false, 1500);
}

void ble_device::on_metadata_half(const QByteArray& data, bool second)
{
    if (!take_half(data))
        return;
    if (!second) {
        set_state(psWaitReadMDH);
        request_row_half(row_metadata, true, 1500);
        m_watchdog->start();
        return;
    }
    // After the second half m_rxbuf holds the full block; the previous metadata is deleted first,
    // and the firmware version stored from MV decides later whether the active-ID steps run.
    delete m_md;
    m_md = nullptr;
    qCDebug(lc_devices).noquote() << QStringLiteral("received metadata, buffer: ") + QString::fromLatin1(m_rxbuf.toHex());
    m_md = new ble_metadata(ble_metadata::from_block(m_rxbuf));
    const QString address = format_bdaddr(m_md->bdaddr);
    qCDebug(lc_devices) << "MN" << m_md->MN << "MV" << m_md->MV << "MP" << m_md->MP << "BT" << m_md->BT;
    qCDebug(lc_devices).noquote() << QStringLiteral("BD ADDR:") + address;
    m_info->fwversion = m_md->MV;
    m_info->bdaddr = address;
    set_state(psReady);
    read_measurements();
}

void ble_device::read_measurements()
{
    // Rows are read downward from row_first_measurement, at most rows_measurements of them, each
    // as two 128-byte halves appended to the one buffer.
    m_rxbuf.clear();
    m_rows_to_go = rows_measurements;
    m_current_row = row_first_measurement;
    set_state(psWaitReadRowL);
    request_row_half(m_current_row, false, 1500);
}

void ble_device::on_row_half(const QByteArray& data, bool second)
{
    if (!take_half(data))
        return;
    if (!second) {
        set_state(psWaitReadRowH);
        request_row_half(m_current_row, true, 1500);
        return;
    }
    // After a full row both counters move on to the next lower row. A second half made only of
    // zero bytes ends the read early; its bytes are already in m_rxbuf, since take_half appended
    // them before this test.
    qCDebug(lc_devices).noquote() << QStringLiteral("flash row %1 received").arg(m_current_row);
    --m_rows_to_go;
    --m_current_row;
    qCDebug(lc_devices).noquote() << QStringLiteral("%1 more to go").arg(m_rows_to_go);
    const QByteArray half = data.mid(1, 128);
    if (half.count('\0') == half.size()) {
        m_rows_to_go = 0;
        finish_read();
    } else if (m_rows_to_go > 0) {
        request_row_half(m_current_row, false, 1500);
        set_state(psWaitReadRowL);
    } else {
        finish_read();
    }
}

void ble_device::finish_read()
{
    // msaved becomes the number of records kept by parse_measurements. 100 ms later, metadata
    // versions below 20 end with ready; others first read the active ID.
    parse_measurements();
    m_info->msaved = quint32(m_measurements.size());
    emit measurements_loaded();
    set_state(psReady);
    later(100, [this] {
        if (m_info->fwversion < 20)
            emit ready();
        else
            OEM_get_active_ID();
    });
}

void ble_device::parse_measurements()
{
    // Walks m_rxbuf in steps of record_size; with n bytes, n / record_size records are examined
    // and a shorter tail is dropped. Records whose scenario_index is 0 are skipped; the kept ones
    // are owned by m_measurements.
    qDeleteAll(m_measurements);
    m_measurements.clear();
    const int n = m_rxbuf.size();
    qCDebug(lc_devices) << "me_cnt" << n << "//" << n / ble_measurement::record_size;
    for (int i = 0; i + ble_measurement::record_size <= n; i += ble_measurement::record_size) {
        qCDebug(lc_devices).noquote() << QStringLiteral("mid #%1 data:").arg(i / ble_measurement::record_size)
                + hex_pairs(m_rxbuf.mid(i, ble_measurement::record_size));
        const ble_measurement m = ble_measurement::from_record(m_rxbuf, i);
        if (m.scenario_index == 0)
            continue;
        qCDebug(lc_devices) << "Importing: " << m.number << m.range_status << m.time << m.scenario_index << m.value;
        m_measurements.append(new ble_measurement(m));
    }
}

QString ble_device::format_bdaddr(const unsigned char* six)
{
    // Bytes are printed in the given order, two upper-case hex digits each, joined by colons: 0A
    // 1B 2C 3D 4E 5F gives "0A:1B:2C:3D:4E:5F".
    QStringList octets;
    for (int i = 0; i < 6; ++i)
        octets << QStringLiteral("%1").arg(six[i], 2, 16, QLatin1Char('0')).toUpper();
    return octets.join(QLatin1Char(':'));
}

void ble_device::OEM_get_active_ID()
{
    qCDebug(lc_devices) << "getting ACTIVE ID";
    // The reply goes through take_half, so it must be a 0x60 reply with 128 data bytes to be
    // accepted.
    m_rxbuf.clear();
    set_state(ps_wait_get_ID);
    write_cmd(QByteArray::fromHex("600600000000"));
}

void ble_device::OEM_set_active_ID(int n)
{
    qCDebug(lc_devices) << "setting ACTIVE ID " << n;
    m_rxbuf.clear();
    set_state(ps_wait_set_ID);
    // 60 04 00, the low byte of n and a zero; only n's low byte is sent, so 257 arrives as 1.
    QByteArray cmd = QByteArray::fromHex("600400");
    cmd.append(char(n & 0xFF));
    cmd.append('\0');
    write_cmd(cmd);
}

void ble_device::on_get_id_reply(const QByteArray& data)
{
    qCDebug(lc_devices) << "received active ID";
    if (!take_half(data))
        return;
    // The ID is the first two data bytes, low byte first. A value of 3 sets the active ID to 1
    // half a second later; any other value ends the sequence with ready.
    const int id = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(m_rxbuf.constData()));
    if (id == 3) {
        later(500, [this] { OEM_set_active_ID(1); });
        return;
    }
    set_state(psReady);
    later(100, [this] { emit ready(); });
}

void ble_device::on_set_id_reply()
{
    // The reply content is not checked; ready follows 3500 ms after the ID was set.
    m_watchdog->stop();
    qCDebug(lc_devices) << "active ID set OK";
    emit OEM_active_ID_set();
    set_state(psReady);
    later(3500, [this] { emit ready(); });
}

void ble_device::measure()
{
    // The previous raw result is cleared before the command, so a failed measurement leaves
    // nothing old behind.
    m_rxbuf.clear();
    m_rawmeasure = ble_rawmeasure();
    set_state(psWaitMeasure);
    write_cmd(QByteArray::fromHex("600100"));
}

void ble_device::on_measure_reply(const QByteArray& data)
{
    m_watchdog->stop();
    // two leading bytes and six 16-bit values; a shorter reply is a failed measurement
    if (data.size() < 14 || uchar(data.at(0)) != 0x60 || uchar(data.at(1)) != 0x01) {
        emit measure_failed();
        return;
    }
    // The time is the host's clock when the reply arrived. Values are read little-endian from byte
    // 2 on: bytes 34 12 at positions 2 and 3 give values[0] = 0x1234.
    m_rawmeasure.time = quint64(QDateTime::currentSecsSinceEpoch());
    const auto* b = reinterpret_cast<const uchar*>(data.constData()) + 2;
    for (int i = 0; i < 6; ++i)
        m_rawmeasure.values[i] = qFromLittleEndian<quint16>(b + 2 * i);
    set_state(psReady);
    emit measure_received();
}

void ble_device::reset_measurements()
{
    m_rxbuf.clear();
    // The state is set at once and the command sent 1500 ms later, so the reply is routed to
    // on_reset_reply; its content is not checked.
    set_state(psWaitResetMM);
    later(1500, [this] { write_cmd(QByteArray::fromHex("600300000000000000")); });
}

void ble_device::on_reset_reply()
{
    m_watchdog->stop();
    set_state(psReady);
    // The device has erased its records: drop them here too, so they cannot
    // be imported a second time during this connection.
    m_info->msaved = 0;
    qDeleteAll(m_measurements);
    m_measurements.clear();
    emit measurements_reset();
}

// --- pairing (logged only) ---------------------------------------------------

void ble_device::pair_dpConf(const QBluetoothAddress& addr, const QString&)
{
    // The pairing slots only log; nothing is confirmed or sent back to the device.
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("pair_dpConf SLOT @currentstate: ") + state_name();
    qCDebug(lc_devices).noquote() << QStringLiteral("Address: ") + addr.toString();
}

void ble_device::pair_dpPinCode(const QBluetoothAddress& addr, const QString&)
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("pair_dpPinCode SLOT @currentstate: ") + state_name();
    qCDebug(lc_devices).noquote() << QStringLiteral("Address: ") + addr.toString();
}

void ble_device::pair_finished(const QBluetoothAddress& addr, QBluetoothLocalDevice::Pairing pair)
{
    qCDebug(lc_devices).noquote() << QStringLiteral("pair_finished SLOT @currentstate: ") + state_name();
    qCDebug(lc_devices).noquote() << QStringLiteral("Pairing finished with ") + addr.toString()
            + QStringLiteral(" PAIRState: %1").arg(int(pair));
}

// --- firmware update through the bootloader ---------------------------------

bool ble_device::load_image()
{
    // Any earlier image is deleted first; ota_fwfile reports a failed load by throwing a QString,
    // which leaves m_fwfile null and m_update_file_failed set.
    delete m_fwfile;
    m_fwfile = nullptr;
    try {
        m_fwfile = new ota_fwfile(this, ota_fwfile_application, QString());
    } catch (const QString&) {
        qCritical() << "failed to load firmware update file!";
    }
    m_update_file_failed = !m_fwfile;
    if (!m_fwfile) {
        emit onerror(QStringLiteral("Failed to load Update File from disk."));
        return false;
    }
    return true;
}

void ble_device::start_OTA()
{
    logdbg(QStringLiteral("start_OTA"), QString());
    // Resetting m_ota_cmdtype means a stray OTA reply is parsed against no command. The start
    // command is written 500 ms later; its write confirmation, in ble_write_success, closes the
    // link so the device can restart.
    m_ota_cmdtype = ota_protocol::OTA_CMDTYPE_INVALID;
    m_rxbuf.clear();
    m_watchdog->stop();
    set_state(psOTA_started);
    if (!load_image())
        return;
    later(500, [this] {
        try {
            write_cmd(QByteArray::fromHex("320000000000000000"));
        } catch (...) {
            qWarning() << "exception in WCO";
        }
    });
}

void ble_device::start_OTA_btldr()
{
    // For a device found already in its bootloader: after loading the image it reports ready, then
    // 3500 ms later either reads the OTA characteristics or discovers them first.
    if (!m_otasvc) {
        qCritical().noquote() << timestamp() + QStringLiteral("OTA_service not found or invalid");
        emit onerror(QStringLiteral("OTA_service not found or invalid"));
        return;
    }
    if (!load_image())
        return;
    emit ready();
    emit device_OTA_progress(3);
    set_state(psOTA_serviceDetailDiscovery);
    later(3500, [this] {
        if (!m_otasvc)
            return;
        emit device_OTA_progress(5);
        // a service already discovered reports no further state change
        if (m_otasvc->state() == QLowEnergyService::ServiceDiscovered)
            ble_OTAsvc_read();
        else
            m_otasvc->discoverDetails();
    });
}

void ble_device::ble_OTAsvc_state_changed(QLowEnergyService::ServiceState svcstate)
{
    logdbg(QStringLiteral("ble_OTAsvc_state_changed"), QString());
    // After the exit command service changes are ignored, so they raise no error while finish_OTA
    // closes the link; any state other than discovered is a failure.
    if (m_state == psOTA_exiting_bootloader || svcstate == QLowEnergyService::DiscoveringServices)
        return;
    if (svcstate == QLowEnergyService::ServiceDiscovered) {
        qCDebug(lc_devices) << "OTA SVC discovered!, connecting characterstics...";
        ble_OTAsvc_read();
        return;
    }
    qWarning() << "BLE Could not discover OTA SVC, disconnecting";
    ble_error(QLowEnergyController::UnknownError);
}

void ble_device::ble_OTAsvc_read()
{
    // The data characteristic and its CCCD must both be present. In psOTA_serviceDetailDiscovery
    // notifications are enabled 2500 ms later, leading to ble_OTA_CCD_tx_ok; in any other state
    // the device is reported as being in bootloader mode. The fail helper closes the link without
    // going through ble_error.
    logdbg(QStringLiteral("ble_OTAsvc_read"), QString());
    auto fail = [this](const QString& text) {
        qCritical().noquote() << timestamp() + text;
        m_ota_timeout->stop();
        emit onerror(text);
        if (m_controller)
            m_controller->disconnectFromDevice();
    };
    if (!m_otasvc) {
        fail(QStringLiteral("OTA_service not found or invalid"));
        return;
    }
    for (const QBluetoothUuid& uuid : m_otasvc->characteristics()) {
        const QString text = uuid_text(uuid);
        qCDebug(lc_devices).noquote() << QStringLiteral("OTA SVC Characteristic found: ") + text;
        if (text == uuid_ota_data) {
            qCDebug(lc_devices) << "OTA_dataCC found";
            m_ota_cc = uuid;
        } else {
            qWarning().noquote() << QStringLiteral("OTA_service Unknown characteristic name: ")
                    + m_otasvc->characteristicName(uuid);
            qWarning().noquote() << QStringLiteral("OTA_service Unknown characteristic uuid: ") + text;
        }
    }
    if (m_ota_cc.isNull()) {
        fail(QStringLiteral("OTA_dataCC not found or invalid"));
        return;
    }
    m_ota_ccd_valid = m_otasvc->hasDescriptor(m_ota_cc, cccd);
    if (!m_ota_ccd_valid) {
        fail(QStringLiteral("OTA_dataCCD not found or invalid"));
        return;
    }
    if (m_state == psOTA_serviceDetailDiscovery) {
        set_state(psOTA_enabling_notifications);
        later(2500, [this] {
            if (m_otasvc)
                m_otasvc->writeDescriptor(m_ota_cc, cccd, notifications_on);
        });
    } else {
        set_state(psX_ready);
        emit device_in_bootloadermode();
    }
}

void ble_device::ble_OTA_CC_write_command(ota_protocol::ota_command_type cmdtype, ota_flash_row* flashrow)
{
    // Sent 50 ms later and only while not closing. m_ota_cmdtype is set just before the write, so
    // the next reply is parsed against this command; each answered command restarts the reply
    // time-out, which the next notification stops.
    later(50, [this, cmdtype, flashrow] {
        if (m_closing || !m_otasvc)
            return;
        m_ota_cmdtype = cmdtype;
        QByteArray packet;
        try {
            packet = ota_protocol::get_command(cmdtype, flashrow);
        } catch (const QString& e) {
            qCritical().noquote() << QStringLiteral("exception during protocol handling with device, state:")
                    + state_name() + QLatin1Char(' ') + e;
            ota_failed(QStringLiteral("OTA protocol error"));
            return;
        }
        // the exit command is not answered: the bootloader restarts
        if (cmdtype != ota_protocol::OTA_CMDTYPE_EXITBOOTLDRCMD)
            m_ota_timeout->start(pacing::scaled(ota_reply_timeout_ms));
        m_otasvc->writeCharacteristic(m_ota_cc, packet);
    });
}

void ble_device::ble_OTA_CC_tx_ok(const QBluetoothUuid&, const QByteArray& newValue)
{
    // Only the confirmed write of the exit command completes the update, since that command gets
    // no reply; other confirmations are only logged.
    if (m_state != psOTA_exiting_bootloader) {
        logdbg(QStringLiteral("ble_OTA_CC_tx_ok"), QStringLiteral("Data:") + hex_pairs(newValue));
        return;
    }
    finish_OTA();
}

void ble_device::finish_OTA()
{
    // Closes the link, calls the adapter hook with false after 500 ms if one is set, and after a
    // further 500 ms releases everything and reports 100 percent and the disconnect.
    m_ota_timeout->stop();
    if (m_controller)
        m_controller->disconnectFromDevice();
    later(500, [this] {
        if (adapter_hook())
            adapter_hook()(false);
        later(500, [this] {
            release_all();
            emit device_OTA_progress(100);
            emit disconnected();
        });
    });
}

void ble_device::ble_OTA_CCD_tx_ok(const QBluetoothUuid&, const QByteArray& data)
{
    logdbg(QStringLiteral("ble_OTA_CCD_tx_ok"), QStringLiteral("Data:") + hex_pairs(data));
    // Only the CCCD write made by ble_OTAsvc_read starts the bootloader exchange with the enter
    // command.
    if (m_state != psOTA_enabling_notifications)
        return;
    set_state(psOTA_entering_bootloader);
    ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_ENTERBOOTLDRCMD);
}

void ble_device::ble_OTA_CC_error(QLowEnergyService::ServiceError svcerror)
{
    // Only logs; failures in the OTA exchange show up as a reply time-out or a reply that does not
    // parse.
    qCritical().noquote() << timestamp() + QStringLiteral("ble_OTA_CC_error SLOT @currentstate: ") + state_name();
    qCritical().noquote() << QStringLiteral("error received: ") + enum_text(svcerror);
}

void ble_device::ble_OTA_CC_rx(const QBluetoothUuid& chr, const QByteArray& data)
{
    // Only logs; bootloader replies come through notifications instead.
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("ble_OTA_CC_rx SLOT @currentstate: ") + state_name()
            + QLatin1Char(' ') + uuid_text(chr) + QStringLiteral(" read data: ") + hex_pairs(data);
}

void ble_device::ota_failed(const QString& msg)
{
    // Ignored while closing, so a time-out after fatal_error or disconnect_ does not report a
    // second failure.
    if (m_closing)
        return;
    qCritical().noquote() << timestamp() + msg + QStringLiteral(", state: ") + state_name();
    fatal_error(msg);
}

void ble_device::ble_OTA_CC_rx_signal(const QBluetoothUuid& chr, const QByteArray& data)
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("ble_OTA_CC_rx_signal SLOT @currentstate: ") + state_name();
    qCDebug(lc_devices).noquote() << uuid_text(chr) + QStringLiteral(" Data:") + hex_pairs(data);
    // The reply time-out stops before parsing. parse_response_valid gets a copy of the reply and
    // the current row, or null when no image is loaded, and the check is against the command
    // recorded in m_ota_cmdtype.
    if (m_closing)
        return;
    m_ota_timeout->stop();
    QByteArray reply = data;
    ota_flash_row* row = m_fwfile ? m_fwfile->get_current_row() : nullptr;
    if (!ota_protocol::parse_response_valid(m_ota_cmdtype, &reply, row)) {
        qCritical().noquote() << timestamp() + QStringLiteral("ble_OTA_CC_rx_signal response failed to parse: ")
                + hex_pairs(data);
        // a reply in a state that expects none is not a protocol failure
        if (m_state >= psOTA_entering_bootloader && m_state <= psOTA_verifying_flash)
            ota_failed(QStringLiteral("OTA protocol error"));
        return;
    }
    try {
        handle_ota_reply();
    } catch (...) {
        qCritical().noquote() << QStringLiteral("exception during protocol handling with device, state:")
                + state_name();
        ota_failed(QStringLiteral("OTA protocol error"));
    }
}

void ble_device::handle_ota_reply()
{
    // Each row goes through send data, program and verify, each step sent on the previous reply;
    // after the last row the whole flash is verified, then the bootloader is told to exit.
    // Progress is clamped to 5..97: packet 50 of 200 gives 25, packet 1 of 200 gives 0 and is sent
    // as 5.
    switch (m_state) {
    case psOTA_entering_bootloader:
        qCDebug(lc_devices).noquote() << QStringLiteral("OTA entered bootldr mode for OTA. Have %1 total packets.")
                                  .arg(m_fwfile->total_packets());
        set_state(psOTA_sending_row_data);
        ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD, m_fwfile->get_current_row());
        break;
    case psOTA_sending_row_data:
        set_state(psOTA_programming_row);
        ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_PRGROWCMD, m_fwfile->get_current_row());
        break;
    case psOTA_programming_row:
        set_state(psOTA_verifying_row);
        ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_VERIFYROWCMD, m_fwfile->get_current_row());
        break;
    case psOTA_verifying_row:
        // False once the last row has been verified, which moves on to the flash check.
        if (m_fwfile->load_next_row()) {
            const int current = m_fwfile->current_packet();
            const int total = m_fwfile->total_packets();
            const int p = int(current * 100.0 / total);
            const uint emitted = uint(qMax(5, qMin(p, 97)));
            const QString rule = QStringLiteral("~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
            qCDebug(lc_devices).noquote() << rule;
            qCDebug(lc_devices).noquote() << rule;
            qCDebug(lc_devices).noquote() << QStringLiteral("~ Progress: %1 / %2 => %3 (adj:) %4")
                                      .arg(current).arg(total).arg(p).arg(emitted);
            qCDebug(lc_devices).noquote() << rule;
            qCDebug(lc_devices).noquote() << rule;
            emit device_OTA_progress(emitted);
            set_state(psOTA_sending_row_data);
            ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD, m_fwfile->get_current_row());
        } else {
            emit device_OTA_progress(97);
            set_state(psOTA_verifying_flash);
            ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_VERIFYFLASHCMD);
        }
        break;
    case psOTA_verifying_flash:
        emit device_OTA_progress(99);
        set_state(psOTA_exiting_bootloader);
        ble_OTA_CC_write_command(ota_protocol::OTA_CMDTYPE_EXITBOOTLDRCMD);
        break;
    case psOTA_exiting_bootloader:
        // Only logged; the update is completed by the write confirmation in ble_OTA_CC_tx_ok.
        qCDebug(lc_devices) << "OTA exited bootldr mode.";
        break;
    default:
        qWarning().noquote() << QStringLiteral("ble_OTA_CC_rx_signal RX at unexpected state:") + state_name();
        break;
    }
}
