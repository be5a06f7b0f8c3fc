/*
 * Simulates a Brivola photometer for tests, behind the gatt_controller and gatt_service seams.
 * install() registers a factory, so every link controller becomes a simbrivola_controller bound to
 * this one device. The controller connects and discovers services on timers and marks itself the
 * device's active link. Each simbrivola_service sends writes to command() or bootloader_packet(),
 * confirms the write, then delivers the reply on a later timer. A standard reply is stored for
 * readCharacteristic() on the response characteristic and announced on the signal characteristic;
 * a bootloader reply is notified directly. The single fault set by set_fault() can alter one or
 * more of these steps.
 */
#include "simbrivola.h"

#include "model/pacing.h"

#include <QTimer>
#include <QtEndian>

#include <cstring>

namespace {

// UUIDs of the two services and their characteristics; incoming UUIDs are compared against these
// to choose which service, characteristic or reply path applies.
const QBluetoothUuid svc_uuid(QStringLiteral("{A7EE04A9-507B-4910-A528-B619D5501924}"));
const QBluetoothUuid cmd_uuid(QStringLiteral("{91BFA536-3036-4901-8813-3635FCED7B90}"));
const QBluetoothUuid resp_uuid(QStringLiteral("{2FF18B59-195D-4EE1-B78C-0CBDE3EFF9C2}"));
const QBluetoothUuid signal_uuid(QStringLiteral("{C2296C06-C7E0-4657-B42E-C8330826454C}"));
const QBluetoothUuid ota_svc_uuid(QStringLiteral("{00060000-F8CE-11E4-ABF4-0002A5D5C51B}"));
const QBluetoothUuid ota_data_uuid(QStringLiteral("{00060001-F8CE-11E4-ABF4-0002A5D5C51B}"));

// every asynchronous answer of the device comes after this many ms
constexpr int answer_ms = 1;

// Reads past the end as 0, so a short command or packet takes its default branch instead of
// reading out of bounds; u8("60", 1) gives 0 and falls to the default case.
quint8 u8(const QByteArray& b, int i) { return i < b.size() ? quint8(b.at(i)) : 0; }

} // namespace

// --- device ------------------------------------------------------------------

simbrivola::simbrivola(QObject* parent)
    : QObject(parent)
{
}

// Clears the factory whether or not this device installed it.
simbrivola::~simbrivola() { uninstall(); }

void simbrivola::install()
{
    // Held weakly: a controller created after this device is destroyed gets a null device, and
    // every controller method checks for that and does nothing. The device info is ignored, so
    // every address reaches this device.
    QPointer<simbrivola> self(this);
    gatt_controller::set_factory([self](const QBluetoothDeviceInfo&, QObject* parent) -> gatt_controller* {
        return new simbrivola_controller(self.data(), parent);
    });
}

void simbrivola::uninstall() { gatt_controller::set_factory({}); }

// Replaces any earlier fault, so only one is active at a time. Depending on the fault, n counts
// command writes, bootloader packets or a row number.
void simbrivola::set_fault(fault f, int n, int value)
{
    m_fault = f;
    m_fault_n = n;
    m_fault_value = value;
}

// Resets only the stored rows, firmware and identity; the write log, counters, fault and mode stay
// as they were.
void simbrivola::preset_empty(quint16 firmware)
{
    m_rows.clear();
    MV = firmware;
    identity = 1;
}

// Fills 16 rows downward from 0x03FA with 256 consecutive record numbers; row r = 1, slot 2 gives
// number 18, scenario 1 + 18 % 37 = 19, time 1700000018 and value 1.2.
void simbrivola::preset_full_rows(quint16 firmware)
{
    preset_empty(firmware);
    for (int r = 0; r < 16; ++r)
        for (int slot = 0; slot < 16; ++slot)
            put_record(0x03FA - r, slot, quint16(r * 16 + slot), quint8(1 + (r * 16 + slot) % 37), 0,
                       1700000000u + quint32(r * 16 + slot), float(r + slot / 10.0));
}

void simbrivola::preset_identity3() { identity = 3; }

