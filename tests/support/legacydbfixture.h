#pragma once

#include <QString>
#include <QVariantMap>

// Writes a file in the older generation's "userdata.sqlite" form. Columns keep
// the older types; NOT NULL is left out (except on ids) so that tests can write
// the NULLs that damaged or hand-edited files hold.
class legacydbfixture
{
public:
    enum table { t_accounts = 1, t_measurements = 2, t_user_chemicals = 4, t_options = 8, t_all = 15 };

    // creates the file at path with the given tables
    legacydbfixture(const QString& path, int tables = t_all);
    ~legacydbfixture();
    legacydbfixture(const legacydbfixture&) = delete;
    legacydbfixture& operator=(const legacydbfixture&) = delete;

    bool isValid() const { return m_valid; }
    // inserts one row (column names are the test's own), returns its id or -1
    qint64 insert(const QString& table, const QVariantMap& row);
    void add_option(const QString& key, const QVariant& value);
    // closes the file so that it is no longer touched
    void close();

    // complete rows with plain values, for tests to adjust
    static QVariantMap account_row(const QString& forename);
    static QVariantMap measurement_row(qint64 account_id, const QString& timestamp, const QString& serial);
    static QVariantMap chemical_row(const QString& name);

private:
    bool exec(const QString& sql);

    QString m_connection;
    bool m_valid = false;
};
