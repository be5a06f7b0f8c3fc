/*
 * Simulates the measuring device at the far end of a Unix socket pair. install() makes the port
 * factory create channels that call open_channel(), which starts a std::thread running run(). That
 * thread reads newline-ended command lines, logs each one, and handle() answers from the device
 * record, while answer() applies any fault set for the command. The upload command turns the
 * thread into a YModem receiver, and the update commands restart the device, dropping the link
 * until restart_wait() lets the next channel attach. Tests configure and inspect the simulator
 * from their own thread through setters and getters that take m_lock.
 */
#include "vexametsim.h"

#include "vxfdchannel.h"

#include "common/helpers.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/ymodem_packets.h"
#include "model/pacing.h"

#include <QThread>
#include <QTimer>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QString ok = QStringLiteral("0x00005000");
const QString refused = QStringLiteral("0x00005001");
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
// how long the simulator waits for the next byte of a block
constexpr int block_wait_ms = 5000;

// Every preset starts from the same device. old_firmware changes only the firmware version, and
// empty returns before any accounts or measurements are added.
vexametsim::device preset_device(vexametsim::preset p)
{
    vexametsim::device d;
    d.name = QStringLiteral("Pool Lab");
    d.bt_id = QStringLiteral("VX4417");
    d.serial = QStringLiteral("VXM1-2019-000000000000112233");
    d.bootloader = QStringLiteral("2.1.0");
    d.firmware = QStringLiteral("1.11.2-0007");
    d.database = QStringLiteral("1.10.0.217");
    d.battery = 87;
    d.mem = 12;
    d.gmu = 3;
    // The third parameter carries -nan and nan in place of its two limits.
    d.parameters = QStringList{QStringLiteral("194;2;1;7.20;7.60"), QStringLiteral("12;3;7;0.30;1.50"),
                               QStringLiteral("45;1;1;-nan;nan")};
    if (p == vexametsim::old_firmware)
        d.firmware = QStringLiteral("1.10.9-0001");
    if (p == vexametsim::empty)
        return d;
    d.accounts = {{1, QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("Seestrasse 4"),
                   QStringLiteral("8800"), QStringLiteral("Thalwil"), QStringLiteral("C-100")},
                  {2, QStringLiteral("Rossi"), QStringLiteral("Luca"), QString(), QStringLiteral("6900"),
                   QStringLiteral("Lugano"), QStringLiteral("C-200")}};
    d.measurements = QStringList{QStringLiteral("1577880000;1;421;194;7.31;7.20;7.60"),
                                 QStringLiteral("1577883600;1;422;12;0.80;0.30;1.50"),
                                 QStringLiteral("1577887200;2;421;194;7.05;7.20;7.60")};
    return d;
}
}

QString vexametsim::account_line(const account& a)
{
    // The line is the ok code, a space, the id, then the six text fields base64-encoded and joined
    // by ';'. Account 2, for example, gives the ok code, then " 2;" followed by the encoded
    // fields.
    return ok + QLatin1Char(' ') + QString::number(a.id) + QLatin1Char(';')
           + QStringList{helpers::b64encode(a.surname), helpers::b64encode(a.forename),
                         helpers::b64encode(a.street), helpers::b64encode(a.zipcode), helpers::b64encode(a.city),
                         helpers::b64encode(a.customerid)}
                 .join(QLatin1Char(';'));
}

vexametsim::vexametsim(preset p) : m_device(preset_device(p))
{
    // busy refuses the first h2ogetbta once with a different code; bootloader starts the device in
    // its bootloader.
    if (p == busy)
        m_busy_answers = 1;
    if (p == bootloader)
        m_bootloader = true;
}

vexametsim::~vexametsim()
{
    // The factory makers are cleared first so no new channel reaches this object during teardown.
    // The thread is joined before the shut descriptors are closed.
    vx_portfactory::set_channel_maker({});
    vx_portfactory::set_pairing_maker({});
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    close_link();
    close_shut_links();
}