// Layout: bytes 0-1 number (little-endian), 2 scenario, 3 range, 4-7 time, 8-11 the float's bit
// pattern, 12 a non-zero filler, 13-15 zero. memcpy copies the float bits without an aliasing
// cast.
QByteArray simbrivola::record(quint16 number, quint8 scenario, quint8 range, quint32 time, float value)
{
    QByteArray rec(16, '\0');
    auto* b = reinterpret_cast<uchar*>(rec.data());
    qToLittleEndian<quint16>(number, b);
    b[2] = scenario;
    b[3] = range;
    qToLittleEndian<quint32>(time, b + 4);
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    qToLittleEndian<quint32>(bits, b + 8);
    b[12] = 0xEE; // unused tail, must be ignored
    return rec;
}

// Starts from the stored row or a zero row, so the other 15 slots of a fresh row stay zero; slot
// must be 0..15 to stay inside the 256 bytes.
void simbrivola::put_record(int r, int slot, quint16 number, quint8 scenario, quint8 range, quint32 time, float value)
{
    QByteArray data = row(r);
    data.replace(slot * 16, 16, record(number, scenario, range, time, value));
    m_rows[r] = data;
}

QByteArray simbrivola::row(int r) const { return m_rows.value(r, QByteArray(256, '\0')); }

QList<QByteArray> simbrivola::writes_to(target t) const
{
    QList<QByteArray> out;
    for (const write_entry& w : writes)
        if (w.to == t)
            out << w.bytes;
    return out;
}

// Layout: 0-1 MN, 2-3 MV, 4-5 MP, 6 BT, name from 8 cut to 31 bytes so a zero follows it before
// byte 40, then six address octets from 40. With address AABBCCDDEEFF the loop writes FF EE DD CC
// BB AA; a shorter address leaves zeros.
QByteArray simbrivola::metadata_block() const
{
    QByteArray block(256, '\0');
    auto* b = reinterpret_cast<uchar*>(block.data());
    qToLittleEndian<quint16>(MN, b);
    qToLittleEndian<quint16>(MV, b + 2);
    qToLittleEndian<quint16>(MP, b + 4);
    b[6] = BT;
    std::memcpy(b + 8, name.constData(), size_t(qMin(name.size(), 31)));
    for (int i = 0; i < 6; ++i)
        block[40 + i] = char(u8(address, 5 - i)); // least significant octet first
    block[100] = char(0x5A);                      // bytes past the address are not read
    return block;
}

QByteArray simbrivola::half(int r, bool second) const
{
    // Row 0x03FC is always built from the fields, so records put there are never read back. Each
    // 256-byte row is served in two 128-byte halves.
    const QByteArray data = r == 0x03FC ? metadata_block() : row(r);
    return data.mid(second ? 128 : 0, 128);
}

// Resets the bootloader packet count and pending row data for the new link, but not the command
// count, so n for a command fault counts writes across all connections.
void simbrivola::controller_connected(simbrivola_controller* c)
{
    m_active = c;
    ++connections;
    m_btl_count = 0;
    m_row_buffer.clear();
}

void simbrivola::link_down(simbrivola_controller* c)
{
    // A stale controller, such as one destroyed after another connected, must not clear the active
    // link or trigger the restart.
    if (m_active != c)
        return;
    m_active = nullptr;
    if (m_start_ota) {
        // the firmware restarts into its bootloader once the link is gone
        m_start_ota = false;
        if (m_fault != no_restart_bootloader)
            current_mode = bootloader;
    }
}

void simbrivola::exit_sent()
{
    // the bootloader starts the new application: standard mode, new version
    current_mode = standard;
    MV = firmware_after_update;
}

// The mode decides what is offered: the bootloader shows only the OTA service, standard mode only
// the Brivola service.
QList<QBluetoothUuid> simbrivola::offered_services() const
{
    if (m_fault == no_service)
        return {};
    if (current_mode == bootloader)
        return m_fault == no_ota_service ? QList<QBluetoothUuid>() : QList<QBluetoothUuid>{ota_svc_uuid};
    return {svc_uuid};
}

// Any service other than OTA gets the Brivola characteristics; each fault removes exactly one of
// them.
QList<QBluetoothUuid> simbrivola::characteristics_of(const QBluetoothUuid& service) const
{
    QList<QBluetoothUuid> out;
    if (service == ota_svc_uuid) {
        if (m_fault != no_ota_data_cc)
            out << ota_data_uuid;
        return out;
    }
    if (m_fault != no_cmd_cc)
        out << cmd_uuid;
    if (m_fault != no_resp_cc)
        out << resp_uuid;
    if (m_fault != no_signal_cc)
        out << signal_uuid;
    return out;
}

