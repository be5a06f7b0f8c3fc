#pragma once

#include "cloud/netrequest.h"
#include "userdb/udbrenumbering.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class netclient;
class udbcontainer;

// The result of a cloud operation, first argument of every result signal.
enum opstatus {
    ops_success = 0,
    ops_network_error = 1,     // the transport reported no success
    ops_protocol_error = 2,    // unreadable or unexpected answer, push refused, failed rewrite
    ops_register_refused = 3,  // answer 69 to a registration
    ops_login_refused = 4,     // answer 68 to a log-in, get-data or push request
};

// Carries out one operation against the cloud service on the thread it lives
// on (the user-database worker): register, log in, or synchronise the caller's
// container in two phases (download and merge, then upload) and rewrite the
// database file from the merged data. Every operation ends with exactly one
// result signal, none after cancel(). The owner releases the client with
// deleteLater() after that signal.
class cloudclient : public QObject
{
    Q_OBJECT

public:
    enum opstate {
        st_new = 0,
        st_cancelled = 1,
        st_answered = 2,
        st_registering = 3,
        st_logging_in = 4,
        st_getting_data = 5,
        st_pushing_data = 6,
    };

    // the port must lie in 1..65533, else udb_exception kind 7 "port (%1) invalid"
    cloudclient(QString host, int port);
    ~cloudclient() override;

    int state() const { return m_state; }

    // the database file that a synchronisation rewrites
    void set_database_path(const QString& path) { m_database_path = path; }

    // What an earlier synchronisation uploaded but could not write to the file:
    // the local records it names are taken as the server's copies, so that
    // nothing is uploaded twice.
    void set_unwritten_upload(const udbrenumbering& uploaded) { m_unwritten = uploaded; }
    // After a synchronisation: the ids its local records moved to (valid after
    // success), and whether its upload reached the server.
    const udbrenumbering& renumbering() const { return m_renumbering; }
    bool uploaded() const { return m_uploaded; }

    void register_account(QString email, QString password);
    void login_account(QString email, QString password);
    // Splits the caller's container into copies at once; the caller must leave
    // the container and the file unchanged until sync_finished.
    void sync_data(QString email, QString password, int suid, qint64 timestamp, udbcontainer* data);

    // the rewrite step: the merged data plus the caller's options and cloud
    // shares, with "var_cloud_timestamp" set to timestamp, replace the file;
    // false after it has reported the failure itself
    bool commit_data(qint64 timestamp);

public slots:
    void cancel();

signals:
    void sync_started();
    void register_account_finished(int opstatus, qlonglong timestamp);
    void login_account_finished(int opstatus, qlonglong timestamp);
    void sync_finished(int opstatus, qlonglong timestamp);

private slots:
    void nc_result_register(bool success, QAbstractSocket::SocketError error, QByteArray output);
    void nc_result_login(bool success, QAbstractSocket::SocketError error, QByteArray output);
    void nc_result_getdata(bool success, QAbstractSocket::SocketError error, QByteArray output);
    void nc_result_pushdata(bool success, QAbstractSocket::SocketError error, QByteArray output);

private:
    using result_slot = void (cloudclient::*)(bool, QAbstractSocket::SocketError, QByteArray);

    void send(requesttype type, qint64 timestamp, const QString& payload, result_slot slot,
              opstate state);
    // true when the answer is to be handled; releases the transport
    bool take_answer();
    // take_answer() for a synchronisation; a network failure ends it
    bool take_sync_answer(bool success, QAbstractSocket::SocketError error);
    void account_answer(bool success, QAbstractSocket::SocketError error, const QByteArray& output,
                        int refused_type, int refused_status,
                        void (cloudclient::*finished)(int, qlonglong));
    void merge_download(const QByteArray& datab64);
    void mark_new_records();
    // the local (id, revision) of every record handed in unsynced
    void remember_origins();
    // records the local record's move to the (id, revision) it carries now
    template <class T> void record_moves(int table, const QList<T*>& records, const QString& idcol);
    void push_data(qint64 timestamp);
    void emit_started();
    void finish_sync(int status, qint64 timestamp);

    int m_state = st_new;
    QString m_host;
    int m_port;
    QPointer<netclient> m_transport;
    qint64 m_timestamp = 0;
    udbcontainer* m_source = nullptr;
    std::unique_ptr<udbcontainer> m_synced;
    std::unique_ptr<udbcontainer> m_unsynced;
    bool m_sync_started = false;
    QString m_email;
    QString m_password;
    int m_suid = 0;
    QString m_database_path;
    udbrenumbering m_unwritten;
    udbrenumbering m_renumbering;
    QHash<const void*, udbrenumbering::revision_key> m_origins;
    bool m_uploaded = false;
};
