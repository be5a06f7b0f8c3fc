#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Small chemistry databases with the exact schema of the shipped file, built
// in a temporary folder that lives as long as the fixture.
//
// The standard content: languages 1 en, 2 de, 3 fr; units 1 °C, 2 °F, 3 mg/l
// (°C <-> °F, mg/l -> unit 99 which does not exist); parameters 1-3
// (parameter 3 names unit 77, which does not exist); groups 1 Chlorine (en, de),
// 2 pH (en only), 3 Alkalinity (no text but a wrongly cased one),
// 4 Temperature (en "Water temperature", de "Bad-Temperatur"); scenarios
// 10 pH, 11 Alkalinity, 12 chlorine (free) in group 1 and 13 in the missing
// group 99; steps of scenario 10 revision 0 at positions 3, 1, 2 and of
// scenario 11 at revisions 0 and 1, with tokens, addresses, a coefficient
// and orphan child rows of a step 99 that does not exist.
class cdbfixture
{
public:
    cdbfixture();

    bool isValid() const { return m_dir.isValid(); }
    QString dir() const { return m_dir.path(); }

    // Creates the file `name` in the folder with the schema, the standard
    // rows and then `extra` statements; returns its path (empty on failure).
    QString create(const QString& name = QStringLiteral("cdb.sqlite"), const QStringList& extra = {});

    static QStringList schema();
    static QStringList standard_rows();
    // runs the statements on the database file at path; false on the first failure
    static bool exec(const QString& path, const QStringList& statements);

private:
    QTemporaryDir m_dir;
};