// Only the signal and OTA data characteristics can carry a CCCD; command and response never do.
bool simbrivola::has_cccd(const QBluetoothUuid& characteristic) const
{
    if (characteristic == signal_uuid)
        return m_fault != no_cccd;
    if (characteristic == ota_data_uuid)
        return m_fault != no_ota_cccd;
    return false;
}

bool simbrivola::detail_discovery_fails(const QBluetoothUuid& service) const
{
    return service == ota_svc_uuid ? m_fault == ota_detail_fails : m_fault == detail_fails;
}

// The count rises on every write, empty ones included. An empty return means no reply. The first
// byte picks the command: 0x40 sets the clock, 0x32 asks for the bootloader and takes effect only
// at link_down(), and 0x60 commands use byte 1 as a sub-command.
QByteArray simbrivola::command(const QByteArray& cmd, bool* drop)
{
    ++m_cmd_count;
    *drop = m_fault == drop_at_write && m_cmd_count == m_fault_n;
    if (*drop || (m_fault == no_answer && m_cmd_count == m_fault_n) || cmd.isEmpty())
        return {};
    const quint8 first = u8(cmd, 0);
    if (first == 0x40) {
        clock = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(cmd.constData()) + 1);
        // Normal reply is 40 00; mode_not_0 gives 40 01 and status_not_40 turns the first byte
        // into 41.
        QByteArray reply = QByteArray::fromHex(m_fault == mode_not_0 ? "4001" : "4000");
        if (m_fault == status_not_40)
            reply[0] = char(0x41);
        return reply;
    }
    if (first == 0x32) {
        m_start_ota = true;
        return {};
    }
    if (first != 0x60)
        return {};
    // Normally 0x60 plus 128 data bytes, 129 in all; short_half sends 128.
    auto framed_half = [this](const QByteArray& data) {
        QByteArray reply(1, char(m_fault == wrong_first_byte ? 0x61 : 0x60));
        reply += m_fault == short_half ? data.left(127) : data;
        return reply;
    };
    switch (u8(cmd, 1)) {
    // 60 01 followed by six little-endian values makes 14 bytes; short_measure cuts it to 13.
    case 0x01: {
        QByteArray reply = QByteArray::fromHex("6001");
        for (quint16 v : raw_values) {
            uchar le[2];
            qToLittleEndian<quint16>(v, le);
            reply.append(reinterpret_cast<const char*>(le), 2);
        }
        if (m_fault == wrong_first_byte)
            reply[0] = char(0x61);
        return m_fault == short_measure ? reply.left(13) : reply;
    }
    case 0x02:
        // Bytes 3-4 give the row (little-endian) and byte 5 == 1 picks the second half; 60 02 00
        // FC 03 01 returns bytes 128-255 of the metadata block. Byte 2 is not read.
        return framed_half(half(u8(cmd, 3) | (u8(cmd, 4) << 8), u8(cmd, 5) == 1));
    case 0x03:
        // before_erase runs while the rows still exist, so a test can inspect or change them
        // before the clear; metadata is unaffected because it is generated.
        ++resets;
        if (before_erase)
            before_erase();
        m_rows.clear();
        return QByteArray::fromHex("6003");
    case 0x04:
        // Only byte 3 is taken, so a set identity is at most 255.
        identity = u8(cmd, 3);
        return QByteArray::fromHex("6004");
    case 0x06: {
        QByteArray data(128, '\0');
        data[0] = char(identity & 0xFF);
        data[1] = char(identity >> 8);
        return framed_half(data);
    }
    default:
        return {};
    }
}

