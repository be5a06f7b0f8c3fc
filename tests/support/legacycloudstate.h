#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// The stateful mode of the loopback legacy cloud server: users with their
// password digests, per user accounts and measurements under server ids,
// shares, a per-connection login and switch target, and a timestamp that
// moves on every change. It answers each request line as the server does, and
// takes per-request faults. Thread-safe: the server answers on its thread
// while the test arranges and inspects.
class legacycloudstate
{
public:
    struct row
    {
        quint32 id = 0;
        QStringList fields; // accounts: 16 entries; measurements: 11, account id first
    };
    struct answer
    {
        QByteArray bytes; // empty: no answer
        bool close = false;
    };

    static QString digest(const QString& password);

    // users and their data
    void add_user(const QString& name, const QString& password);
    quint32 add_account(const QString& owner, const QStringList& fields, quint32 id = 0);
    quint32 add_measurement(const QString& owner, quint32 account_id, const QStringList& fields11, quint32 id = 0);
    // level 0 is a revoked share
    void set_share(const QString& owner, const QString& grantee, int level);
    // "anna" (password "secret") with accounts 41 and 42 and measurements 701,
    // 702 (both of 41) and 703 (of 42); "bert" shares with anna at level 2 and
    // has account 51 with measurement 801; "carl" shares with anna at level 0.
    void preset();
    // a measurement field list of 11 entries for an account
    static QStringList measurement_fields(quint32 account_id, double value);
    static QStringList account_fields(const QString& forename, const QString& surname);

    // faults: the next `times` requests of type get these bytes
    void fail(int type, const QByteArray& bytes, int times = 1);
    // the occurrence-th next request of type (1: the very next) closes the
    // link unanswered
    void drop_at(int type, int occurrence = 1);
    // after n more requests of any type, the next one closes the link unanswered
    void drop_after(int n);
    // raw rows appended to the user rows or the measurement rows
    void add_raw_user_row(const QByteArray& line);
    void add_raw_measurement_row(const QByteArray& line);
    // the answer to a register request (default: a new user, "OK")
    void set_register_answer(const QByteArray& bytes);

    // inspection
    int count(int type) const;
    QList<int> request_types() const;
    QList<row> accounts(const QString& owner) const;
    QList<row> measurements(const QString& owner) const;
    quint32 timestamp() const;
    bool has_user(const QString& name) const;
    QStringList last_fields(int type) const;

    // the server's side
    void connection_opened(const void* connection);
    answer handle(const void* connection, const QByteArray& line);

private:
    struct data
    {
        QString digest;
        QList<row> accounts;
        QList<row> measurements;
    };
    struct session
    {
        QString user;
        QString target;
    };

    QByteArray respond(session& s, int type, const QStringList& fields);
    QByteArray share_field(const QString& user, bool by_me) const;
    void touch();

    mutable QMutex m_lock;
    QMap<QString, data> m_users;
    QMap<QPair<QString, QString>, int> m_shares; // (owner, grantee) -> level
    QHash<const void*, session> m_sessions;
    quint32 m_timestamp = 1000;
    quint32 m_next_account = 100;
    quint32 m_next_measurement = 900;
    QHash<int, QList<QByteArray>> m_faults;
    QHash<int, int> m_drop_at;
    int m_drop_after = -1;
    QList<QByteArray> m_raw_users;
    QList<QByteArray> m_raw_measurements;
    QByteArray m_register_answer;
    QHash<int, int> m_counts;
    QHash<int, QStringList> m_last_fields;
    QList<int> m_types;
};
