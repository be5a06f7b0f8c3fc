/*
 * Implements the behaviour shared by every record whose columns sit in an mdl_fields store. Reads
 * and writes go by column name and throw mdl_exception on an unknown one. The SQL builders turn
 * the column set into INSERT and SELECT texts with positional placeholders, and fromSQL and its
 * variants fill the store from a query row. The JSON and map routines convert the whole store in
 * either direction, checking field counts before writing. A nullptr-typed QVariant marks a null
 * column throughout, so it can be told apart from other empty values when serialized.
 */
#include "mdl_base.h"

#include "common/logcategories.h"
#include "mdl_exception.h"

#include <QDebug>
#include <QHash>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

// the message is built only when thrown: reads are hot, failures rare
template <class Message>
int index_or_throw(const mdl_fields& fields, const QString& key, Message message)
{
    const int i = fields.index_of(key);
    if (i < 0) {
        qCritical() << "trying to get unknown key:" << key;
        throw mdl_exception(message());
    }
    return i;
}

} // namespace

QString mdl_base::get_version()
{
    return QStringLiteral("1.0.2.0");
}

QVariant mdl_base::null_value()
{
    // A QVariant of nullptr type is the record's null marker; serializeToJsonObject writes exactly
    // this type as JSON null.
    return QVariant::fromValue(nullptr);
}

void mdl_base::init_columns(const QStringList& columns)
{
    // every fresh record of a kind shares one all-null storage until written
    static QMutex lock;
    // Keyed by the whole column list, so each distinct list is built once. The hash is never
    // deleted, and the mutex covers both the lookup and the insert.
    static auto* fresh = new QHash<QStringList, mdl_fields>;
    QMutexLocker locker(&lock);
    auto it = fresh->constFind(columns);
    if (it == fresh->constEnd())
        it = fresh->insert(columns, mdl_fields(columns, null_value()));
    *get_fields() = *it;
}

QVariant mdl_base::get(const QString& key) const
{
    const auto message = [&]() -> QString { return get_table_name() + ": GET unknown key " + key; };
    // get returns a copy of the value, while getC returns a reference into the store.
    return fields().at(index_or_throw(fields(), key, message));
}

const QVariant& mdl_base::getC(const QString& key) const
{
    const auto message = [&]() -> QString { return get_table_name() + "GET unknown key " + key; };
    return fields().at(index_or_throw(fields(), key, message));
}

void mdl_base::set(const QString& key, const QVariant& value)
{
    mdl_fields* f = get_fields();
    const int i = f->index_of(key);
    if (i < 0) {
        qCritical() << "trying to set unknown key:" << key;
        throw mdl_exception(get_table_name() + "SET unknown key " + key);
    }
    // The key is resolved to its position first, so an unknown key throws before anything is
    // written.
    f->ref(i) = value;
}

int mdl_base::get_int(const QString& key) const { return get(key).toInt(); }
qint64 mdl_base::get_int64(const QString& key) const { return get(key).toLongLong(); }
double mdl_base::get_double(const QString& key) const { return get(key).toDouble(); }
QString mdl_base::get_string(const QString& key) const { return get(key).toString(); }
QStringList mdl_base::keys() const { return fields().keys(); }
bool mdl_base::has_key(const QString& key) const { return fields().contains(key); }

QStringList mdl_base::keys_except(const QStringList& except) const
{
    QStringList out;
    for (auto it = fields().constBegin(); it != fields().constEnd(); ++it) {
        // The comparison ignores case, so excluding "ID" also drops a field named "id".
        if (!except.contains(it.key(), Qt::CaseInsensitive))
            out << it.key();
    }
    return out;
}

void mdl_base::detach_data()
{
    get_fields()->detach();
}

bool mdl_base::is_equal_to(mdl_base* other, const QStringList& keys) const
{
    // Both records are read with the same keys. A key missing on either side throws, and an empty
    // key list counts as equal.
    for (const QString& k : keys) {
        if (get(k) != other->get(k))
            return false;
    }
    return true;
}

bool mdl_base::is_equal_to_ex(mdl_base* other, const QStringList& except) const
{
    return is_equal_to(other, keys_except(except));
}

