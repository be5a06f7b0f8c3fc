#pragma once

#include "model/mdl_base.h"
#include "model/mdl_exception.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The user records carried in "datab64": Base64 of a compact JSON object whose
// arrays "accounts", "measurements" and "wtps" hold one JSON object per record
// revision, every column present.
class netpayload
{
public:
    // Appends the record to the array of its table (accounts, measurements or
    // wtp); a record of any other table throws mdl_exception.
    void append(const mdl_base& record);

    // Base64 of the compact JSON; an upload always carries all three arrays.
    QString to_base64() const;

    // Decodes a received payload. Text that is not JSON, and a top level that is
    // not a non-empty object, throw mdl_exception.
    static netpayload from_base64(const QByteArray& datab64);

    // New records of type T built from their array (a missing array is empty); the
    // caller owns them. An element without exactly T's columns, or an array key
    // holding something else than an array, throws mdl_exception and builds nothing.
    template <typename T>
    QList<T*> records() const
    {
        QList<T*> out;
        try {
            const QJsonArray array = array_of(T().get_table_name());
            for (const QJsonValue& v : array) {
                out.append(new T());
                out.last()->fromJsonObject(v.toObject());
            }
        } catch (...) {
            qDeleteAll(out);
            throw;
        }
        return out;
    }

private:
    static QString key_of(const QString& table);
    QJsonArray array_of(const QString& table) const;

    QJsonObject m_root{{QStringLiteral("accounts"), QJsonArray()},
                       {QStringLiteral("measurements"), QJsonArray()},
                       {QStringLiteral("wtps"), QJsonArray()}};
};
