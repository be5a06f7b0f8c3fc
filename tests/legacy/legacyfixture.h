#pragma once

#include <QString>
#include <QTemporaryDir>

// A running legacy service on temporary files: the facade and its worker
// thread, a chemistry file built from the test chemistry data, and an empty
// customer file (the worker creates its tables).
class legacyfixture
{
public:
    legacyfixture();
    ~legacyfixture();
    legacyfixture(const legacyfixture&) = delete;
    legacyfixture& operator=(const legacyfixture&) = delete;

    bool isValid() const { return m_valid; }
    QString chemistry_path() const { return m_dir.filePath(QStringLiteral("chemistry.sqlite")); }
    QString customer_path() const { return m_dir.filePath(QStringLiteral("customer.sqlite")); }
    QString dir() const { return m_dir.path(); }

    // Writes a file from SQL text (statements separated by ";" at line ends).
    static bool build(const QString& path, const QString& sql);
    // Runs statements on the calling thread's connection of that name.
    static bool exec(const QString& connection, const QString& sql);
    // The test chemistry data: languages 1-3, groups, scenarios, states of
    // device versions 1 and 2 with addresses and coefficients, units and
    // conversions, and the five text tables.
    static QString chemistry_sql();
    // The value of an options row of the customer file, "<no row>" when there is none.
    static QString option_row(const QString& key);

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
