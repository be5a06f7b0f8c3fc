#pragma once

#include "common/logcategories.h"
#include "legacy/dbconnections.h"
#include "legacy/repository_parent.h"
#include "model/model_exception.h"

#include <QDebug>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <atomic>
#include <memory>
#include <typeinfo>
#include <vector>

namespace legacy {

// What one statement did: whether it ran, its own last-insert id and the number
// of rows it changed.
struct statement_outcome
{
    bool ok = false;
    QVariant insert_id;
    int rows_affected = 0;
    int rows_read = 0; // result rows of a select
};

// Logs the refusal of a write to a read-only table and of the unsupported key lookup.
void log_not_supported();

// The text a value is stored as: QVariant::toString's text.
QString bind_text(const QVariant& v);

// The table access of one entity type T, derived from T's statics (TABLE_NAME,
// DATABASE_GROUP, ID, FIELDS, NUM_FIELDS, READ_ONLY) and its get/set by column
// name. Statement texts come only from those statics; every value is bound.
template <class T>
class repository : public repository_parent
{
public:
    using pointer = std::shared_ptr<T>;
    using list = std::vector<pointer>;

    repository() { initialize(); }

    void emit_changed() override { emit changed(); }

    void initialize()
    {
        qCDebug(lc_legacy) << "REPOSITORY  <" << typeid(T).name() << ">  INITIALIZED";
        m_transaction_open = false;
        if (!T::READ_ONLY && !s_initialized.exchange(true))
            create_table();
    }

    // Runs the table creation (IF NOT EXISTS) on the calling thread's connection.
    bool create_table()
    {
        statement_outcome out;
        sql_execute(query_create_table(), {}, &out);
        return out.ok;
    }

    pointer find(unsigned int id) { return find_one_by(T::ID, QString::number(id)); }

    pointer find_one_by(const QString& column, const QString& value)
    {
        QMap<QString, QString> filter;
        filter.insert(column, value);
        return find_one_by(filter);
    }

    pointer find_one_by(const QMap<QString, QString>& filter)
    {
        const list rows = find_by_db(filter, sort_argument(QString(), ASC), QStringLiteral("1"), QString());
        if (rows.empty())
            throw model_exception<me_not_found>();
        return rows.front();
    }

    list find_all() { return find_by_db({}, DEFAULT_SORT(), QString(), QString()); }

    list find_by(const QString& column, const QString& value)
    {
        QMap<QString, QString> filter;
        filter.insert(column, value);
        return find_by_db(filter, DEFAULT_SORT(), QString(), QString());
    }

    list find_by(const QMap<QString, QString>& filter, const sort_argument& sort, const QString& count,
                 const QString& offset)
    {
        return find_by_db(filter, sort, count, offset);
    }