// Frame: 01, status, data length (little-endian), data, checksum (little-endian), 17. The checksum
// makes the 16-bit byte sum from the 01 through the data plus the checksum come to zero; status 0
// with no data sums to 1 and gives 01 00 00 00 FF FF 17.
QByteArray simbrivola::btl_frame(quint8 status, const QByteArray& data)
{
    QByteArray p;
    p.append(char(0x01));
    p.append(char(status));
    p.append(char(data.size() & 0xFF));
    p.append(char(data.size() >> 8));
    p.append(data);
    quint32 sum = 0;
    for (char c : p)
        sum += quint8(c);
    const quint16 ck = quint16(0x10000 - (sum & 0xFFFF));
    p.append(char(ck & 0xFF));
    p.append(char(ck >> 8));
    p.append(char(0x17));
    return p;
}

// Packet layout: byte 1 command, bytes 2-3 data length (little-endian), data from byte 4. Every
// packet counts toward n, including the one that triggers a fault.
QByteArray simbrivola::bootloader_packet(const QByteArray& packet, bool* drop, int* delay_ms)
{
    ++m_btl_count;
    *drop = false;
    *delay_ms = answer_ms;
    const bool nth = m_btl_count == m_fault_n;
    const int len = u8(packet, 2) | (u8(packet, 3) << 8);
    const QByteArray data = packet.mid(4, len);
    QByteArray reply_data;
    switch (u8(packet, 1)) {
    case 0x38: { // enter bootloader: silicon id (MSB first), revision, bootloader version
        uchar id[4];
        qToBigEndian<quint32>(silicon_id, id);
        reply_data = QByteArray(reinterpret_cast<const char*>(id), 4);
        reply_data.append(char(silicon_rev));
        reply_data.append(QByteArray::fromHex("1E0001"));
        break;
    }
    case 0x37: // send row data: collect
        m_row_buffer += data;
        break;
    // The stored row is the data collected by earlier 0x37 packets plus this packet's data after
    // its three header bytes. A drop returns before the buffer is cleared, so that data stays
    // until the next connection resets it.
    case 0x39: { // program row: array id, row (LE), the rest of the row
        const int row_number = u8(data, 1) | (u8(data, 2) << 8);
        if (m_fault == ota_drop_at_row && row_number == m_fault_n) {
            *drop = true;
            return {};
        }
        flash[(u8(data, 0) << 16) | row_number] = m_row_buffer + data.mid(3);
        m_row_buffer.clear();
        break;
    }
    case 0x3A: { // verify row: the row's checksum
        // The reply is the two's complement of the row's 8-bit byte sum: a sum of 0x1234 gives
        // 0x100 - 0x34 = 0xCC; a row never programmed is empty and gives 0.
        const QByteArray r = flash.value((u8(data, 0) << 16) | u8(data, 1) | (u8(data, 2) << 8));
        quint32 sum = 0;
        for (char c : r)
            sum += quint8(c);
        reply_data.append(char((0x100 - (sum & 0xFF)) & 0xFF));
        break;
    }
    case 0x31: // verify flash
        reply_data.append(char(m_fault == ota_verify_flash_0 ? 0 : 1));
        break;
    case 0x3B: // exit: restart into the application
        // Mode and firmware change at once, before any reply; without ota_reply_exit the exit gets
        // no answer and skips fault handling.
        exit_sent();
        if (m_fault != ota_reply_exit)
            return {};
        break;
    // Unknown commands answer status 5 before fault handling, so an n-th-packet fault never
    // applies to them.
    default:
        return btl_frame(5, {});
    }
    // Faults act only on the n-th packet; faults for other parts of the device fall to the default
    // and answer normally.
    if (!nth)
        return btl_frame(0, reply_data);
    switch (m_fault) {
    case ota_no_reply:
        return {};
    case ota_late_reply:
        *delay_ms = pacing::scaled(m_fault_value);
        return btl_frame(0, reply_data);
    case ota_status:
        return btl_frame(quint8(m_fault_value), reply_data);
    case ota_wrong_size:
        // The extra zero is framed with the rest, so length and checksum agree with it; only the
        // data size is wrong.
        return btl_frame(0, reply_data + QByteArray(1, '\0'));
    case ota_bad_checksum: {
        QByteArray reply = btl_frame(0, reply_data);
        // size - 3 is the checksum's low byte; adding one leaves the length and end byte intact.
        reply[reply.size() - 3] = char(reply.at(reply.size() - 3) + 1);
        return reply;
    }
    default:
        return btl_frame(0, reply_data);
    }
}

// --- controller ----------------------------------------------------------------

