#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Named SQLite connections of the legacy stack, one per thread. The thread that
// registers a name (the worker) owns the connection of that name; any other
// thread that runs a statement on the name gets a connection of its own to the
// same file on first use, kept until the thread ends or the name is closed.
// Qt's SQL connections must not be shared between threads, and a connection
// per thread lets reads on the caller's thread run beside the worker's writes.
namespace legacy::dbconnections {

// Registers a QSQLITE connection under name on the calling thread and opens the
// file at path. Returns whether it opened; a failed open leaves nothing
// registered, so a later attempt tries again.
bool add(const QString& name, const QString& path);
// Whether a connection of that name is registered.
bool contains(const QString& name);
// Whether the calling thread registered the name.
bool owned_here(const QString& name);
// The file registered under name, empty when none.
QString path(const QString& name);
// Closes the calling thread's connection of that name and removes the name.
// Other threads drop their connection to it at their next use or their end.
void remove(const QString& name);
// The calling thread's open connection of that name. A name registered only
// with Qt (not through add) is handed out as Qt holds it.
QSqlDatabase database(const QString& name);

// Statement reuse for batches: between keep_statements and release_statements
// on one thread, kept_statement hands that thread the same prepared query for
// the same text on the named connection, so a loop of inserts or look-ups
// parses each statement once. The caller resets the query after each use
// (QSqlQuery::finish), so no kept query holds a lock. Batches nest; the last
// release_statements, or closing the connection (remove), drops the queries.
void keep_statements(const QString& name);
void release_statements(const QString& name);

// keep_statements for the lifetime of the object.
class statement_batch
{
public:
    explicit statement_batch(const QString& name)
        : m_name(name)
    {
        keep_statements(m_name);
    }
    ~statement_batch() { release_statements(m_name); }
    statement_batch(const statement_batch&) = delete;
    statement_batch& operator=(const statement_batch&) = delete;

private:
    QString m_name;
};

// The kept query for statement, prepared on first use; nullptr when the calling
// thread keeps no statements of that name or the statement does not prepare.
QSqlQuery* kept_statement(const QString& name, const QString& statement);

} // namespace legacy::dbconnections