QStringList mdl_base::column_list(bool add_id, const QStringList& except) const
{
    QStringList cols;
    // id is added first, and only when it is not already a field, which keeps it from appearing
    // twice in the column list.
    if (add_id && !fields().contains(QStringLiteral("id")))
        cols << QStringLiteral("id");
    cols << keys_except(except);
    return cols;
}

QString mdl_base::sql_insert_str(bool add_id, const QStringList& except) const
{
    return sql_insert_str_addf(add_id, except, {}, QString());
}

QString mdl_base::sql_insert_str_addf(bool add_id, const QStringList& except,
                                      const QStringList& add_fields, const QString& table) const
{
    QStringList cols = column_list(add_id, except);
    cols << add_fields;
    // One placeholder follows per column: columns a and b with table t give "INSERT INTO t (a, b)
    // VALUES (?, ?)". chop removes the trailing ", ", and no columns at all leave "() VALUES ()".
    QString q = QStringLiteral("INSERT INTO ") + (table.isEmpty() ? get_table_name() : table)
        + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
    for (int i = 0; i < cols.size(); ++i)
        q += QStringLiteral("?, ");
    if (!cols.isEmpty())
        q.chop(2);
    q += QLatin1Char(')');
    qCDebug(lc_model).noquote() << "MDL crafted QRY: " + q;
    return q;
}

QString mdl_base::sql_select_str(bool add_id, const QStringList& except, const QString& order_by,
                                 bool asc, const QMap<QString, QVariant>& where, int limit,
                                 const QString& table) const
{
    QString q = QStringLiteral("SELECT ") + column_list(add_id, except).join(QStringLiteral(", "))
        + QStringLiteral(" FROM ") + (table.isEmpty() ? get_table_name() : table);
    if (!where.isEmpty()) {
        q += QStringLiteral(" WHERE ");
        for (auto it = where.constBegin(); it != where.constEnd(); ++it)
            q += it.key() + (it.value().isNull() ? QStringLiteral(" IS NULL AND ") : QStringLiteral(" = ? AND "));
        q.chop(5);
    }
    if (!order_by.isEmpty())
        q += QStringLiteral(" ORDER BY ") + order_by + (asc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    // A negative limit, the default -1, adds no LIMIT clause.
    if (limit >= 0)
        q += QStringLiteral(" LIMIT ") + QString::number(limit);
    qCDebug(lc_model).noquote() << "MDL crafted QRY: " + q;
    return q;
}

QVector<int> mdl_base::sql_columns(const QSqlRecord& rec) const
{
    QVector<int> columns;
    columns.reserve(fields().size());
    for (auto it = fields().constBegin(); it != fields().constEnd(); ++it)
        columns.append(rec.indexOf(it.key()));
    return columns;
}

void mdl_base::fromSQL_columns(const QSqlQuery& qry, const QVector<int>& columns)
{
    mdl_fields* f = get_fields();
    if (columns.size() != f->size())
        throw mdl_exception("mdl_base fromSQL_columns() column list does not match the fields");
    const QVariant null = null_value();
    // Detached once, before the loop; every position is then overwritten, and a column index below
    // zero gives the null marker.
    f->detach();
    for (int i = 0; i < columns.size(); ++i) {
        const int idx = columns.at(i);
        f->ref(i) = idx < 0 ? null : qry.value(idx);
    }
}

void mdl_base::fill_from_query(const QSqlQuery& qry, const QSqlRecord& rec)
{
    fromSQL_columns(qry, sql_columns(rec));
}

void mdl_base::fromSQL(const QSqlQuery& qry)
{
    // A query with no result object cannot be read at all, so this throws before touching the
    // record.
    if (!qry.result()) {
        qCritical() << "cannot parse SQL; qry is null";
        throw mdl_exception("mdl_base fromSQL() qry NULL");
    }
    const QSqlRecord rec = qry.record();
    // The counts must match exactly, but names are matched afterwards, so a field whose name the
    // row lacks is still filled with null.
    if (rec.count() != fields().size()) {
        QStringList names;
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        qCritical() << "mysql to qmap field count mismatch!";
        qCritical() << "QRY keys:" << names << rec.count();
        qCritical() << "MDL keys:" << keys() << fields().size();
        throw mdl_exception("mdl_base fromSQL() field count mismatch");
    }
    fill_from_query(qry, rec);
}

void mdl_base::fromSQL_partial(const QSqlQuery& qry)
{
    if (!qry.result()) {
        qCritical() << "cannot parse SQL; qry is null";
        throw mdl_exception("mdl_base fromSQL() qry NULL");
    }
    // No count check here: fields absent from the row become null, and extra result columns are
    // ignored.
    fill_from_query(qry, qry.record());
}

QJsonObject mdl_base::serialize_from_qry(const QSqlQuery& qry) const
{
    if (!qry.result()) {
        qCritical() << "cannot parse SQL; qry is null";
        throw mdl_exception("mdl_base serialize_from_qry() qry NULL");
    }
    const QSqlRecord rec = qry.record();
    if (rec.count() != fields().size()) {
        qCritical() << "mysql to qmap field count mismatch!" << keys() << rec.count();
        throw mdl_exception("mdl_base serialize_from_qry() field count mismatch");
    }
    QVariantMap map;
    for (auto it = fields().constBegin(); it != fields().constEnd(); ++it) {
        const int idx = rec.indexOf(it.key());
        // the driver gives a NULL field as a null text, which would become ""
        const QVariant value = idx < 0 ? QVariant() : qry.value(idx);
        map.insert(it.key(), value.isNull() ? null_value() : value);
    }
    return QJsonObject::fromVariantMap(map);
}

void mdl_base::fromJsonObject(const QJsonObject& obj)
{
    // The counts are checked before any write, but keys are checked one by one in set. An object
    // with the right count and one unknown key therefore throws after the earlier keys are already
    // written.
    if (obj.size() != fields().size())
        throw mdl_exception("JSON Parse Error: field count does not match");
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
        const QJsonValue v = it.value();
        set(it.key(), v.isNull() ? null_value() : v.toVariant());
    }
}

