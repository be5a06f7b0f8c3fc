/*
 * Keeps an in-memory model of the legacy cloud's users, accounts, measurements and shares, and
 * answers the pipe-separated request lines that legacycloudserver passes on. handle decodes a line
 * by its leading type number and records its count, order and fields. A scripted drop or fault may
 * then replace the answer; otherwise respond applies the request to the connection's session.
 * Login or registration sets a session's user and target, and type 21 switches the target to an
 * owner who shares with that user. Each change bumps a timestamp that type 15 reports. Public
 * methods take m_lock because the server thread and the test thread both use the state.
 */
#include "legacycloudstate.h"

#include <QCryptographicHash>
#include <QMutexLocker>

namespace {

QString b64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString unb64(const QByteArray& bytes)
{
    return QString::fromUtf8(QByteArray::fromBase64(bytes));
}

// Which request fields travel in Base64, as the client renders them.
bool base64_field(int type, int k)
{
    // k is the field's position after the type number, and unlisted types are treated as all
    // Base64. Example: for type 5 the first 16 fields, the account data, are Base64, while the
    // 17th, the account id, is plain.
    switch (type) {
    case 0:
    case 1:
    case 4:
    case 21:
        return true;
    case 5:
    case 6:
        return k < 16;
    case 8:
    case 9:
    case 10:
        return k == 2 || k == 9 || k == 10;
    case 26:
        return k == 0;
    default:
        return true;
    }
}

QByteArray user_line(const legacycloudstate::row& r)
{
    // An account row goes out as its id followed by each field in Base64, each after a '|', with
    // no trailing '|' before the newline.
    QByteArray out = QByteArray::number(r.id);
    for (const QString& f : r.fields)
        out += '|' + f.toUtf8().toBase64();
    return out + '\n';
}

QByteArray measurement_line(const legacycloudstate::row& r)
{
    QByteArray out = QByteArray::number(r.id);
    for (int k = 0; k < r.fields.size(); ++k) {
        const QByteArray f = r.fields.at(k).toUtf8();
        // row positions 3, 10 and 11 are Base64 (list positions 2, 9, 10)
        out += '|' + (k == 2 || k >= 9 ? f.toBase64() : f);
    }
    return out + '\n';
}

int index_of(const QList<legacycloudstate::row>& rows, quint32 id)
{
    // A linear search by id; -1 when no row has it.
    for (int k = 0; k < rows.size(); ++k)
        if (rows.at(k).id == id)
            return k;
    return -1;
}

} // namespace

