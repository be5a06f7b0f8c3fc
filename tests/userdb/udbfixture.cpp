/*
 * Builds complete account, measurement, product, option and cloud-share records for the user
 * database tests. It also turns a compact token notation into containers of them and back, and
 * counts the rows of a table in a file. fill() calls account(), measurement() and wtp() with their
 * default extras, so records built from notation differ only in id, revision and, for
 * measurements, the owning account. describe() reads those same columns back, so a container can
 * be compared as one string.
 */
#include "udbfixture.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace udbfix {

namespace {

// Sets the columns every revisioned record shares. revision_time grows with id and revision, so
// account 3 revision 2 gets 1700000302, and pairs whose revisions are below 100 never share a
// time.
void revision_columns(mdl_base* r, const QString& idcol, int id, int revision)
{
    r->set(idcol, id);
    r->set(QStringLiteral("revision_id"), revision);
    r->set(QStringLiteral("revision_time"), qint64(1700000000) + id * 100 + revision);
    r->set(QStringLiteral("revision_comment"), QStringLiteral("test"));
    r->set(QStringLiteral("delete_state"), 0);
    r->set(QStringLiteral("sync_state"), 1);
}

} // namespace

d_account* account(int id, int revision, const QString& surname)
{
    auto* a = new d_account;
    revision_columns(a, QStringLiteral("account_id"), id, revision);
    // Every column still null after the revision columns is first given an empty string, so no
    // null column is left; the named columns below then overwrite their placeholders.
    for (const QString& k : a->keys()) {
        if (a->get(k).isNull())
            a->set(k, QString());
    }
    a->set(QStringLiteral("surname"), surname);
    a->set(QStringLiteral("forename"), QStringLiteral("Anna"));
    a->set(QStringLiteral("volume"), 48.5);
    return a;
}

d_measurement* measurement(int id, int revision, int account_id, double value)
{
    auto* m = new d_measurement;
    revision_columns(m, QStringLiteral("measurement_id"), id, revision);
    m->set(QStringLiteral("account_id"), account_id);
    // The timestamp follows the id, so measurements built with different ids are taken at
    // different times.
    m->set(QStringLiteral("timestamp"), qint64(1700000000) + id);
    m->set(QStringLiteral("device_type"), 0);
    m->set(QStringLiteral("device_serial"), QStringLiteral("manual"));
    m->set(QStringLiteral("scenario_id"), 12);
    m->set(QStringLiteral("parameter_id"), 3);
    m->set(QStringLiteral("value"), value);
    m->set(QStringLiteral("idealrange_low"), 7.0);
    m->set(QStringLiteral("idealrange_high"), 7.4);
    m->set(QStringLiteral("operator_name"), QStringLiteral("Ben"));
    m->set(QStringLiteral("comment_text"), QString());
    return m;
}

d_wtp* wtp(int id, int revision)
{
    auto* w = new d_wtp;
    revision_columns(w, QStringLiteral("wtp_id"), id, revision);
    w->set(QStringLiteral("unit_id"), 2);
    w->set(QStringLiteral("group_id"), 5);
    w->set(QStringLiteral("product_name"), QStringLiteral("pH minus"));
    w->set(QStringLiteral("product_type"), 0);
    w->set(QStringLiteral("product_effect"), 1);
    w->set(QStringLiteral("product_change"), 0.1);
    w->set(QStringLiteral("product_amount"), 100.0);
    w->set(QStringLiteral("product_change_amount"), 10.0);
    w->set(QStringLiteral("product_change_unit"), 1);
    return w;
}

d_option* option(const QString& key, const QVariant& value)
{
    auto* o = new d_option;
    o->set(QStringLiteral("key"), key);
    o->set(QStringLiteral("value"), value);
    return o;
}

d_cloudshare* cloudshare(const QString& username, int sharetype)
{
    auto* s = new d_cloudshare;
    s->set(QStringLiteral("username"), username);
    s->set(QStringLiteral("sharetype"), sharetype);
    s->set(QStringLiteral("access_level"), 1);
    return s;
}

void fill(udbcontainer* c, const QString& notation)
{
    // A token is a kind letter and an id that may be negative, then either a range end after a
    // dash or a revision after a slash, then an optional owning account after @; "M1-3@2" appends
    // measurements 1, 2 and 3, each revision 1 and owned by account 2.
    static const QRegularExpression token(
        QStringLiteral("^([AMW])(-?\\d+)(?:-(\\d+)|/(\\d+))(?:@(-?\\d+))?$"));
    for (const QString& t : notation.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = token.match(t);
        Q_ASSERT_X(m.hasMatch(), "udbfix::fill", qPrintable(t));
        const int first = m.captured(2).toInt();
        const bool range = !m.captured(3).isEmpty();
        const int last = range ? m.captured(3).toInt() : first;
        const int revision = range ? 1 : m.captured(4).toInt();
        // The owner defaults to account 1 and is used only for measurements; an @ on an account or
        // product token is parsed but ignored.
        const int owner = m.captured(5).isEmpty() ? 1 : m.captured(5).toInt();
        for (int id = first; id <= last; ++id) {
            switch (t.at(0).toLatin1()) {
            case 'A': c->mdl_accounts.append(account(id, revision)); break;
            case 'M': c->mdl_measurements.append(measurement(id, revision, owner)); break;
            // The expression admits only A, M or W as the first letter, so whatever reaches this
            // case is a product.
            default: c->mdl_wtps.append(wtp(id, revision)); break;
            }
        }
    }
}

// Each record becomes its own token, so a range given to fill() comes back expanded: "A1-2" reads
// back as "A1/1 A2/1".
QString describe(const udbcontainer* c)
{
    QStringList out;
    const QString rev = QStringLiteral("revision_id");
    for (d_account* a : c->mdl_accounts)
        out << QStringLiteral("A%1/%2").arg(a->get_int(QStringLiteral("account_id"))).arg(a->get_int(rev));
    for (d_measurement* m : c->mdl_measurements)
        out << QStringLiteral("M%1/%2@%3")
                   .arg(m->get_int(QStringLiteral("measurement_id")))
                   .arg(m->get_int(rev))
                   .arg(m->get_int(QStringLiteral("account_id")));
    for (d_wtp* w : c->mdl_wtps)
        out << QStringLiteral("W%1/%2").arg(w->get_int(QStringLiteral("wtp_id"))).arg(w->get_int(rev));
    return out.join(QLatin1Char(' '));
}

// Opens the file under a fixed connection name and returns -1 when the file cannot be opened or
// the query yields no row.
int count_rows(const QString& path, const QString& table)
{
    const QString name = QStringLiteral("udbfix_count");
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // the table name comes from the test's own constants
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next())
                rows = q.value(0).toInt();
        }
    }
    // The inner block has destroyed the QSqlDatabase and QSqlQuery by now, as Qt warns and keeps
    // the connection in use if removeDatabase() runs while a handle to it still exists.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace udbfix
