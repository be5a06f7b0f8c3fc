/*
 * Builds and reads the payload of the cloud protocol. append() and records() find a table's array
 * through key_of(). to_base64() encodes the whole object for upload, and from_base64() checks a
 * received text before wrapping it.
 */
#include "netpayload.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

// The key is the table name, except that "wtp" maps to "wtps".
QString netpayload::key_of(const QString& table)
{
    if (table == QLatin1String("accounts") || table == QLatin1String("measurements"))
        return table;
    if (table == QLatin1String("wtp"))
        return QStringLiteral("wtps");
    throw mdl_exception(QStringLiteral("netpayload: no array for table ") + table);
}

void netpayload::append(const mdl_base& record)
{
    const QString key = key_of(record.get_table_name());
    // take the array out so that appending does not copy it each time
    QJsonArray array = m_root.take(key).toArray();
    array.append(record.serializeToJsonObject());
    m_root.insert(key, array);
}

QString netpayload::to_base64() const
{
    // Compact JSON keeps the text short before Base64 enlarges it by a third.
    return QString::fromLatin1(QJsonDocument(m_root).toJson(QJsonDocument::Compact).toBase64());
}

netpayload netpayload::from_base64(const QByteArray& datab64)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromBase64(datab64), &err);
    if (err.error != QJsonParseError::NoError) {
        qCritical() << "JSON parser error:" << err.errorString();
        throw mdl_exception(QStringLiteral("JSON parser error: ") + err.errorString());
    }
    // an array at the top level counts as an empty object
    if (doc.object().isEmpty()) {
        qCritical() << "JSON parser error, JOBJ empty!";
        throw mdl_exception("JSON parser error, JOBJ empty!");
    }
    netpayload p;
    p.m_root = doc.object();
    return p;
}

QJsonArray netpayload::array_of(const QString& table) const
{
    const QJsonValue v = m_root.value(key_of(table));
    // A missing key reads as an empty array: a payload without "measurements" holds no
    // measurements.
    if (v.isUndefined())
        return {};
    // Present but not an array, such as a number, is a malformed payload.
    if (!v.isArray())
        throw mdl_exception(QStringLiteral("netpayload: \"") + key_of(table) + "\" is not an array");
    return v.toArray();
}