void vexametsim::install()
{
    // Both makers capture this; the destructor clears them again.
    vx_portfactory::set_channel_maker([this](QObject* parent) {
        return new vxfdchannel(parent, [this](vxfdchannel* c) { open_channel(c); });
    });
    vx_portfactory::set_pairing_maker([this](QObject* parent) { return new vxscriptedpairing(parent, &pairing); });
}

void vexametsim::open_channel(vxfdchannel* channel)
{
    connect_mode mode;
    int delay;
    {
        QMutexLocker l(&m_lock);
        mode = m_connect;
        delay = m_connect_delay;
    }
    if (mode == connect_never)
        return;
    // a device that is restarting accepts the link only once it is up again
    const int restarting = restart_wait();
    if (restarting < 0)
        return;
    // The wait is the later of the late-connect delay and the remaining restart time. A normal
    // connect while 300 ms of restart remain attaches after 300 ms.
    const int wait = std::max(mode == connect_late ? pacing::scaled(delay) : 0, restarting);
    auto attach = [this, channel] {
        // Any previous simulator thread is stopped and joined before its descriptors are closed,
        // as close_shut_links() requires. The new thread reads fds[1], and the channel gets
        // fds[0].
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close_link();
        close_shut_links();
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
            return;
        m_fd = fds[1];
        // m_in is cleared so bytes buffered from the previous link are not read on the new one.
        m_in.clear();
        m_stop = false;
        m_thread = std::thread([this] { run(); });
        channel->attach(fds[0]);
    };
    // The timer's context is the channel, so the attach is dropped if the channel is deleted
    // first.
    if (mode == connect_late || wait > 0)
        QTimer::singleShot(wait, channel, attach);
    else
        attach();
}

vexametsim::device vexametsim::state() const
{
    QMutexLocker l(&m_lock);
    return m_device;
}

void vexametsim::set_state(const device& d)
{
    QMutexLocker l(&m_lock);
    m_device = d;
}

void vexametsim::set_connect_mode(connect_mode mode, int delay_ms)
{
    QMutexLocker l(&m_lock);
    m_connect = mode;
    m_connect_delay = delay_ms;
}

void vexametsim::set_fault(const QString& command, fault f, int times, const QString& code)
{
    QMutexLocker l(&m_lock);
    // An empty code means refused. times counts the answers to spoil: answer() counts a positive
    // value down and removes the entry at zero, keeps a negative one forever, and ignores an entry
    // whose count is zero.
    m_faults.insert(command, {f, times, code.isEmpty() ? refused : code});
}

void vexametsim::clear_faults()
{
    QMutexLocker l(&m_lock);
    m_faults.clear();
    m_ym_faults.clear();
}

void vexametsim::set_ym_fault(ym_fault f, int block, int times)
{
    QMutexLocker l(&m_lock);
    // Entries accumulate, and take_ym_fault() uses the first one that matches.
    m_ym_faults.append({f, block, times});
}

QStringList vexametsim::received() const
{
    QMutexLocker l(&m_lock);
    return m_log;
}

QStringList vexametsim::commands() const
{
    QStringList out;
    // Each logged line is reduced to its first space-separated word.
    for (const QString& line : received())
        out.append(line.section(QLatin1Char(' '), 0, 0));
    return out;
}

void vexametsim::clear_log()
{
    QMutexLocker l(&m_lock);
    m_log.clear();
}

QList<vexametsim::received_file> vexametsim::files() const
{
    QMutexLocker l(&m_lock);
    return m_files;
}

void vexametsim::set_measure_payload(const QString& payload)
{
    QMutexLocker l(&m_lock);
    m_measure_payload = payload;
}

void vexametsim::set_colour_payload(const QString& payload)
{
    QMutexLocker l(&m_lock);
    m_colour_payload = payload;
}

void vexametsim::queue_spectra(const QList<QList<double>>& spectra)
{
    QMutexLocker l(&m_lock);
    m_spectra.append(spectra);
}

int vexametsim::queued_spectra() const
{
    QMutexLocker l(&m_lock);
    return m_spectra.size();
}

void vexametsim::send_raw(const QByteArray& bytes)
{
    write(bytes);
}