    // count: at most that many rows; offset (only with a count): rows skipped first.
    // Both must be non-negative integers. Filter keys and the sort column must be
    // columns of T; anything else is refused before a statement is built.
    list find_by_db(const QMap<QString, QString>& filter, const sort_argument& sort, const QString& count,
                    const QString& offset)
    {
        QString where;
        QVariantList values;
        if (!where_clause(filter, where, values))
            return {};

        QString order;
        if (!sort.first.isEmpty()) {
            if (!is_column(sort.first)) {
                qCritical() << "[SQL] refused sort on unknown column" << sort.first << "of" << T::TABLE_NAME;
                return {};
            }
            order = QStringLiteral(" ORDER BY ") + sort.first + (sort.second == DESC ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
        }

        QString limit;
        if (!count.isEmpty()) {
            bool count_ok = false, offset_ok = true;
            const qlonglong n = count.toLongLong(&count_ok);
            qlonglong skip = 0;
            if (!offset.isEmpty())
                skip = offset.toLongLong(&offset_ok);
            if (!count_ok || !offset_ok || n < 0 || skip < 0) {
                qCritical() << "[SQL] refused row count" << count << "or offset" << offset << "on" << T::TABLE_NAME;
                return {};
            }
            limit = QStringLiteral("LIMIT ?");
            values << n;
            if (!offset.isEmpty()) {
                limit += QStringLiteral(" OFFSET ?");
                values << skip;
            }
        }
        return sql_execute(query_select(where, order, limit), values);
    }

    // Whether a row matches the filter, as find_one_by would find one, without
    // reading the row into a record; false as well when the statement failed.
    bool exists_by(const QMap<QString, QString>& filter)
    {
        QString where;
        QVariantList values;
        if (!where_clause(filter, where, values))
            return false;
        statement_outcome out;
        sql_execute(QStringLiteral("SELECT 1 FROM ") + T::TABLE_NAME + QLatin1Char(' ') + where
                            + QStringLiteral(" LIMIT 1;"),
                    values, &out, false);
        return out.rows_read > 0;
    }

    // Sorted by to_string(), compared case-insensitively by character codes.
    list find_all_sorted_by_locale()
    {
        list rows = find_all();
        std::vector<std::pair<QString, pointer>> keyed;
        keyed.reserve(rows.size());
        for (auto& r : rows)
            keyed.emplace_back(r->to_string(), std::move(r));
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            rows[i] = std::move(keyed[i].second);
        return rows;
    }

    pointer find_or_create_key(const QString&, const QString&)
    {
        log_not_supported();
        return {};
    }

    // Inserts the record as a new row; an id of 0 lets SQLite choose it. On
    // success the record's id and origin_id both take the new row's id, so a
    // later update of the same object finds its row.
    bool persist(T* record)
    {
        if (T::READ_ONLY) {
            log_not_supported();
            return false;
        }
        QVariantList values;
        values.reserve(int(T::NUM_FIELDS));
        bool new_id = false;
        for (const column_entry& f : T::FIELDS) {
            const QVariant v = record->get(f.name);
            if (f.name == T::ID && v.toUInt() == 0) {
                new_id = true;
                continue;
            }
            values << bindable(v);
        }
        statement_outcome out;
        sql_execute(insert_statement(new_id), values, &out);
        if (!out.ok)
            return false;
        record->set(T::ID, out.insert_id);
        record->set(QStringLiteral("origin_id"), out.insert_id);
        return true;
    }
    bool persist(const pointer& record) { return persist(record.get()); }

    // Writes every column, id included, to the row read under origin_id.
    bool update(T* record)
    {
        if (T::READ_ONLY) {
            log_not_supported();
            return false;
        }
        QStringList assignments;
        QVariantList values;
        for (const column_entry& f : T::FIELDS) {
            assignments << f.name + QStringLiteral(" = ?");
            values << bindable(record->get(f.name));
        }
        values << bindable(record->get(QStringLiteral("origin_id")));
        return run_write(query_update(assignments.join(QStringLiteral(", ")), QStringLiteral("id = ?")), values,
                         "update");
    }
    bool update(const pointer& record) { return update(record.get()); }

    bool remove(T* record)
    {
        if (T::READ_ONLY) {
            log_not_supported();
            return false;
        }
        return run_write(query_delete(QStringLiteral("id = ?")), {bindable(record->get(T::ID))}, "remove");
    }
    bool remove(const pointer& record) { return remove(record.get()); }

    bool clear()
    {
        if (T::READ_ONLY) {
            log_not_supported();
            return false;
        }
        statement_outcome out;
        sql_execute(query_delete(QStringLiteral("1")), {}, &out);
        return out.ok;
    }

    void begin_transaction()
    {
        if (m_transaction_open) {
            qWarning() << "[SQLite REPOSITORY   <" << typeid(T).name() << ">   ] TRANSACTION ALREADY OPEN";
            return;
        }
        QSqlDatabase db = dbconnections::database(T::DATABASE_GROUP);
        m_transaction_open = db.transaction();
        if (!m_transaction_open)
            qWarning() << "[SQLite REPOSITORY   <" << typeid(T).name() << ">   ] TRANSACTION OPEN FAILED WITH ERROR "
                       << db.lastError().text();
    }

    void commit_transaction() { end_transaction(true); }
    void rollback_transaction() { end_transaction(false); }

    // Runs one statement on the calling thread's connection of T's database.
    // Inside a batch of the calling thread (dbconnections::keep_statements) the
    // statement is prepared once and reused.
    // With records false the result rows are only counted (outcome->rows_read).
    list sql_execute(const QString& statement, const QVariantList& values, statement_outcome* outcome = nullptr,
                     bool records = true)
    {
        if (QSqlQuery* kept = dbconnections::kept_statement(T::DATABASE_GROUP, statement)) {
            list rows = run(*kept, values, outcome, records);
            kept->finish(); // resets the statement: a kept query holds no lock
            return rows;
        }
        QSqlQuery q(dbconnections::database(T::DATABASE_GROUP));
        q.setForwardOnly(true);
        if (!q.prepare(statement)) {
            qCritical().noquote() << QStringLiteral("SQL-Query failed: ") + q.lastError().text();
            return {};
        }
        return run(q, values, outcome, records);
    }

    pointer load_object_from_result(const QSqlQuery& q)
    {
        return load_object(q, column_positions(q.record()));
    }

    QString query_select(const QString& where, const QString& order, const QString& limit) const
    {
        return QStringLiteral("SELECT ") + field_names() + QStringLiteral(" FROM ") + T::TABLE_NAME + QLatin1Char(' ')
            + where + QLatin1Char(' ') + order + QLatin1Char(' ') + limit + QLatin1Char(';');
    }

    QString query_insert(const QString& values) const
    {
        return QStringLiteral("INSERT INTO ") + T::TABLE_NAME + QStringLiteral(" (") + field_names()
            + QStringLiteral(") VALUES (") + values + QStringLiteral(");");
    }

    QString query_update(const QString& set, const QString& where) const
    {
        return QStringLiteral("UPDATE ") + T::TABLE_NAME + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ")
            + where + QLatin1Char(';');
    }

    QString query_delete(const QString& where) const
    {
        return QStringLiteral("DELETE FROM ") + T::TABLE_NAME + QStringLiteral(" WHERE ") + where + QLatin1Char(';');
    }

    QString query_create_table() const
    {
        QStringList definitions;
        for (const column_entry& f : T::FIELDS) {
            definitions << f.name + QLatin1Char(' ') + f.type + (f.nullable ? QString() : QStringLiteral(" NOT NULL"))
                    + QLatin1Char(' ') + f.constraint;
        }
        return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + T::TABLE_NAME + QStringLiteral(" (")
            + definitions.join(QStringLiteral(", ")) + QStringLiteral(");");
    }

    // The last-insert id of the last statement of any repository of T.
    static QVariant insert_id()
    {
        QMutexLocker lock(&s_insert_id_lock);
        return s_insert_id;
    }
    // Whether the table of T was created (or its creation tried) in this process.
    static bool initialized() { return s_initialized; }

    bool transaction_open() const { return m_transaction_open; }

private:
    // Binds values to the prepared query q and runs it.
    list run(QSqlQuery& q, const QVariantList& values, statement_outcome* outcome, bool records)
    {
        list rows;
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qCritical().noquote() << QStringLiteral("SQL-Query failed: ") + q.lastError().text();
            return rows;
        }
        const QVariant id = q.lastInsertId();
        {
            QMutexLocker lock(&s_insert_id_lock);
            s_insert_id = id;
        }
        if (outcome) {
            outcome->ok = true;
            outcome->insert_id = id;
            outcome->rows_affected = q.numRowsAffected();
        }
        if (!q.isSelect())
            return rows;
        if (!records) {
            int read = 0;
            while (q.next())
                ++read;
            if (outcome)
                outcome->rows_read = read;
            return rows;
        }
        const std::vector<int> positions = column_positions(q.record());
        while (q.next())
            rows.push_back(load_object(q, positions));
        if (outcome)
            outcome->rows_read = int(rows.size());
        return rows;
    }

