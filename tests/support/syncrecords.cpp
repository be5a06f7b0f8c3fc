/*
 * Builds complete user records for tests, turns a container's records into one comparable line of
 * text, and writes or reads a container through a udbsqlite file. Each record builder fills values
 * in three layers: a per-column default or an empty string, then the builder's own fields, then
 * the caller's values. A later layer overwrites an earlier one. summary() reads the accounts,
 * measurements and products lists of a container. write_file() and read_file() each open the file
 * for the length of one call.
 */
#include "syncrecords.h"

#include "userdb/udbsqlite.h"

#include <QStringList>

#include <algorithm>

namespace syncrecords {

namespace {

// the value every column of a table starts with; texts are empty
const QVariantMap& defaults()
{
    // Built once on first use and shared by every record made here; make() gives a column missing
    // from this map an empty string.
    static const QVariantMap values{
        {QStringLiteral("revision_time"), qint64(1700000000)},
        {QStringLiteral("delete_state"), 0},
        {QStringLiteral("volume"), 52.0},
        {QStringLiteral("timestamp"), qint64(1700000000)},
        {QStringLiteral("device_type"), 0},
        {QStringLiteral("scenario_id"), 4},
        {QStringLiteral("parameter_id"), 2},
        {QStringLiteral("value"), 1.5},
        {QStringLiteral("idealrange_low"), 1.0},
        {QStringLiteral("idealrange_high"), 3.0},
        {QStringLiteral("unit_id"), 1},
        {QStringLiteral("group_id"), 1},
        {QStringLiteral("product_type"), 1},
        {QStringLiteral("product_effect"), 0},
        {QStringLiteral("product_change"), 0.2},
        {QStringLiteral("product_amount"), 250.0},
        {QStringLiteral("product_change_amount"), 25.0},
        {QStringLiteral("product_change_unit"), 2},
    };
    return values;
}

template <class T>
T* make(const QString& idcol, int id, int revision, int sync_state, const QVariantMap& values)
{
    // The new record goes back to the caller, and nothing here deletes it.
    auto* r = new T;
    // Every column the type reports gets a value first, so no column is left unset before the
    // overrides below.
    for (const QString& key : r->keys())
        r->set(key, defaults().value(key, QStringLiteral("")));
    r->set(idcol, id);
    r->set(QStringLiteral("revision_id"), revision);
    r->set(QStringLiteral("sync_state"), sync_state);
    // Set after the defaults so it follows the revision: revision 3 gives 1700000003. A caller's
    // value in values can still replace it, because those are applied last.
    r->set(QStringLiteral("revision_time"), qint64(1700000000) + revision);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        r->set(it.key(), it.value());
    return r;
}

template <class T>
void describe(const QList<T*>& list, const QString& prefix, const QString& idcol, QStringList& out)
{
    for (T* r : list) {
        // Builds the id, revision and sync parts, for example "M7/2" for measurement 7 at revision
        // 2.
        QString s = QStringLiteral("%1%2/%3").arg(prefix).arg(r->get_int(idcol)).arg(r->get_int(QStringLiteral("revision_id")));
        // Only records that carry an account_id, other than accounts themselves, get the owner
        // suffix, for example "M7/2@1:0".
        if (r->has_key(QStringLiteral("account_id")) && idcol != QLatin1String("account_id"))
            s += QStringLiteral("@%1").arg(r->get_int(QStringLiteral("account_id")));
        out << s + QStringLiteral(":%1").arg(r->get_int(QStringLiteral("sync_state")));
    }
}

} // namespace

d_account* account(int id, int revision, int sync_state, const QVariantMap& values)
{
    // Builder defaults that depend on the id. For example, account 5 gets surname "Surname 5".
    // insert() lets the caller's values replace them.
    QVariantMap v{{QStringLiteral("surname"), QStringLiteral("Surname %1").arg(id)},
                  {QStringLiteral("city"), QStringLiteral("Basel")}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return make<d_account>(QStringLiteral("account_id"), id, revision, sync_state, v);
}

d_measurement* measurement(int id, int revision, int account_id, int sync_state, const QVariantMap& values)
{
    QVariantMap v{{QStringLiteral("account_id"), account_id},
                  {QStringLiteral("timestamp"), qint64(1700000000) + id}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return make<d_measurement>(QStringLiteral("measurement_id"), id, revision, sync_state, v);
}

d_wtp* wtp(int id, int revision, int sync_state, const QVariantMap& values)
{
    QVariantMap v{{QStringLiteral("product_name"), QStringLiteral("Product %1").arg(id)}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return make<d_wtp>(QStringLiteral("wtp_id"), id, revision, sync_state, v);
}

d_option* option(const QString& key, const QVariant& value)
{
    auto* o = new d_option;
    o->set(QStringLiteral("key"), key);
    o->set(QStringLiteral("value"), value);
    return o;
}

QString summary(const udbcontainer& c)
{
    QStringList out;
    describe(c.mdl_accounts, QStringLiteral("A"), QStringLiteral("account_id"), out);
    describe(c.mdl_measurements, QStringLiteral("M"), QStringLiteral("measurement_id"), out);
    describe(c.mdl_wtps, QStringLiteral("W"), QStringLiteral("wtp_id"), out);
    // Sorting makes the text independent of list order. It compares strings, so "A10/1:0" comes
    // before "A2/1:0".
    std::sort(out.begin(), out.end());
    return out.join(QLatin1Char(' '));
}

void write_file(const QString& path, udbcontainer* c)
{
    udbcontainer scratch;
    // The file object is bound to a throwaway container, so c is only handed to write_data() and
    // is not used as the file's own container.
    udbsqlite file(&scratch, path, true);
    file.write_data(c);
}

void read_file(const QString& path, udbcontainer* into)
{
    // The file object is bound to into, and load_data() fills that container.
    udbsqlite file(into, path, false);
    file.load_data();
}

} // namespace syncrecords