void vexametsim::drop()
{
    close_link();
}

bool vexametsim::connected() const
{
    // m_fd is -1 from close_link() until the next attach.
    return m_fd >= 0;
}

// Ends the link at once (the application's side reads its end) but keeps the
// descriptor open: the simulator's thread or a test's write may still be using
// its number, which a close would hand to the next socket opened.
void vexametsim::close_link()
{
    // The exchange lets only one caller, the test or the simulator thread, shut the descriptor;
    // later calls find -1 and return.
    const int fd = m_fd.exchange(-1);
    if (fd < 0)
        return;
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> l(m_shut_lock);
    m_shut.push_back(fd);
}

// only while the simulator's thread is not running
void vexametsim::close_shut_links()
{
    std::lock_guard<std::mutex> l(m_shut_lock);
    for (int fd : m_shut)
        ::close(fd);
    m_shut.clear();
}

void vexametsim::write(const QByteArray& bytes)
{
    // The descriptor is read once, so a concurrent close_link() at worst makes send() fail on a
    // shut socket.
    const int fd = m_fd;
    if (fd < 0)
        return;
    qint64 done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. Partial sends continue with the
        // rest, EINTR is retried, and any other failure drops the remaining bytes silently.
        const ssize_t r = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return;
        done += r;
    }
}

// one byte, -1 on time-out, -2 when the link is gone or the simulator stops
int vexametsim::read_byte(int ms)
{
    // Bytes read beyond the one returned are buffered in m_in and served from there first.
    if (!m_in.isEmpty()) {
        const int c = static_cast<unsigned char>(m_in.at(0));
        m_in.remove(0, 1);
        return c;
    }
    // The wait runs in 20 ms polls and checks m_stop and the link each time, so 1000 ms is 50
    // polls before -1.
    for (int waited = 0; waited < ms; waited += 20) {
        const int fd = m_fd;
        if (m_stop || fd < 0)
            return -2;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char chunk[4096];
        const ssize_t r = ::read(fd, chunk, sizeof chunk);
        // A read of 0 means the peer closed; both that and an error count as the link gone.
        if (r <= 0)
            return -2;
        m_in.append(chunk, int(r));
        const int c = static_cast<unsigned char>(m_in.at(0));
        m_in.remove(0, 1);
        return c;
    }
    return -1;
}

bool vexametsim::read_exact(QByteArray& out, int n, int ms)
{
    out.clear();
    while (out.size() < n) {
        const int c = read_byte(ms);
        if (c < 0)
            return false;
        out.append(char(c));
    }
    return true;
}

bool vexametsim::read_line(QByteArray& line)
{
    line.clear();
    for (;;) {
        // Time-outs are ignored, so a line waits until the link goes or the simulator stops. Only
        // '\n' ends a line, and any '\r' stays in it.
        const int c = read_byte(1000);
        if (c == -2)
            return false;
        if (c == -1)
            continue;
        if (c == '\n')
            return true;
        line.append(char(c));
    }
}

void vexametsim::run()
{
    QByteArray line;
    // Each line is handled to completion, file uploads included, before the next is read.
    while (!m_stop && read_line(line))
        handle(QString::fromLatin1(line));
}