void mdl_base::fromJson(const QJsonDocument& doc)
{
    // An array document gives an empty object, which fails the count check unless the record has
    // no fields.
    fromJsonObject(doc.object());
}

void mdl_base::deserialize(const QByteArray* json)
{
    QJsonParseError err;
    // A null pointer is parsed as empty input.
    const QJsonDocument doc = QJsonDocument::fromJson(json ? *json : QByteArray(), &err);
    if (err.error != QJsonParseError::NoError) {
        qCritical() << "failed to de-serialize model object. json:" << (json ? json->size() : 0)
                    << "bytes; Jerror:" << err.errorString();
        throw mdl_exception("JSON Parse Error");
    }
    fromJson(doc);
}

void mdl_base::fromVariantMap(const QMap<QString, QVariant>& map)
{
    // As in fromJsonObject, the count is checked first, and an unknown key throws part-way
    // through.
    if (map.size() != fields().size()) {
        qCDebug(lc_model) << map.keys() << "vs" << keys();
        throw mdl_exception("QVariantMap Parse Error: field count does not match");
    }
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        set(it.key(), it.value());
}

QJsonObject mdl_base::serializeToJsonObject() const
{
    QJsonObject obj;
    for (auto it = fields().constBegin(); it != fields().constEnd(); ++it)
        obj.insert(it.key(), it.value().isNull() && it.value().userType() == QMetaType::Nullptr
                                 ? QJsonValue(QJsonValue::Null)
                                 : QJsonValue::fromVariant(it.value()));
    return obj;
}

QJsonDocument mdl_base::serializeToJsonDoc() const
{
    return QJsonDocument(serializeToJsonObject());
}

QByteArray mdl_base::serialize(bool compact) const
{
    return serializeToJsonDoc().toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
}

void mdl_base::serializeToFile(const QString& path, bool compact) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw mdl_exception(QStringLiteral("Failed to open() file: ") + path);
    file.write(serialize(compact));
    if (!file.flush() || !file.commit()) // a short write shows only in the flush
        throw mdl_exception(QStringLiteral("Failed to open() file: ") + path);
}