    // The WHERE clause of a filter (empty for none) and its bound values;
    // false, logged, for a key that is no column of T.
    static bool where_clause(const QMap<QString, QString>& filter, QString& where, QVariantList& values)
    {
        QStringList conditions;
        for (auto it = filter.constBegin(); it != filter.constEnd(); ++it) {
            if (!is_column(it.key())) {
                qCritical() << "[SQL] refused filter on unknown column" << it.key() << "of" << T::TABLE_NAME;
                return false;
            }
            conditions << it.key() + QStringLiteral(" = ?");
            values << bindable(it.value());
        }
        where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
        return true;
    }

    // The result position of each column of T, then of the id for origin_id
    // (-1 for a column the result lacks).
    static std::vector<int> column_positions(const QSqlRecord& columns)
    {
        std::vector<int> positions;
        positions.reserve(T::NUM_FIELDS + 1);
        for (const column_entry& f : T::FIELDS) {
            // the repository's own selects list the columns in table order
            const int next = int(positions.size());
            positions.push_back(next < columns.count() && columns.fieldName(next) == f.name ? next
                                                                                            : columns.indexOf(f.name));
        }
        positions.push_back(columns.indexOf(T::ID));
        return positions;
    }

    static pointer load_object(const QSqlQuery& q, const std::vector<int>& positions)
    {
        auto record = std::make_shared<T>();
        for (unsigned i = 0; i < T::NUM_FIELDS; ++i)
            record->set(T::FIELDS[i].name, q.value(positions[i]));
        record->set(QStringLiteral("origin_id"), q.value(positions[T::NUM_FIELDS]));
        return record;
    }