// Sends an answer line (and the lines of a counted answer), applying the
// command's fault when one is set.
void vexametsim::answer(const QString& command, const QString& line, const QStringList& extra)
{
    // A times value of 0 marks no fault, which sends the answer unchanged.
    fault_entry f{no_answer, 0, QString()};
    {
        QMutexLocker l(&m_lock);
        auto it = m_faults.find(command);
        if (it != m_faults.end() && it->times != 0) {
            f = *it;
            // Negative counts never reach zero, so they apply to every answer.
            if (it->times > 0 && --it->times == 0)
                m_faults.erase(it);
        }
    }
    QByteArray bytes = (line + QStringLiteral("\r\n")).toLatin1();
    for (const QString& e : extra)
        bytes += (e + QStringLiteral("\r\n")).toLatin1();
    if (f.times == 0) {
        write(bytes);
        return;
    }
    switch (f.kind) {
    case no_answer:
        return;
    case result_code:
        // A bare reply, such as the session commands', becomes the code alone. A reply with a
        // value or with counted lines becomes the code and a ' 0' field.
        write((extra.isEmpty() && !line.contains(QLatin1Char(' ')) ? f.code : f.code + QStringLiteral(" 0"))
                  .toLatin1()
              + "\r\n");
        return;
    case split_answer:
        // The answer goes out in 5-byte writes 30 ms apart, so a 12-byte answer arrives in three
        // pieces over about 90 ms.
        for (int i = 0; i < bytes.size(); i += 5) {
            write(bytes.mid(i, 5));
            QThread::msleep(30);
        }
        return;
    case drop_before:
        close_link();
        return;
    case drop_inside:
        write(bytes.left(bytes.size() / 2));
        close_link();
        return;
    case missing_x:
        write("OK\r\n");
        return;
    case bad_count:
        write(ok.toLatin1() + " many\r\n");
        return;
    case nul_byte:
        // The NUL goes after the first space; with no space, indexOf gives -1 and the NUL goes at
        // the front.
        bytes.insert(bytes.indexOf(' ') + 1, '\0');
        write(bytes);
        return;
    }
}

