#pragma once

#include "vxscriptedpairing.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class vxfdchannel;

// A simulated Vexamet at the far end of a socketpair, on its own thread. It
// speaks the line protocol byte for byte, keeps a device state that its
// commands change, logs every line it receives and can be told to fail.
class vexametsim
{
public:
    enum preset { standard, empty, busy, bootloader, old_firmware };
    enum fault {
        no_answer,       // say nothing
        result_code,     // answer with the given code (a counted answer with 0 lines)
        split_answer,    // answer in delayed pieces
        drop_before,     // close the link instead of answering
        drop_inside,     // send half the answer, then close the link
        missing_x,       // answer "OK"
        bad_count,       // a counted answer whose count is no number
        nul_byte,        // a zero byte in the middle of the answer line
    };
    enum connect_mode { connect_now, connect_late, connect_never };

    // YModem receiver faults
    enum ym_fault {
        ym_line_instead_of_c, // answer the start command with a line
        ym_wrong_answer,      // block n (0 first, -1 the end block) answered with a wrong byte
        ym_corrupt_block,     // block n arrives with a broken CRC (refused)
        ym_silent_eot,        // no answer to EOT
        ym_silent_result,     // no result text after the end block
        ym_drop,              // close the link after block n
    };

    struct account
    {
        int id;
        QString surname, forename, street, zipcode, city, customerid;
    };
    struct received_file
    {
        QString name;
        qint64 declared_size = 0;
        QByteArray bytes;
    };
    struct device
    {
        QString name, bt_id, serial, bootloader, firmware, database;
        int battery = 0, mem = 0, gmu = 0, mode = 1;
        qint64 clock = 0;
        // parameter lines without result code: id;second;third;low;high
        QStringList parameters;
        QList<account> accounts;
        // measurement lines without result code
        QStringList measurements;
        bool session = false;
    };

    explicit vexametsim(preset p = standard);
    ~vexametsim();
    vexametsim(const vexametsim&) = delete;
    vexametsim& operator=(const vexametsim&) = delete;

    // makes new links connect to this simulator; undone by the destructor
    void install();

    device state() const;
    void set_state(const device& d);
    void set_connect_mode(connect_mode mode, int delay_ms = 300);
    // the next `times` answers to command fail this way (-1: every answer)
    void set_fault(const QString& command, fault f, int times = 1, const QString& code = QString());
    void clear_faults();
    void set_ym_fault(ym_fault f, int block = 0, int times = 1);

    // every line received, in order, without its line feed
    QStringList received() const;
    QStringList commands() const; // the command words of received()
    void clear_log();
    QList<received_file> files() const;

    // payloads answered to "h2omea" (numbers joined by ";") and "h2ogcd" (by blanks)
    void set_measure_payload(const QString& payload);
    void set_colour_payload(const QString& payload);

    // measuring: each "h2omea" answers the next queued spectra (seven values
    // each) before it falls back to the measure payload
    void queue_spectra(const QList<QList<double>>& spectra);
    int queued_spectra() const;

    // writes bytes to the link as they stand / closes the simulator's end
    void send_raw(const QByteArray& bytes);
    void drop();
    bool connected() const;

    vxpairingscript pairing;

    static QString account_line(const account& a);

    // --- firmware and database update -------------------------------------
    // "h2osab" restarts the device into its bootloader without an answer;
    // "h2osob" is answered, then the device restarts into its firmware. Each
    // restart drops the link; new links connect once the restart is over.
    void set_restart_delay(int ms); // paced; 1000 by default
    // the restart caused by this command never ends: no link connects again
    void set_never_returns_after(const QString& command);
    // the firmware version reported after the bootloader received this image
    void set_image_version(const QByteArray& image, const QString& version);
    bool in_bootloader() const;

private:
    struct fault_entry
    {
        fault kind;
        int times;
        QString code;
    };
    struct ym_fault_entry
    {
        ym_fault kind;
        int block;
        int times;
    };

    void open_channel(vxfdchannel* channel);
    void run();
    bool read_line(QByteArray& line);
    int read_byte(int ms);
    bool read_exact(QByteArray& out, int n, int ms);
    void write(const QByteArray& bytes);
    void answer(const QString& command, const QString& line, const QStringList& extra = QStringList());
    void handle(const QString& line);
    void receive_file(const QString& name);
    bool take_ym_fault(ym_fault kind, int block);
    bool handle_update(const QString& command);
    void restart(bool into_bootloader, const QString& cause);
    // -1: no link may connect; otherwise the ms until one may
    int restart_wait() const;
    void close_link();
    void close_shut_links();

    mutable QMutex m_lock;
    device m_device;
    int m_busy_answers = 0;
    QMap<QString, fault_entry> m_faults;
    QList<ym_fault_entry> m_ym_faults;
    connect_mode m_connect = connect_now;
    int m_connect_delay = 300;
    QStringList m_log;
    QList<received_file> m_files;
    QString m_measure_payload;
    QString m_colour_payload;
    QList<QList<double>> m_spectra;

    bool m_bootloader = false;
    int m_restart_delay = 1000;
    QString m_never_returns_after;
    bool m_off = false; // a restart that never ends
    std::chrono::steady_clock::time_point m_back_at;
    QMap<QByteArray, QString> m_image_versions;

    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // links shut down but not yet closed: the descriptor numbers are given back
    // only once the simulator's thread has ended (close_shut_links)
    std::mutex m_shut_lock;
    std::vector<int> m_shut;
    QByteArray m_in;
};