simbrivola_controller::simbrivola_controller(simbrivola* sim, QObject* parent)
    : gatt_controller(parent)
    , m_sim(sim)
{
}

// A controller deleted while it is the active link still clears it and lets a pending bootloader
// start take effect.
simbrivola_controller::~simbrivola_controller()
{
    if (m_sim)
        m_sim->link_down(this);
}

void simbrivola_controller::set_state(QLowEnergyController::ControllerState s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void simbrivola_controller::raise_error(QLowEnergyController::Error e, const QString& text)
{
    m_error = e;
    m_error_string = text;
    emit errorOccurred(e);
}

void simbrivola_controller::connectToDevice()
{
    if (!m_sim)
        return;
    // This failure is reported synchronously, with no state change; the others arrive on the
    // timer.
    if (m_sim->faulted(simbrivola::error_in_connect)) {
        raise_error(QLowEnergyController::InvalidBluetoothAdapterError, QStringLiteral("Cannot find local adapter"));
        return;
    }
    set_state(QLowEnergyController::ConnectingState);
    QTimer::singleShot(answer_ms, this, [this] {
        if (!m_sim)
            return;
        if (m_sim->faulted(simbrivola::controller_error)) {
            set_state(QLowEnergyController::UnconnectedState);
            raise_error(QLowEnergyController::ConnectionError, QStringLiteral("Connection refused"));
            if (m_sim->second_error)
                raise_error(QLowEnergyController::RemoteHostClosedError, QStringLiteral("Remote host closed"));
            return;
        }
        // Registered before the state change and connected(), so services created in response
        // already count as live.
        m_sim->controller_connected(this);
        set_state(QLowEnergyController::ConnectedState);
        emit connected();
    });
}

void simbrivola_controller::disconnectFromDevice()
{
    // A repeated call does nothing; otherwise the device sees the link go down at once, while
    // disconnected() follows on the timer.
    if (m_state == QLowEnergyController::UnconnectedState || m_state == QLowEnergyController::ClosingState)
        return;
    set_state(QLowEnergyController::ClosingState);
    if (m_sim)
        m_sim->link_down(this);
    QTimer::singleShot(answer_ms, this, [this] {
        set_state(QLowEnergyController::UnconnectedState);
        emit disconnected();
    });
}

// Unlike disconnectFromDevice() there is no closing state; the timer skips the signals if the
// controller is already unconnected by then.
void simbrivola_controller::drop()
{
    if (m_sim)
        m_sim->link_down(this);
    QTimer::singleShot(answer_ms, this, [this] {
        if (m_state == QLowEnergyController::UnconnectedState)
            return;
        set_state(QLowEnergyController::UnconnectedState);
        emit disconnected();
    });
}

void simbrivola_controller::discoverServices()
{
    set_state(QLowEnergyController::DiscoveringState);
    QTimer::singleShot(answer_ms, this, [this] {
        // A disconnect during the wait suppresses results; services are read when the timer fires,
        // so a mode change just before it counts.
        if (!m_sim || m_state != QLowEnergyController::DiscoveringState)
            return;
        for (const QBluetoothUuid& uuid : m_sim->offered_services())
            emit serviceDiscovered(uuid);
        set_state(QLowEnergyController::DiscoveredState);
        emit discoveryFinished();
    });
}

gatt_service* simbrivola_controller::createServiceObject(const QBluetoothUuid& service)
{
    // Only offered services get objects, so after a mode change the old service UUID yields null.
    if (!m_sim || !m_sim->offered_services().contains(service))
        return nullptr;
    return new simbrivola_service(m_sim, this, service);
}

// --- service -------------------------------------------------------------------

simbrivola_service::simbrivola_service(simbrivola* sim, simbrivola_controller* controller, const QBluetoothUuid& uuid)
    : m_sim(sim)
    , m_controller(controller)
    , m_uuid(uuid)
{
}

QString simbrivola_service::serviceName() const
{
    return m_uuid == ota_svc_uuid ? QStringLiteral("Bootloader") : QStringLiteral("Brivola");
}

// Once another controller connects, services of the older one go silent: writes are ignored and
// queued signals are dropped.
bool simbrivola_service::live() const
{
    return m_sim && m_controller && m_sim->active() == m_controller
        && m_controller->state() != QLowEnergyController::UnconnectedState;
}

void simbrivola_service::discoverDetails()
{
    m_state = QLowEnergyService::DiscoveringServices;
    // Discovering is announced at once; the outcome follows on the timer only if the link is still
    // live.
    emit stateChanged(m_state);
    QTimer::singleShot(answer_ms, this, [this] {
        if (!live())
            return;
        if (m_sim->detail_discovery_fails(m_uuid)) {
            m_state = QLowEnergyService::InvalidService;
            emit errorOccurred(QLowEnergyService::UnknownError);
        } else {
            m_discovered = true;
            m_state = QLowEnergyService::ServiceDiscovered;
        }
        emit stateChanged(m_state);
    });
}

QList<QBluetoothUuid> simbrivola_service::characteristics() const
{
    // Stays empty until detail discovery succeeds.
    return m_discovered && m_sim ? m_sim->characteristics_of(m_uuid) : QList<QBluetoothUuid>();
}

bool simbrivola_service::hasDescriptor(const QBluetoothUuid& characteristic, QBluetoothUuid::DescriptorType type) const
{
    // Only the client characteristic configuration descriptor exists, and only on characteristics
    // the service currently lists.
    return m_discovered && m_sim && type == QBluetoothUuid::ClientCharacteristicConfiguration
        && characteristics().contains(characteristic) && m_sim->has_cccd(characteristic);
}

void simbrivola_service::writeDescriptor(const QBluetoothUuid& characteristic, QBluetoothUuid::DescriptorType type,
                                         const QByteArray& value)
{
    if (!live() || !hasDescriptor(characteristic, type))
        return;
    // Logged under the OTA or standard CCCD target by service; the value is recorded but not
    // interpreted.
    m_sim->writes.append({m_uuid == ota_svc_uuid ? simbrivola::t_ota_cccd : simbrivola::t_cccd, value});
    QTimer::singleShot(answer_ms, this, [this, value] {
        if (live())
            emit descriptorWritten(QBluetoothUuid(QBluetoothUuid::ClientCharacteristicConfiguration), value);
    });
}

void simbrivola_service::writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    if (!live() || !characteristics().contains(characteristic))
        return;
    const bool ota = m_uuid == ota_svc_uuid;
    // Logged before the device handles it, so a write that drops the link still appears in writes;
    // a drop then brings no confirmation and no reply.
    m_sim->writes.append({ota ? simbrivola::t_ota : simbrivola::t_cmd, value});
    bool drop = false;
    int delay = answer_ms;
    const QByteArray reply = ota ? m_sim->bootloader_packet(value, &drop, &delay) : m_sim->command(value, &drop);
    if (drop) {
        m_controller->drop();
        return;
    }
    // the bootloader answers its exit command before it confirms the write and restarts
    const bool reply_first = ota && value.size() > 1 && quint8(value.at(1)) == 0x3B;
    if (!reply_first)
        QTimer::singleShot(answer_ms, this, [this, characteristic, value] {
            if (live())
                emit characteristicWritten(characteristic, value);
        });
    if (!reply.isEmpty())
        notify_later(reply_first ? 0 : answer_ms + delay, ota, reply);
    if (reply_first)
        QTimer::singleShot(answer_ms, this, [this, characteristic, value] {
            if (live())
                emit characteristicWritten(characteristic, value);
        });
}

// A standard reply is stored, and only a single 0x01 byte is notified on the signal
// characteristic, so the client must read the response characteristic; a bootloader reply is
// notified directly on its data characteristic.
void simbrivola_service::notify_later(int ms, bool ota, const QByteArray& reply)
{
    QTimer::singleShot(ms, this, [this, ota, reply] {
        if (!live())
            return;
        if (ota) {
            emit characteristicChanged(ota_data_uuid, reply);
        } else {
            m_response = reply;
            emit characteristicChanged(signal_uuid, QByteArray(1, '\x01'));
        }
    });
}

void simbrivola_service::readCharacteristic(const QBluetoothUuid& characteristic)
{
    if (!live())
        return;
    QTimer::singleShot(answer_ms, this, [this, characteristic] {
        if (live())
            emit characteristicRead(characteristic, characteristic == resp_uuid ? m_response : QByteArray());
    });
}