void vexametsim::handle(const QString& line)
{
    {
        QMutexLocker l(&m_lock);
        // Every line is logged before dispatch, uploads and update commands included.
        m_log.append(line);
    }
    // The command is the first space-separated word, and arg is everything after it.
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString arg = line.section(QLatin1Char(' '), 1);
    if (command == QLatin1String("h2oymr")) {
        receive_file(arg);
        return;
    }
    if (handle_update(command))
        return;

    // m_lock stays held while the reply is built and is released before answer(), which takes the
    // non-recursive mutex again.
    QMutexLocker l(&m_lock);
    device& d = m_device;
    QString reply = ok;
    QStringList extra;
    // The reply becomes the ok code with the record count, and each record follows as its own ok
    // line, so three parameters give the count 3 and three lines.
    auto counted = [&](const QStringList& records) {
        reply = ok + QLatin1Char(' ') + QString::number(records.size());
        for (const QString& r : records)
            extra.append(ok + QLatin1Char(' ') + r);
    };

    if (command == QLatin1String("h2osarc")) {
        d.session = true;
    } else if (command == QLatin1String("h2osorc")) {
        d.session = false;
    } else if (command == QLatin1String("h2ogetbta")) {
        // m_busy_answers, set by the busy preset, refuses that many requests before the normal
        // answer.
        if (m_busy_answers > 0) {
            --m_busy_answers;
            reply = QStringLiteral("0x00005002");
        } else {
            reply = ok + QLatin1Char(' ') + d.bt_id + QLatin1Char(' ') + helpers::b64encode(d.name);
        }
    } else if (command == QLatin1String("h2ogbv")) {
        reply = ok + QLatin1Char(' ') + d.bootloader;
    } else if (command == QLatin1String("h2ogfv")) {
        reply = ok + QLatin1Char(' ') + d.firmware;
    } else if (command == QLatin1String("h2ogdv")) {
        reply = ok + QLatin1Char(' ') + d.database;
    } else if (command == QLatin1String("h2ogds")) {
        reply = ok + QLatin1Char(' ') + d.serial;
    } else if (command == QLatin1String("h2omem")) {
        reply = ok + QLatin1Char(' ') + QString::number(d.mem);
    } else if (command == QLatin1String("h2ogbs")) {
        reply = ok + QLatin1Char(' ') + QString::number(d.battery);
    } else if (command == QLatin1String("h2ogmu")) {
        reply = ok + QLatin1Char(' ') + QString::number(d.gmu);
    } else if (command == QLatin1String("h2ogpl")) {
        counted(d.parameters);
    } else if (command == QLatin1String("h2ogau")) {
        QStringList records;
        for (const account& a : d.accounts)
            records.append(account_line(a).mid(ok.size() + 1));
        counted(records);
    } else if (command == QLatin1String("h2ogmd")) {
        counted(d.measurements);
    } else if (command == QLatin1String("h2ost")) {
        d.clock = arg.toLongLong();
    } else if (command == QLatin1String("h2oau") || command == QLatin1String("h2ouu")) {
        // h2ouu carries the id as its first field. Missing trailing fields are padded with empty
        // ones up to six.
        QStringList f = arg.split(QLatin1Char(';'));
        int id = 0;
        if (command == QLatin1String("h2ouu"))
            id = f.takeFirst().toInt();
        while (f.size() < 6)
            f.append(QString());
        account a{id, helpers::b64decode(f[0]), helpers::b64decode(f[1]), helpers::b64decode(f[2]),
                  helpers::b64decode(f[3]), helpers::b64decode(f[4]), helpers::b64decode(f[5])};
        // Id 0 adds a new account with the highest existing id plus one: ids 1 and 2 give 3, and
        // no accounts give 1. Any other id replaces each account with that id, and an unknown id
        // changes nothing.
        if (id == 0) {
            for (const account& e : d.accounts)
                a.id = std::max(a.id, e.id);
            a.id += 1;
            d.accounts.append(a);
        } else {
            for (account& e : d.accounts)
                if (e.id == id)
                    e = a;
        }
    } else if (command == QLatin1String("h2odu")) {
        const int id = arg.toInt();
        // The loop runs backwards so removeAt() skips no entry; id 0 removes every account.
        for (int i = d.accounts.size() - 1; i >= 0; --i)
            if (id == 0 || d.accounts[i].id == id)
                d.accounts.removeAt(i);
    } else if (command == QLatin1String("h2odmd")) {
        const int id = arg.toInt();
        // Matching uses the second ';' field of the measurement line; id 0 removes all of them.
        for (int i = d.measurements.size() - 1; i >= 0; --i)
            if (id == 0 || d.measurements[i].section(QLatin1Char(';'), 1, 1).toInt() == id)
                d.measurements.removeAt(i);
    } else if (command == QLatin1String("h2osdn")) {
        d.name = helpers::b64decode(arg);
    } else if (command == QLatin1String("h2ores")) {
        d.accounts.clear();
        d.measurements.clear();
    } else if (command == QLatin1String("h2ospa")) {
        // The argument is three space-separated values: the parameter's first field to match, then
        // its new fourth and fifth fields. Any other shape changes nothing.
        const QStringList f = arg.split(QLatin1Char(' '));
        for (QString& p : d.parameters) {
            QStringList pf = p.split(QLatin1Char(';'));
            if (f.size() == 3 && pf.size() == 5 && pf[0] == f[0]) {
                pf[3] = f[1];
                pf[4] = f[2];
                p = pf.join(QLatin1Char(';'));
            }
        }
    } else if (command == QLatin1String("h2omea")) {
        QString payload = m_measure_payload;
        // a failing answer keeps the queued spectra for the next measurement
        const bool failing = m_faults.contains(command) && m_faults.value(command).times != 0;
        if (!m_spectra.isEmpty() && !failing) {
            QStringList values;
            // 17 significant digits make each double read back exactly.
            for (double v : m_spectra.takeFirst())
                values.append(QString::number(v, 'g', 17));
            payload = values.join(QLatin1Char(';'));
        }
        reply = ok + QLatin1Char(' ') + payload;
    } else if (command == QLatin1String("h2ogcd")) {
        reply = ok + QLatin1Char(' ') + m_colour_payload;
    } else if (command == QLatin1String("h2omm")) {
        d.mode = arg.toInt();
    } else if (command == QLatin1String("h2ocal") || command == QLatin1String("h2osaup")
               || command == QLatin1String("h2osoup") || command == QLatin1String("h2ofor")
               || command == QLatin1String("h2osab") || command == QLatin1String("h2osob")) {
        // accepted; the restarts of "h2osab" and "h2osob" are in handle_update
        // accepted
    } else {
        reply = refused;
    }
    l.unlock();
    answer(command, reply, extra);
}