QString legacycloudstate::digest(const QString& password)
{
    // Hex SHA-256 of the UTF-8 password. Login compares the stored value with the second request
    // field exactly as sent, and registration stores that field unchanged.
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void legacycloudstate::add_user(const QString& name, const QString& password)
{
    QMutexLocker lock(&m_lock);
    // Creates the user when absent; for an existing user only the digest is replaced and the data
    // kept.
    m_users[name].digest = digest(password);
}

quint32 legacycloudstate::add_account(const QString& owner, const QStringList& fields, quint32 id)
{
    QMutexLocker lock(&m_lock);
    // An id of 0 takes the next automatic number; a given id leaves the counter as it is.
    row r{id ? id : m_next_account++, fields};
    m_users[owner].accounts << r;
    touch();
    return r.id;
}

quint32 legacycloudstate::add_measurement(const QString& owner, quint32 account_id, const QStringList& fields11,
                                          quint32 id)
{
    QMutexLocker lock(&m_lock);
    row r{id ? id : m_next_measurement++, fields11};
    // Field 0 is overwritten with account_id, so the list needs at least one entry.
    r.fields[0] = QString::number(account_id);
    m_users[owner].measurements << r;
    touch();
    return r.id;
}

void legacycloudstate::set_share(const QString& owner, const QString& grantee, int level)
{
    QMutexLocker lock(&m_lock);
    // Shares are keyed by (owner, grantee) and replace an earlier level; type 21 refuses a level
    // of 0 or below.
    m_shares[qMakePair(owner, grantee)] = level;
    touch();
}

QStringList legacycloudstate::account_fields(const QString& forename, const QString& surname)
{
    // Sixteen account fields, the number that types 4 and 5 keep, with the surname first.
    return {surname, forename, QStringLiteral("Main Street 1"), QStringLiteral("8000"), QStringLiteral("Town"),
            QStringLiteral("C-1"), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
            QStringLiteral("50"), QString(), QStringLiteral("0/0")};
}

QStringList legacycloudstate::measurement_fields(quint32 account_id, double value)
{
    // Eleven measurement fields, the number that types 8 and 9 keep; position 0 is the account id.
    return {QString::number(account_id), QStringLiteral("1700000000"), QStringLiteral("SN-1"), QStringLiteral("10"),
            QStringLiteral("7"), QString::number(value), QStringLiteral("0.3"), QStringLiteral("1.5"),
            QStringLiteral("1700000100"), QStringLiteral("tester"), QStringLiteral("note")};
}

void legacycloudstate::preset()
{
    // After this, anna has accounts 41 and 42 and measurements 701 to 703. bert owns 51 and shares
    // it with anna at level 2, so anna can switch to bert with type 21. carl shares at level 0, so
    // a switch to carl answers "LF".
    add_user(QStringLiteral("anna"), QStringLiteral("secret"));
    add_user(QStringLiteral("bert"), QStringLiteral("pw-bert"));
    add_user(QStringLiteral("carl"), QStringLiteral("pw-carl"));
    const QString anna = QStringLiteral("anna");
    add_account(anna, account_fields(QStringLiteral("Hans"), QStringLiteral("Muster")), 41);
    add_account(anna, account_fields(QStringLiteral("Eva"), QStringLiteral("Beispiel")), 42);
    add_measurement(anna, 41, measurement_fields(41, 1.1), 701);
    add_measurement(anna, 41, measurement_fields(41, 1.2), 702);
    add_measurement(anna, 42, measurement_fields(42, 7.2), 703);
    add_account(QStringLiteral("bert"), account_fields(QStringLiteral("Bert"), QStringLiteral("Shared")), 51);
    add_measurement(QStringLiteral("bert"), 51, measurement_fields(51, 2.5), 801);
    set_share(QStringLiteral("bert"), anna, 2);
    set_share(QStringLiteral("carl"), anna, 0);
}

void legacycloudstate::fail(int type, const QByteArray& bytes, int times)
{
    QMutexLocker lock(&m_lock);
    // Each request of this type takes one queued entry as its answer instead of respond, but it is
    // still counted and recorded.
    for (int k = 0; k < times; ++k)
        m_faults[type] << bytes;
}

void legacycloudstate::drop_at(int type, int occurrence)
{
    QMutexLocker lock(&m_lock);
    // Counts requests of this type from now on: the occurrence-th one closes the connection
    // unanswered, and the entry is then removed.
    m_drop_at[type] = occurrence;
}

void legacycloudstate::drop_after(int n)
{
    QMutexLocker lock(&m_lock);
    // Example: n = 2 answers two requests normally, then the third closes the connection
    // unanswered and the setting turns off (-1).
    m_drop_after = n;
}

void legacycloudstate::add_raw_user_row(const QByteArray& line)
{
    QMutexLocker lock(&m_lock);
    // Raw rows follow the real rows in every type 3 listing, whichever user is the target.
    m_raw_users << line;
}

void legacycloudstate::add_raw_measurement_row(const QByteArray& line)
{
    QMutexLocker lock(&m_lock);
    m_raw_measurements << line;
}

void legacycloudstate::set_register_answer(const QByteArray& bytes)
{
    QMutexLocker lock(&m_lock);
    m_register_answer = bytes;
}

int legacycloudstate::count(int type) const
{
    QMutexLocker lock(&m_lock);
    return m_counts.value(type);
}

QList<int> legacycloudstate::request_types() const
{
    QMutexLocker lock(&m_lock);
    return m_types;
}

QList<legacycloudstate::row> legacycloudstate::accounts(const QString& owner) const
{
    QMutexLocker lock(&m_lock);
    return m_users.value(owner).accounts;
}

QList<legacycloudstate::row> legacycloudstate::measurements(const QString& owner) const
{
    QMutexLocker lock(&m_lock);
    return m_users.value(owner).measurements;
}

quint32 legacycloudstate::timestamp() const
{
    QMutexLocker lock(&m_lock);
    return m_timestamp;
}

bool legacycloudstate::has_user(const QString& name) const
{
    QMutexLocker lock(&m_lock);
    return m_users.contains(name);
}

QStringList legacycloudstate::last_fields(int type) const
{
    QMutexLocker lock(&m_lock);
    return m_last_fields.value(type);
}

void legacycloudstate::connection_opened(const void* connection)
{
    QMutexLocker lock(&m_lock);
    // A fresh, logged-out session replaces any earlier one at this address; the pointer serves
    // only as a key.
    m_sessions[connection] = session();
}

void legacycloudstate::touch()
{
    // Callers already hold m_lock.
    ++m_timestamp;
}

legacycloudstate::answer legacycloudstate::handle(const void* connection, const QByteArray& line)
{
    QMutexLocker lock(&m_lock);
    // Example: "1|YQ==|Yg==|" splits into "1", the two fields and an empty rest, so fields holds
    // the two decoded values.
    const QList<QByteArray> parts = line.split('|');
    const int type = parts.value(0).toInt();
    QStringList fields;
    // every field ends with "|": the last split part is the empty rest
    for (int k = 1; k + 1 < parts.size(); ++k)
        fields << (base64_field(type, k - 1) ? unb64(parts.at(k)) : QString::fromUtf8(parts.at(k)));
    // Counting and recording happen before any drop or fault, so dropped requests still show up.
    ++m_counts[type];
    m_types << type;
    m_last_fields[type] = fields;

    // Checked before every other rule, so this drop wins over a fault queued for the same type.
    if (m_drop_after == 0) {
        m_drop_after = -1;
        return {QByteArray(), true};
    }
    if (m_drop_after > 0)
        --m_drop_after;
    auto drop = m_drop_at.find(type);
    // The counter is decremented only for requests of this type; 1 drops the very next one.
    if (drop != m_drop_at.end() && --drop.value() == 0) {
        m_drop_at.erase(drop);
        return {QByteArray(), true};
    }
    auto fault = m_faults.find(type);
    if (fault != m_faults.end() && !fault->isEmpty()) {
        const QByteArray bytes = fault->takeFirst();
        return {bytes, false};
    }
    // A connection never passed to connection_opened gets an empty session here, which fails every
    // type except 0 and 1.
    return {respond(m_sessions[connection], type, fields), false};
}

QByteArray legacycloudstate::share_field(const QString& user, bool by_me) const
{
    // Lists the shares this user granted (by_me) or received, each as the other party's name in
    // Base64, '_' and the level, joined by '#', in key order.
    QStringList entries;
    for (auto it = m_shares.constBegin(); it != m_shares.constEnd(); ++it) {
        const QString& owner = it.key().first;
        const QString& grantee = it.key().second;
        if (by_me && owner == user)
            entries << b64(grantee) + QLatin1Char('_') + QString::number(it.value());
        else if (!by_me && grantee == user)
            entries << b64(owner) + QLatin1Char('_') + QString::number(it.value());
    }
    return entries.join(QLatin1Char('#')).toUtf8();
}

QByteArray legacycloudstate::respond(session& s, int type, const QStringList& fields)
{
    static const QByteArray ok("OK\n");
    static const QByteArray failed("OF\n");
    // Types 0 and 1 work without a login; every other type needs s.user and reads or changes the
    // target's data, which is the user's own until type 21 switches it.
    if (type == 0) {
        // A scripted register answer replaces registration entirely: no user is created and the
        // session stays logged out.
        if (!m_register_answer.isEmpty())
            return m_register_answer;
        if (m_users.contains(fields.value(0)))
            return "UAE|\n";
        m_users[fields.value(0)].digest = fields.value(1);
        s.user = s.target = fields.value(0);
        return ok;
    }
    if (type == 1) {
        const auto it = m_users.constFind(fields.value(0));
        if (it == m_users.constEnd() || it->digest != fields.value(1))
            return "LF\n";
        s.user = s.target = fields.value(0);
        return ok;
    }
    // Not logged in on this connection.
    if (s.user.isEmpty())
        return failed;
    // Creates an empty entry when the target has no data yet.
    data& d = m_users[s.target];
    switch (type) {
    case 3: {
        QByteArray out;
        for (const row& r : d.accounts)
            out += user_line(r);
        for (const QByteArray& raw : m_raw_users)
            out += raw + '\n';
        // The listing of the target's accounts, then the raw rows, ends with the plain "OK" line.
        return out + ok;
    }
    case 28: {
        QByteArray out;
        for (const row& r : d.measurements)
            out += measurement_line(r);
        for (const QByteArray& raw : m_raw_measurements)
            out += raw + '\n';
        return out + ok;
    }
    case 4: {
        // The id always comes from the counter, and only the first 16 fields are kept.
        row r{m_next_account++, fields.mid(0, 16)};
        d.accounts << r;
        touch();
        return "OK|" + QByteArray::number(r.id) + "|0\n";
    }
    case 5:
    case 6: {
        // The account id comes after the 16 account fields.
        const int k = index_of(d.accounts, fields.value(16).toUInt());
        if (k < 0)
            return failed;
        if (type == 5) {
            d.accounts[k].fields = fields.mid(0, 16);
        } else {
            // Deleting an account also removes each measurement whose field 0 is its id.
            const QString id = QString::number(d.accounts.at(k).id);
            d.accounts.removeAt(k);
            for (int m = d.measurements.size() - 1; m >= 0; --m)
                if (d.measurements.at(m).fields.value(0) == id)
                    d.measurements.removeAt(m);
        }
        touch();
        return ok;
    }
    case 8: {
        // A measurement is stored only when its account exists in the target's data.
        if (index_of(d.accounts, fields.value(0).toUInt()) < 0)
            return failed;
        row r{m_next_measurement++, fields.mid(0, 11)};
        d.measurements << r;
        touch();
        return "OK|" + QByteArray::number(r.id) + "|0\n";
    }
    case 9:
    case 10: {
        // The measurement id comes after the 11 measurement fields.
        const int k = index_of(d.measurements, fields.value(11).toUInt());
        if (k < 0)
            return failed;
        if (type == 9)
            d.measurements[k].fields = fields.mid(0, 11);
        else
            d.measurements.removeAt(k);
        touch();
        return ok;
    }
    case 15:
        return "OK|" + QByteArray::number(m_timestamp) + '\n';
    case 21: {
        // Looks up the level by (requested owner, logged-in user); a missing share gives -1 and is
        // refused.
        const int level = m_shares.value(qMakePair(fields.value(0), s.user), -1);
        if (level <= 0)
            return "LF\n";
        // Only the target changes; s.user stays, so later share requests still concern the
        // logged-in user.
        s.target = fields.value(0);
        return ok;
    }
    case 25:
        return "OK|" + share_field(s.user, true) + '|' + share_field(s.user, false) + '\n';
    case 26: {
        if (!m_users.contains(fields.value(0)))
            return failed;
        // Grants a share from the logged-in user to an existing user at the given level, replacing
        // any earlier one.
        m_shares[qMakePair(s.user, fields.value(0))] = fields.value(1).toInt();
        touch();
        return ok;
    }
    default:
        // Every type not handled above answers "OF".
        return failed;
    }
}