    static bool is_column(const QString& name)
    {
        return std::any_of(std::begin(T::FIELDS), std::end(T::FIELDS),
                           [&](const column_entry& f) { return f.name == name; });
    }

    static const QString& field_names()
    {
        static const QString joined = [] {
            QStringList names;
            for (const column_entry& f : T::FIELDS)
                names << f.name;
            return names.join(QStringLiteral(", "));
        }();
        return joined;
    }

    // The insert of every column; with new_id the id is NULL, so that SQLite
    // chooses it. Both texts are made once, as every persist needs one.
    const QString& insert_statement(bool new_id) const
    {
        static const QString texts[2] = {insert_text(*this, false), insert_text(*this, true)};
        return texts[new_id ? 1 : 0];
    }

    static QString insert_text(const repository& r, bool new_id)
    {
        QStringList entries;
        for (const column_entry& f : T::FIELDS)
            entries << (new_id && f.name == T::ID ? QStringLiteral("NULL") : QStringLiteral("?"));
        return r.query_insert(entries.join(QStringLiteral(", ")));
    }

    // The text form of a value; an empty text stays the empty text (Qt binds a
    // null QString as NULL, which NOT NULL text columns refuse).
    static QVariant bindable(const QVariant& v)
    {
        QString s = bind_text(v);
        if (s.isNull())
            s = QLatin1String("");
        return s;
    }

    bool run_write(const QString& statement, const QVariantList& values, const char* what)
    {
        statement_outcome out;
        sql_execute(statement, values, &out);
        if (out.ok && out.rows_affected == 0)
            qWarning() << "[SQL]" << what << "of" << T::TABLE_NAME << "changed no row";
        return out.ok;
    }

    void end_transaction(bool commit)
    {
        if (!m_transaction_open) {
            qWarning() << "[SQLite REPOSITORY   <" << typeid(T).name() << ">   ] NO TRANSACTION OPEN";
            return;
        }
        QSqlDatabase db = dbconnections::database(T::DATABASE_GROUP);
        const bool ok = commit ? db.commit() : db.rollback();
        m_transaction_open = false;
        if (!ok) {
            if (commit)
                qWarning() << "[SQLite REPOSITORY   <" << typeid(T).name()
                           << ">   ] TRANSACTION COMMIT FAILED WITH ERROR " << db.lastError().text();
            else
                qWarning() << "[SQLite REPOSITORY   <" << typeid(T).name()
                           << ">   ] TRANSACTION ROLLBACK FAILED WITH ERROR " << db.lastError().text();
        }
    }

    bool m_transaction_open = false;

    static inline std::atomic<bool> s_initialized{false};
    static inline QMutex s_insert_id_lock;
    static inline QVariant s_insert_id;
};

} // namespace legacy