bool vexametsim::take_ym_fault(ym_fault kind, int block)
{
    QMutexLocker l(&m_lock);
    for (int i = 0; i < m_ym_faults.size(); ++i) {
        ym_fault_entry& f = m_ym_faults[i];
        // For these three kinds the block number is ignored. A matching entry is removed once its
        // count reaches zero or below, so a count of 0 still fires once.
        if (f.kind == kind && (f.block == block || kind == ym_silent_eot || kind == ym_silent_result
                               || kind == ym_line_instead_of_c)) {
            if (--f.times <= 0)
                m_ym_faults.removeAt(i);
            return true;
        }
    }
    return false;
}

// The device's YModem receiver: "C", then block 0, the data blocks, EOT and
// the end block, each checked and acknowledged, then two bytes and a result text.
void vexametsim::receive_file(const QString& name)
{
    Q_UNUSED(name);
    // Instead of the "C" that starts the transfer, a not-ready text line is sent.
    if (take_ym_fault(ym_line_instead_of_c, 0)) {
        write("0x00005001 not ready\r\n");
        return;
    }
    write("C");
    received_file file;
    int expected = 0; // 0: block 0 pending; then the running data block count
    bool eot = false;
    for (;;) {
        const int start = read_byte(block_wait_ms);
        if (start < 0)
            return;
        // 0x04 is YModem's EOT. It only marks that the next 128-byte block is the end block.
        if (start == 0x04) {
            if (take_ym_fault(ym_silent_eot, 0))
                continue;
            write(QByteArray(1, ACK));
            eot = true;
            continue;
        }
        // 0x01 starts a 128-byte block and 0x02 a 1024-byte one; any other start byte gets a NAK.
        const int data_len = start == 0x02 ? 1024 : 128;
        if (start != 0x01 && start != 0x02) {
            write(QByteArray(1, NAK));
            continue;
        }
        QByteArray block;
        // The rest of the block is the block number, its complement, the data and a big-endian
        // CRC-16.
        if (!read_exact(block, 2 + data_len + 2, block_wait_ms))
            return;
        const unsigned char num = static_cast<unsigned char>(block[0]);
        const unsigned char cpl = static_cast<unsigned char>(block[1]);
        const QByteArray data = block.mid(2, data_len);
        const unsigned crc = (unsigned(static_cast<unsigned char>(block[2 + data_len])) << 8)
                             | static_cast<unsigned char>(block[3 + data_len]);
        const bool is_end = eot && start == 0x01;
        // The fault block index is -1 for the end block, 0 for the header and the running count
        // for data blocks.
        const int block_index = is_end ? -1 : (expected == 0 ? 0 : expected);
        bool good = num == 255 - cpl && calc_crc16(data.constData(), unsigned(data_len)) == crc;
        if (take_ym_fault(ym_corrupt_block, block_index))
            good = false;
        if (!good) {
            write(QByteArray(1, NAK));
            continue;
        }
        if (is_end) {
            // The end block must be number 0 and all zeros.
            if (num != 0 || data != QByteArray(128, '\0')) {
                write(QByteArray(1, NAK));
                continue;
            }
            if (take_ym_fault(ym_wrong_answer, -1)) {
                write("X");
                continue;
            }
            // The file is stored only here, after the end block, and two NUL bytes precede the
            // result line.
            write(QByteArray("C") + ACK);
            {
                QMutexLocker l(&m_lock);
                m_files.append(file);
            }
            if (!take_ym_fault(ym_silent_result, 0))
                write(QByteArray("\0\0", 2) + "0x00005000 file stored\r\n");
            return;
        }
        if (expected == 0) {
            if (start != 0x01 || num != 0) {
                write(QByteArray(1, NAK));
                continue;
            }
            if (take_ym_fault(ym_wrong_answer, 0)) {
                write("X");
                continue;
            }
            // The header holds the name up to the first NUL and the declared size as decimal text
            // up to the next NUL.
            const int zero = data.indexOf('\0');
            file.name = QString::fromUtf8(data.left(zero));
            file.declared_size = data.mid(zero + 1, data.indexOf('\0', zero + 1) - zero - 1).toLongLong();
            write(QByteArray(1, ACK) + "C");
            expected = 1;
        } else {
            // Block numbers wrap at 256. The 256th data block is numbered 0, and a repeat of the
            // 255th is recognised by number 255.
            const unsigned char want = static_cast<unsigned char>(expected & 0xFF);
            if (num == static_cast<unsigned char>(want - 1)) {
                // a repeat of the block already stored: its ACK was lost
                write(QByteArray(1, ACK));
                continue;
            }
            // Every data block after the header must be a 1024-byte block.
            if (start != 0x02 || num != want) {
                write(QByteArray(1, NAK));
                continue;
            }
            if (take_ym_fault(ym_wrong_answer, expected)) {
                write("X");
                continue;
            }
            file.bytes.append(data);
            // Padding in the last block is cut to the declared size, so 1500 declared with two
            // blocks gives 1500 bytes.
            if (file.bytes.size() > file.declared_size)
                file.bytes.truncate(int(file.declared_size));
            write(QByteArray(1, ACK));
            // ym_drop shuts the link right after that block's ACK.
            if (take_ym_fault(ym_drop, expected)) {
                close_link();
                return;
            }
            ++expected;
        }
    }
}

