#pragma once

#include "cloud/netpayload.h"
#include "support/cloudtestserver.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <tuple>

// The loopback cloud service with state: it keeps user accounts (e-mail and
// credential digest) and every pushed record revision with the cloud timestamp
// at which it arrived. Each push advances the timestamp; a get-data request is
// answered with the current timestamp and, when that is newer than the
// request's, every record stored after the request's timestamp.
class cloudsyncserver : public cloudtestserver
{
    Q_OBJECT

public:
    explicit cloudsyncserver(QObject* parent = nullptr);

    // starts, and makes this server the cloud host of cloudsettings (host,
    // port, pinned certificate, time-out); false with error() on failure
    bool start_as_cloud(int timeout_ms);

    void add_user(const QString& email, const QString& digest);
    bool has_user(const QString& email) const { return m_users.contains(email); }
    qint64 cloud_time() const { return m_time; }

    // a change made by another installation; stored at a new cloud timestamp
    void put(const QString& email, const mdl_base& record);
    // every record revision stored for the user
    netpayload data_of(const QString& email) const;
    int record_count(const QString& email) const;

    // the next request of that type gets this answer type (timestamp 0, no payload)
    void refuse_next(int request_type, int response_type);
    // the next request of that type gets exactly this answer line
    void answer_next(int request_type, const QByteArray& line);

    // called with each request's type before it is answered (the answer waits for it)
    void set_before_answer(std::function<void(int request_type)> hook) { m_before_answer = std::move(hook); }

    int requests_of(int request_type) const { return m_counts.value(request_type); }
    // the last request of that type as the client sent it
    QJsonObject last_request(int request_type) const { return m_last.value(request_type); }

protected:
    QByteArray answer_for(const QByteArray& request_line) override;

private:
    struct stored
    {
        QJsonObject record;
        qint64 time;
    };
    // (table, id, revision) of a record revision
    using record_key = std::tuple<QString, int, int>;
    using user_data = std::map<record_key, stored>;

    void store(user_data& data, const QString& table, const QJsonObject& record);
    QByteArray answer(int response_type, qint64 timestamp, const QString& datab64 = QString()) const;
    QByteArray get_data(const user_data& data, qint64 since) const;
    // Base64 payload of every record stored after since
    QString payload_since(const user_data& data, qint64 since) const;
    QByteArray push_data(user_data& data, const QByteArray& datab64);

    qint64 m_time = 1700000000;
    QHash<QString, QString> m_users;
    QHash<QString, user_data> m_data;
    QHash<int, QByteArray> m_scripted;
    QHash<int, int> m_counts;
    QHash<int, QJsonObject> m_last;
    std::function<void(int)> m_before_answer;
};
