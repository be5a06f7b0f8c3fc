/*
 * Plays the cloud side of the sync protocol in memory for tests. For each e-mail it keeps a
 * password digest and records keyed by table, id and revision, each stamped with a logical clock,
 * m_time. answer_for() parses a JSON request line and records it. It then returns a scripted reply
 * or handles register, login, get or push by request type. Records come in through put() or a
 * client push and go out as base64 JSON, holding only what changed after the client's timestamp.
 */
#include "cloudsyncserver.h"

#include "cloud/cloudsettings.h"
#include "cloud/netrequest.h"
#include "cloud/netresponse.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString id_column(const QString& table)
{
    // Maps a table to the JSON field holding its record id; any other name, including wtp, uses
    // wtp_id.
    if (table == QLatin1String("accounts"))
        return QStringLiteral("account_id");
    if (table == QLatin1String("measurements"))
        return QStringLiteral("measurement_id");
    return QStringLiteral("wtp_id");
}

} // namespace

cloudsyncserver::cloudsyncserver(QObject* parent)
    : cloudtestserver(parent)
{
}

bool cloudsyncserver::start_as_cloud(int timeout_ms)
{
    if (!start())
        return false;
    // The global settings point at this server's loopback port and certificate only after start()
    // succeeds, so client code under test connects here.
    cloudsettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port();
    s.pinned_certificate = certificate_pem();
    s.timeout_ms = timeout_ms;
    cloudsettings::set_current(s);
    return true;
}

void cloudsyncserver::add_user(const QString& email, const QString& digest)
{
    m_users.insert(email, digest);
}

void cloudsyncserver::put(const QString& email, const mdl_base& record)
{
    // Each put advances the clock, so a get sent with the previous timestamp returns exactly this
    // record.
    ++m_time;
    store(m_data[email], record.get_table_name(), record.serializeToJsonObject());
}

void cloudsyncserver::store(user_data& data, const QString& table, const QJsonObject& record)
{
    const QString idcol = id_column(table);
    // The revision is part of the key. A new revision of record 5 is kept beside the old one,
    // while storing the same id and revision again replaces it and takes the current time.
    const record_key key{table, record.value(idcol).toInt(), record.value(QStringLiteral("revision_id")).toInt()};
    data[key] = stored{record, m_time};
}

netpayload cloudsyncserver::data_of(const QString& email) const
{
    // the wire form of everything stored, read back as a payload
    return netpayload::from_base64(payload_since(m_data.value(email), 0).toLatin1());
}

int cloudsyncserver::record_count(const QString& email) const
{
    // Counts stored keys, so each revision of a record counts separately.
    return int(m_data.value(email).size());
}

void cloudsyncserver::refuse_next(int request_type, int response_type)
{
    // Only one scripted reply is kept per request type: a second call replaces the first, and
    // answer_for() uses it up once.
    m_scripted.insert(request_type, answer(response_type, 0));
}

void cloudsyncserver::answer_next(int request_type, const QByteArray& line)
{
    m_scripted.insert(request_type, line);
}

QByteArray cloudsyncserver::answer(int response_type, qint64 timestamp, const QString& datab64) const
{
    return netresponse(responsetype(response_type), timestamp, datab64.isNull() ? QStringLiteral("") : datab64)
        .serialize(true);
}

QByteArray cloudsyncserver::answer_for(const QByteArray& request_line)
{
    const QJsonObject request = QJsonDocument::fromJson(request_line).object();
    const int type = request.value(QStringLiteral("request_type")).toInt();
    m_counts[type] += 1;
    m_last.insert(type, request);
    // The count, the last request and the hook are updated even for scripted replies, which skip
    // the credential check.
    if (m_before_answer)
        m_before_answer(type);
    if (m_scripted.contains(type))
        return m_scripted.take(type);

    const QString email = request.value(QStringLiteral("username")).toString();
    const QString digest = request.value(QStringLiteral("password")).toString();
    // Both the e-mail and its digest must match; an unknown e-mail and a wrong digest are refused
    // the same way.
    const bool known = m_users.contains(email) && m_users.value(email) == digest;
    switch (type) {
    case rq_register:
        // Registering an e-mail that is already known is refused, whatever digest is sent.
        if (m_users.contains(email))
            return answer(rs_register_refused, 0);
        m_users.insert(email, digest);
        return answer(rs_success, m_time);
    case rq_login:
        return known ? answer(rs_success, m_time) : answer(rs_login_refused, 0);
    case rq_getdata:
        if (!known)
            return answer(rs_login_refused, 0);
        return get_data(m_data.value(email), request.value(QStringLiteral("timestamp")).toVariant().toLongLong());
    case rq_pushdata:
        if (!known)
            return answer(rs_login_refused, 0);
        return push_data(m_data[email], request.value(QStringLiteral("datab64")).toString().toLatin1());
    default:
        return answer(0, 0);
    }
}

QByteArray cloudsyncserver::get_data(const user_data& data, qint64 since) const
{
    // For example, after two puts m_time is 2. A client sending 1 gets only the second record, and
    // one sending 2 gets success with no data.
    if (m_time <= since)
        return answer(rs_success, m_time);
    return answer(rs_success, m_time, payload_since(data, since));
}

QString cloudsyncserver::payload_since(const user_data& data, qint64 since) const
{
    // All three arrays are present even when empty. Only entries stamped after since are included,
    // and the wtps key carries records stored under table wtp.
    QJsonObject root{{QStringLiteral("accounts"), QJsonArray()},
                     {QStringLiteral("measurements"), QJsonArray()},
                     {QStringLiteral("wtps"), QJsonArray()}};
    QHash<QString, QJsonArray> arrays;
    for (const auto& entry : data) {
        if (entry.second.time > since)
            arrays[std::get<0>(entry.first)].append(entry.second.record);
    }
    root.insert(QStringLiteral("accounts"), arrays.value(QStringLiteral("accounts")));
    root.insert(QStringLiteral("measurements"), arrays.value(QStringLiteral("measurements")));
    root.insert(QStringLiteral("wtps"), arrays.value(QStringLiteral("wtp")));
    return QString::fromLatin1(QJsonDocument(root).toJson(QJsonDocument::Compact).toBase64());
}

QByteArray cloudsyncserver::push_data(user_data& data, const QByteArray& datab64)
{
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromBase64(datab64)).object();
    const QStringList keys{QStringLiteral("accounts"), QStringLiteral("measurements"), QStringLiteral("wtps")};
    // Anything that does not decode to an object with exactly three top-level fields is refused
    // without advancing the clock.
    if (root.isEmpty() || root.size() != keys.size())
        return answer(rs_push_refused, 0);
    // The clock ticks once per push, so all its records share one stamp, and a later get from the
    // returned timestamp skips them.
    ++m_time;
    for (const QString& key : keys) {
        const QString table = key == QLatin1String("wtps") ? QStringLiteral("wtp") : key;
        for (const QJsonValue& v : root.value(key).toArray())
            store(data, table, v.toObject());
    }
    return answer(rs_success, m_time);
}