// --- firmware and database update --------------------------------------------

void vexametsim::set_restart_delay(int ms)
{
    QMutexLocker l(&m_lock);
    m_restart_delay = ms;
}

void vexametsim::set_never_returns_after(const QString& command)
{
    QMutexLocker l(&m_lock);
    m_never_returns_after = command;
}

void vexametsim::set_image_version(const QByteArray& image, const QString& version)
{
    QMutexLocker l(&m_lock);
    m_image_versions.insert(image, version);
}

bool vexametsim::in_bootloader() const
{
    QMutexLocker l(&m_lock);
    return m_bootloader;
}

// The commands whose answer depends on firmware or bootloader; true when the
// command was answered (or, for a restart, left unanswered) here. A fault set
// for the command takes precedence: the device then refuses and stays.
bool vexametsim::handle_update(const QString& command)
{
    QMutexLocker l(&m_lock);
    if (m_faults.contains(command))
        return false;
    if (command == QLatin1String("h2ogetbta") && m_bootloader) {
        l.unlock();
        answer(command, QStringLiteral("0x00002101"));
        return true;
    }
    // Entering the bootloader leaves the command unanswered, while leaving it answers ok before
    // restarting.
    if (command == QLatin1String("h2osab") && !m_bootloader) {
        l.unlock();
        restart(true, command);
        return true;
    }
    if (command == QLatin1String("h2osob") && m_bootloader) {
        l.unlock();
        answer(command, ok);
        restart(false, command);
        return true;
    }
    return false;
}

// Drops the link and comes up again in the bootloader or in the firmware; the
// firmware reports the version given for the image the bootloader received.
void vexametsim::restart(bool into_bootloader, const QString& cause)
{
    {
        QMutexLocker l(&m_lock);
        m_bootloader = into_bootloader;
        // The device stays off when this command is the one set by set_never_returns_after().
        // restart_wait() then returns -1, and no later channel attaches.
        m_off = cause == m_never_returns_after;
        m_back_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(pacing::scaled(m_restart_delay));
        m_device.session = false;
        if (!into_bootloader) {
            // The search runs from the newest file back, so the last stored firmware.bin decides.
            // Its version is taken only when its bytes were registered with set_image_version().
            for (int i = m_files.size() - 1; i >= 0; --i) {
                if (m_files[i].name != QLatin1String("firmware.bin"))
                    continue;
                const auto version = m_image_versions.constFind(m_files[i].bytes);
                if (version != m_image_versions.constEnd())
                    m_device.firmware = *version;
                break;
            }
        }
    }
    // The new state is set before the link drops, so the application's side sees the link end only
    // after the new mode holds.
    close_link();
}

int vexametsim::restart_wait() const
{
    QMutexLocker l(&m_lock);
    if (m_off)
        return -1;
    // This is the number of milliseconds until m_back_at, clamped to 0 once that time has passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_back_at - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}
