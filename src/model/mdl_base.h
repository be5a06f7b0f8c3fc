#pragma once

#include "model/mdl_fields.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;
class QSqlRecord;

// A record: a table name plus a fixed, alphabetically ordered set of untyped
// columns. Concrete records only declare their table and columns; everything
// else (typed access, SQL texts, query rows, JSON, maps) lives here.
// Values always travel as bound parameters; identifiers in generated SQL come
// only from the records' own column tables and the callers' own constants.
class mdl_base
{
public:
    virtual ~mdl_base() = default;
    virtual QString get_table_name() const = 0;
    virtual mdl_fields* get_fields() = 0;

    static QString get_version();
    static QVariant null_value();

    // column access; an unknown key throws mdl_exception
    QVariant get(const QString& key) const;
    const QVariant& getC(const QString& key) const;
    void set(const QString& key, const QVariant& value);
    int get_int(const QString& key) const;
    qint64 get_int64(const QString& key) const;
    double get_double(const QString& key) const;
    QString get_string(const QString& key) const;
    QStringList keys() const;
    QStringList keys_except(const QStringList& except) const;
    bool has_key(const QString& key) const;

    void detach_data();
    bool is_equal_to(mdl_base* other, const QStringList& keys) const;
    bool is_equal_to_ex(mdl_base* other, const QStringList& except) const;

    // statement texts with positional placeholders
    QString sql_insert_str(bool add_id = false, const QStringList& except = {}) const;
    QString sql_insert_str_addf(bool add_id, const QStringList& except, const QStringList& add_fields,
                                const QString& table = QString()) const;
    QString sql_select_str(bool add_id = false, const QStringList& except = {},
                           const QString& order_by = QString(), bool asc = true,
                           const QMap<QString, QVariant>& where = {}, int limit = -1,
                           const QString& table = QString()) const;

    // filling from a query row
    void fromSQL(const QSqlQuery& qry);
    void fromSQL_partial(const QSqlQuery& qry);
    // Filling many rows of one query: sql_columns resolves the result column
    // of each field once (in field order, -1 where the result lacks it), and
    // fromSQL_columns then reads a row by position, a missing column as null.
    // It does no count check: the first row of a query goes through fromSQL.
    QVector<int> sql_columns(const QSqlRecord& rec) const;
    void fromSQL_columns(const QSqlQuery& qry, const QVector<int>& columns);
    QJsonObject serialize_from_qry(const QSqlQuery& qry) const;

    // JSON and maps
    void fromJsonObject(const QJsonObject& obj);
    void fromJson(const QJsonDocument& doc);
    void deserialize(const QByteArray* json);
    void fromVariantMap(const QMap<QString, QVariant>& map);
    QByteArray serialize(bool compact = true) const;
    QJsonObject serializeToJsonObject() const;
    QJsonDocument serializeToJsonDoc() const;
    void serializeToFile(const QString& path, bool compact = true) const;

protected:
    // Sets every listed column to the null value; used by the record constructors.
    void init_columns(const QStringList& columns);

private:
    const mdl_fields& fields() const { return *const_cast<mdl_base*>(this)->get_fields(); }
    QStringList column_list(bool add_id, const QStringList& except) const;
    void fill_from_query(const QSqlQuery& qry, const QSqlRecord& rec);
};

// A new copy of the record that shares no column storage with it.
template <class T> T* detached_copy(const T* source)
{
    auto* copy = new T(*source);
    copy->detach_data();
    return copy;
}

// A new copy of the record that shares its column storage until either side
// writes. The storage is copy-on-write with atomic counts, so the copy may
// cross to another thread: neither side ever sees the other's writes.
template <class T> T* shared_copy(const T* source)
{
    return new T(*source);
}

// The two members and two overrides that every concrete record declares.
#define MDL_RECORD(table)                                                    \
public:                                                                      \
    QString get_table_name() const override { return m_table_name; }         \
    mdl_fields* get_fields() override { return &m_fields; }                  \
                                                                             \
private:                                                                     \
    QString m_table_name = QStringLiteral(table);                            \
    mdl_fields m_fields;
