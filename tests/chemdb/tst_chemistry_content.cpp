// Checks the embedded chemistry database: how it is stored, its schema, the
// references between its tables, the fixed rows the application relies on, and
// that every measurement program is complete and gives plausible results.

#include <QtTest>

#include <QResource>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <vector>

namespace {

// Qt resource path of the database; initTestCase copies it to a temporary file and opens the copy.
const char* const resource_path = ":/db/db/chemistry.sqlite";
// Name of the SQL connection added in initTestCase and removed in cleanupTestCase; db() looks it
// up by this name.
const char* const connection = "chemistry_content";

// One step of a measurement program as stored.
struct step
{
    int position = 0;
    int function = 0;
    int parameter_id = 0;
    // Address operands in position order. Values from 2048 read the computing stack, and lower
    // values read a measurement channel or an InitCalc value, as decoded in run.
    QList<int> addresses;
    // Coefficient operands in position order; their count must fit what the step's function reads
    // in run.
    QList<double> coefficients;
};

struct parameter
{
    // Lower and upper limits of a parameter. The first two fields are filled in this order by
    // parameters().
    double limit_min = 0;
    double limit_max = 0;
    double resolution = 0;
    int unit_id = 0;
};

// A result reported by a program run, with the function of the step before it.
struct result
{
    int parameter_id;
    double value;
    // Function of the step that ran just before the result step; calibration checks only results
    // whose source is function 12, 16 or 17.
    int source_function;
};

} // namespace

class tst_chemistry_content : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void resource();
    void fileFormat();
    void schema_data();
    void schema();
    void storageClasses();
    void integrity_data();
    void integrity();
    void fixedRows();
    void brivolaMethods_data();
    void brivolaMethods();
    void programOperands();
    void calibration();

private:
    QSqlDatabase db() const { return QSqlDatabase::database(connection); }
    QVariant scalar(const QString& sql) const;
    // Maps each (scenario_id, sensor_rev) pair to that program's steps in position order.
    std::map<std::pair<int, int>, std::vector<step>> programs() const;
    std::map<int, parameter> parameters() const;
    // Runs the computing steps of a program with a zero measurement of 1.0 on
    // every channel and test measurements of transmittance t; fails the test on
    // an operand that the step's function cannot read.
    std::vector<result> run(const std::vector<step>& program, double t) const;

    // Holds the copy of the database for the whole test run.
    QTemporaryDir m_dir;
    QString m_file;
};

void tst_chemistry_content::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath("cdb.sqlite");
    QVERIFY(QFile::copy(resource_path, m_file));
    // Sets read and write permission for the owner on the copy, whatever permissions the copy took
    // from the resource.
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);

    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", connection);
    d.setDatabaseName(m_file);
    // Opened read-only, so no test can change the copy that resource() compares with the stored
    // bytes.
    d.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY2(d.open(), qPrintable(d.lastError().text()));
}

void tst_chemistry_content::cleanupTestCase()
{
    QSqlDatabase::database(connection).close();
    // The connection is closed before it is removed; db() cannot be used after this.
    QSqlDatabase::removeDatabase(connection);
}

QVariant tst_chemistry_content::scalar(const QString& sql) const
{
    QSqlQuery q(db());
    // A failed statement or an empty result gives an invalid QVariant. Its toInt() would read 0,
    // which is why integrity checks isValid first.
    if (!q.exec(sql) || !q.next()) {
        qWarning() << "query failed:" << sql << q.lastError().text();
        return QVariant();
    }
    return q.value(0);
}

// The application copies the resource byte for byte, so rcc must store it raw.
void tst_chemistry_content::resource()
{
    QResource res(resource_path);
    QVERIFY(res.isValid());
    QCOMPARE(res.compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(res.size() > 0);
    // The resource must be a whole number of 4096-byte pages, which matches the page size read in
    // fileFormat.
    QCOMPARE(res.size() % 4096, 0);

    const QByteArray stored(reinterpret_cast<const char*>(res.data()), int(res.size()));
    // The length of 16 keeps the terminating NUL of the SQLite magic string in the comparison.
    QVERIFY(stored.startsWith(QByteArray("SQLite format 3\0", 16)));

    QFile copy(m_file);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The temporary copy must equal the stored bytes exactly.
    QCOMPARE(copy.readAll(), stored);
}

void tst_chemistry_content::fileFormat()
{
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray h = f.read(100);
    QCOMPARE(h.size(), 100);
    // Reads header bytes big-endian, as SQLite stores them: for example, two bytes 0x10 0x00 at
    // offset 16 give 4096.
    auto be = [&h](int offset, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(h[offset + i]);
        return v;
    };
    QCOMPARE(be(16, 2), 4096u); // page size
    QCOMPARE(be(18, 1), 1u);    // write version: rollback journal, not WAL
    QCOMPARE(be(19, 1), 1u);    // read version
    QCOMPARE(be(56, 4), 1u);    // text encoding UTF-8
    QCOMPARE(be(60, 4), 0u);    // user version
    // The page count at offset 28 times the page size must equal the file length, so no page is
    // missing or appended.
    QCOMPARE(qint64(be(28, 4)) * 4096, f.size()); // page count in header matches

    QCOMPARE(scalar("PRAGMA journal_mode").toString(), QString("delete"));
    // Twelve tables, the same twelve named in schema_data.
    QCOMPARE(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 12);
    QCOMPARE(scalar("SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')").toInt(), 0);
    // only the automatic indexes of the INT PRIMARY KEY columns
    QCOMPARE(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL").toInt(), 0);
    // integrity_check returns the single row "ok" only when it finds no problem.
    QCOMPARE(scalar("PRAGMA integrity_check").toString(), QString("ok"));
}

void tst_chemistry_content::schema_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("languages") << "CREATE TABLE languages (id INTEGER PRIMARY KEY, code TEXT NOT NULL, name_english TEXT, name_local TEXT)";
    QTest::newRow("ci18n") << "CREATE TABLE ci18n (id INTEGER PRIMARY KEY, type_id TEXT NOT NULL, language_id INT NOT NULL, model_id INT NOT NULL, i18n TEXT NOT NULL)";
    QTest::newRow("conversions") << "CREATE TABLE conversions (id INT PRIMARY KEY, from_id INT NOT NULL, to_id INT NOT NULL, factor DOUBLE NOT NULL, offset DOUBLE NOT NULL)";
    QTest::newRow("units") << "CREATE TABLE units (id INT PRIMARY KEY, name TEXT NOT NULL)";
    QTest::newRow("scenarios") << "CREATE TABLE scenarios (id INT PRIMARY KEY, name_internal TEXT NOT NULL, device_type INT NOT NULL, group_id INT NOT NULL, parameter_id INT NOT NULL, device_internal_id INT)";
    QTest::newRow("text_templates") << "CREATE TABLE text_templates (id INT PRIMARY KEY, numsubstrings INT NOT NULL)";
    QTest::newRow("groups") << "CREATE TABLE groups (id INT PRIMARY KEY, name_internal TEXT NOT NULL)";
    QTest::newRow("parameters") << "CREATE TABLE parameters (id INT PRIMARY KEY, unit_id INT NOT NULL, limit_min DOUBLE NOT NULL, limit_max DOUBLE NOT NULL, resolution DOUBLE NOT NULL, name_short TEXT NOT NULL, name_long TEXT NOT NULL)";
    QTest::newRow("vx1states") << "CREATE TABLE vx1states (id INT PRIMARY KEY, scenario_id INT NOT NULL, sensor_rev INT NOT NULL, position INT NOT NULL, function INT NOT NULL, parameter_id INT NOT NULL, text_template_id INT NOT NULL)";
    QTest::newRow("vx1states_tokens") << "CREATE TABLE vx1states_tokens (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, token TEXT NOT NULL)";
    QTest::newRow("vx1states_addresses") << "CREATE TABLE vx1states_addresses (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value INT NOT NULL)";
    QTest::newRow("vx1states_coefficients") << "CREATE TABLE vx1states_coefficients (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value DOUBLE NOT NULL)";
}

void tst_chemistry_content::schema()
{
    QFETCH(QString, sql);
    QSqlQuery q(db());
    q.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    // Each data row is named after its table, so the data tag is also the table name to look up.
    q.addBindValue(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(q.exec());
    QVERIFY2(q.next(), "table missing");
    // The stored CREATE text must match exactly, including spacing and column order.
    QCOMPARE(q.value(0).toString(), sql);
}

// Integers are stored as integers, DOUBLE columns as reals, texts as texts;
// only device_internal_id may be NULL.
void tst_chemistry_content::storageClasses()
{
    QSqlQuery tables(db());
    QVERIFY(tables.exec("SELECT name FROM sqlite_master WHERE type = 'table'"));
    int checked = 0;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery cols(db());
        QVERIFY(cols.exec(QString("PRAGMA table_info(%1)").arg(table)));
        while (cols.next()) {
            const QString column = cols.value(1).toString();
            const QString declared = cols.value(2).toString();
            // A declared type of DOUBLE maps to real and TEXT to text; INT and INTEGER both fall
            // through to integer.
            const QString storage = declared == "DOUBLE" ? "real"
                                  : declared == "TEXT"   ? "text"
                                                         : "integer";
            const bool nullable = table == "scenarios" && column == "device_internal_id";
            const QString sql = QString("SELECT count(*) FROM %1 WHERE typeof(%2) <> '%3'%4")
                                    .arg(table, column, storage,
                                         nullable ? QString(" AND %1 IS NOT NULL").arg(column) : QString());
            QVERIFY2(scalar(sql).toInt() == 0, qPrintable(table + "." + column + " not stored as " + storage));
            ++checked;
        }
    }
    // The twelve tables declare 4+5+5+2+6+2+2+7+7+4+4+4 = 52 columns, so reaching 52 shows every
    // column was checked.
    QCOMPARE(checked, 52);
}

// Each query counts the rows that break one rule.
void tst_chemistry_content::integrity_data()
{
    QTest::addColumn<QString>("offending");

    QTest::newRow("parameter units exist")
        << "SELECT count(*) FROM parameters WHERE unit_id NOT IN (SELECT id FROM units)";
    QTest::newRow("method groups exist")
        << "SELECT count(*) FROM scenarios WHERE group_id NOT IN (SELECT id FROM groups)";
    QTest::newRow("conversion ends exist")
        << "SELECT count(*) FROM conversions WHERE from_id NOT IN (SELECT id FROM units) OR to_id NOT IN (SELECT id FROM units)";
    QTest::newRow("no unit converts to itself")
        << "SELECT count(*) FROM conversions WHERE from_id = to_id";
    QTest::newRow("one conversion per unit pair")
        << "SELECT count(*) FROM (SELECT 1 FROM conversions GROUP BY from_id, to_id HAVING count(*) > 1)";
    // A factor of 0 would map every value to the offset, so it could not be reversed.
    QTest::newRow("conversions are invertible")
        << "SELECT count(*) FROM conversions WHERE factor = 0";
    QTest::newRow("limits ordered")
        << "SELECT count(*) FROM parameters WHERE NOT (limit_min < limit_max)";
    // Resolution must be 0 or a power of ten from 0.0001 to 10.
    QTest::newRow("resolution allowed")
        << "SELECT count(*) FROM parameters WHERE resolution NOT IN (0, 0.0001, 0.001, 0.01, 0.1, 1, 10)";
    QTest::newRow("parameter names")
        << "SELECT count(*) FROM parameters WHERE name_short = '' OR name_long = ''";
    QTest::newRow("method fields unset")
        << "SELECT count(*) FROM scenarios WHERE parameter_id <> 0 OR device_internal_id IS NOT NULL";
    // Each device_type owns one id range, and a method whose id lies outside its type's range is
    // counted.
    QTest::newRow("method id ranges")
        << "SELECT count(*) FROM scenarios WHERE NOT ((device_type = 1 AND id BETWEEN 1 AND 168)"
           " OR (device_type = 2 AND id BETWEEN 300 AND 304) OR (device_type = 3 AND id BETWEEN 400 AND 501))";
    // printf builds a LIKE pattern from the id: id 1 gives "01-_%" and id 421 gives "421-_%". The
    // name therefore needs the zero-padded number, a hyphen and at least one more character.
    QTest::newRow("method names start with their number")
        << "SELECT count(*) FROM scenarios WHERE name_internal NOT LIKE printf('%02d-_%%', id)";
    // Every code must have two characters, and name_local must be empty in every row.
    QTest::newRow("language codes")
        << "SELECT count(*) FROM languages WHERE length(code) <> 2 OR name_local <> ''";
    QTest::newRow("text languages exist")
        << "SELECT count(*) FROM ci18n WHERE language_id NOT IN (SELECT id FROM languages)";
    QTest::newRow("text types known")
        << "SELECT count(*) FROM ci18n WHERE type_id NOT IN ('groups', 'scenarios', 'texttemplates', 'parameters')";
    QTest::newRow("texts name existing objects")
        << "SELECT count(*) FROM ci18n WHERE (type_id = 'groups' AND model_id NOT IN (SELECT id FROM groups))"
           " OR (type_id = 'scenarios' AND model_id NOT IN (SELECT id FROM scenarios))"
           " OR (type_id = 'texttemplates' AND model_id NOT IN (SELECT id FROM text_templates))"
           " OR (type_id = 'parameters' AND model_id NOT IN (SELECT id FROM parameters))";
    // Grouping by type, model and language counts each key that appears more than once.
    QTest::newRow("one text per object and language")
        << "SELECT count(*) FROM (SELECT 1 FROM ci18n GROUP BY type_id, model_id, language_id HAVING count(*) > 1)";
    QTest::newRow("texts not empty")
        << "SELECT count(*) FROM ci18n WHERE trim(i18n) = ''";
    QTest::newRow("English text for every group")
        << "SELECT count(*) FROM groups g WHERE NOT EXISTS"
           " (SELECT 1 FROM ci18n WHERE type_id = 'groups' AND model_id = g.id AND language_id = 1)";
    QTest::newRow("English text for every method")
        << "SELECT count(*) FROM scenarios s WHERE NOT EXISTS"
           " (SELECT 1 FROM ci18n WHERE type_id = 'scenarios' AND model_id = s.id AND language_id = 1)";
    QTest::newRow("English text for every text template")
        << "SELECT count(*) FROM text_templates t WHERE NOT EXISTS"
           " (SELECT 1 FROM ci18n WHERE type_id = 'texttemplates' AND model_id = t.id AND language_id = 1)";
    QTest::newRow("step methods exist")
        << "SELECT count(*) FROM vx1states WHERE scenario_id NOT IN (SELECT id FROM scenarios)";
    // Only steps with function 5 or 26 carry a parameter, which must exist; every other step must
    // have parameter_id 0.
    QTest::newRow("result steps name existing parameters, other steps none")
        << "SELECT count(*) FROM vx1states WHERE (function IN (5, 26) AND parameter_id NOT IN (SELECT id FROM parameters))"
           " OR (function NOT IN (5, 26) AND parameter_id <> 0)";
    QTest::newRow("step text templates exist")
        << "SELECT count(*) FROM vx1states WHERE text_template_id <> 0 AND text_template_id NOT IN (SELECT id FROM text_templates)";
    QTest::newRow("step operands belong to steps")
        << "SELECT (SELECT count(*) FROM vx1states_tokens WHERE vx1state_id NOT IN (SELECT id FROM vx1states))"
           " + (SELECT count(*) FROM vx1states_addresses WHERE vx1state_id NOT IN (SELECT id FROM vx1states))"
           " + (SELECT count(*) FROM vx1states_coefficients WHERE vx1state_id NOT IN (SELECT id FROM vx1states))";
    // Positions are exactly 1..n when the minimum is 1, the maximum equals the row count and no
    // position repeats. Positions 1, 2, 4 give n = 3 but hi = 4, so that program is counted.
    QTest::newRow("program positions contiguous from 1")
        << "SELECT count(*) FROM (SELECT count(*) n, count(DISTINCT position) d, min(position) lo, max(position) hi"
           " FROM vx1states GROUP BY scenario_id, sensor_rev) WHERE lo <> 1 OR hi <> n OR d <> n";
    QTest::newRow("address positions contiguous from 1")
        << "SELECT count(*) FROM (SELECT count(*) n, count(DISTINCT position) d, min(position) lo, max(position) hi"
           " FROM vx1states_addresses GROUP BY vx1state_id) WHERE lo <> 1 OR hi <> n OR d <> n";
    QTest::newRow("coefficient positions contiguous from 1")
        << "SELECT count(*) FROM (SELECT count(*) n, count(DISTINCT position) d, min(position) lo, max(position) hi"
           " FROM vx1states_coefficients GROUP BY vx1state_id) WHERE lo <> 1 OR hi <> n OR d <> n";
    // In each (scenario, revision) program, the step at the highest position must have function 5
    // or 26.
    QTest::newRow("every program ends in a result step")
        << "SELECT count(*) FROM vx1states s WHERE position = (SELECT max(position) FROM vx1states x"
           " WHERE x.scenario_id = s.scenario_id AND x.sensor_rev = s.sensor_rev) AND function NOT IN (5, 26)";
    // Cross-joining with revisions 1 and 2 counts each method of device_type 1 or 2 that lacks a
    // program for either revision.
    QTest::newRow("programs for sensor revisions 1 and 2 of every Vexamet method")
        << "SELECT count(*) FROM scenarios s, (SELECT 1 AS rev UNION SELECT 2) r WHERE s.device_type IN (1, 2)"
           " AND NOT EXISTS (SELECT 1 FROM vx1states WHERE scenario_id = s.id AND sensor_rev = r.rev)";
    QTest::newRow("programs only for sensor revisions 1 and 2")
        << "SELECT count(*) FROM vx1states WHERE sensor_rev NOT IN (1, 2)";
}

void tst_chemistry_content::integrity()
{
    QFETCH(QString, offending);
    const QVariant n = scalar(offending);
    // An invalid value means the query failed, and that must not pass as a count of zero.
    QVERIFY(n.isValid());
    QCOMPARE(n.toInt(), 0);
}

void tst_chemistry_content::fixedRows()
{
    QSqlQuery q(db());
    // Codes are joined in id order, so the expected string fixes both the set of languages and the
    // id of each.
    QVERIFY(q.exec("SELECT group_concat(code, ' ') FROM (SELECT code FROM languages ORDER BY id)"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(),
             QString("en de ru fr zh he es pl tr it no nl el ar fa pt ro br sk cz se id hu ja dk th"));
    // Ids run from 1 to 26 across 26 rows, so there are no gaps.
    QCOMPARE(scalar("SELECT min(id) || '-' || max(id) || ':' || count(*) FROM languages").toString(),
             QString("1-26:26"));

    // Ids 38 and 63 are absent from this list, so the table must not have them either.
    const QStringList groups = {
        "1 Active Oxygen", "2 Ammonia", "3 Aluminium", "4 Total Alkalinity", "5 Boron", "6 Bromine",
        "7 Oxygen scavengers", "8 Chloride", "9 Chlorine", "10 Chlorine Dioxide", "11 COD",
        "12 Cyanuric Acid", "13 DBNPA", "14 Phosphonate", "15 Iron", "16 Fluoride", "17 Hardness",
        "18 Hydrazine", "19 Chromium", "20 Iodine", "21 Potassium", "22 Copper", "23 Manganese",
        "24 Tannin", "25 Molybdate", "26 Sod.-Hypochlorite", "27 Nitrate", "28 Nitrite", "29 Ozone",
        "30 pH", "31 PHMB", "32 Phosphate", "33 Magnesium", "34 Silica", "35 Sulphate", "36 Sulphide",
        "37 Sulphite", "39 Turbidity", "40 Hydrogen Peroxide", "41 Zinc", "42 Polyacrylate", "43 QAC",
        "44 Suspended Solids", "45 Nickel", "46 Chlorite", "47 Colour", "48 PTSA", "49 Fluorescein",
        "50 Transmission", "51 Polyamine", "52 Urea", "53 manuell", "54 QC Colour Tests",
        "55 Isothiazolinone", "56 Legionella", "57 Nitrogen", "58 Phosphorus", "59 Chlorine",
        "60 Permanganate", "61 Hydrocarbons", "62 Oil", "64 Phenol", "65 Dissolved Oxygen",
        "66 Peracetic Acid"};
    QStringList stored;
    QVERIFY(q.exec("SELECT id, name_internal FROM groups ORDER BY id"));
    while (q.next())
        stored << q.value(0).toString() + " " + q.value(1).toString();
    QCOMPARE(stored, groups);

    const QList<QPair<int, QString>> methods = {
        {1, "01-Act-oxi-MPS-tab"}, {11, "11-Chlorine-tab"}, {12, "12-Chlorine-liq"},
        {300, "300-Temperature"}, {304, "304-Redox"}, {400, "400-ColourTest-420"},
        {421, "421-Chlorine-Total"}, {456, "456-pH-MR"}, {501, "501-Basenumber"}};
    // Spot checks of the first, the last and some middle ids of the device_type ranges.
    for (const auto& m : methods)
        QCOMPARE(scalar(QString("SELECT name_internal FROM scenarios WHERE id = %1").arg(m.first)).toString(),
                 m.second);
    QCOMPARE(scalar("SELECT count(*) FROM scenarios WHERE device_type = 2").toInt(), 5);
    QCOMPARE(scalar("SELECT count(*) FROM scenarios WHERE id = 424").toInt(), 0); // the Brivola's method 4 has none

    // The demo measurements use method 1 with parameter 1, which its program reports.
    QCOMPARE(scalar("SELECT count(*) FROM vx1states WHERE scenario_id = 1 AND parameter_id = 1 AND function IN (5, 26)").toInt(), 2);

    // Every English text has a German one; a parameter's own long name is
    // English, and its German name is a text of type "parameters".
    QCOMPARE(scalar("SELECT count(*) FROM ci18n e WHERE language_id = 1 AND NOT EXISTS (SELECT 1 FROM ci18n d"
                    " WHERE d.language_id = 2 AND d.type_id = e.type_id AND d.model_id = e.model_id)").toInt(), 0);
    // Every parameter needs a language-2 text, and the next check allows parameters texts in no
    // other language.
    QCOMPARE(scalar("SELECT count(*) FROM parameters p WHERE NOT EXISTS (SELECT 1 FROM ci18n"
                    " WHERE type_id = 'parameters' AND model_id = p.id AND language_id = 2)").toInt(), 0);
    QCOMPARE(scalar("SELECT count(*) FROM ci18n WHERE type_id = 'parameters' AND language_id <> 2").toInt(), 0);

    // Temperature converts both ways with an offset: 25 °C is 77 °F and back.
    QVERIFY(q.exec("SELECT c.factor, c.offset FROM conversions c JOIN units f ON f.id = c.from_id"
                   " JOIN units t ON t.id = c.to_id WHERE f.name = '°C' AND t.name = '°F'"));
    QVERIFY(q.next());
    // f is 25 converted with the stored factor and offset; the reverse row must then bring f back
    // to 25 within 1e-9.
    const double f = q.value(0).toDouble() * 25 + q.value(1).toDouble();
    QCOMPARE(f, 77.0);
    QVERIFY(q.exec("SELECT c.factor, c.offset FROM conversions c JOIN units f ON f.id = c.from_id"
                   " JOIN units t ON t.id = c.to_id WHERE f.name = '°F' AND t.name = '°C'"));
    QVERIFY(q.next());
    QVERIFY(std::abs(q.value(0).toDouble() * f + q.value(1).toDouble() - 25.0) < 1e-9);

    // Conversions in both directions are each other's inverse.
    QVERIFY(q.exec("SELECT a.from_id, a.to_id, a.factor * b.factor FROM conversions a JOIN conversions b"
                   " ON a.from_id = b.to_id AND a.to_id = b.from_id WHERE a.offset = 0"));
    // Only pairs without an offset are checked; for them the two factors must multiply to 1 within
    // 1e-3.
    while (q.next())
        QVERIFY2(std::abs(q.value(2).toDouble() - 1.0) < 1e-3,
                 qPrintable(QString("units %1 -> %2").arg(q.value(0).toInt()).arg(q.value(1).toInt())));
}

// The Brivola import's method-to-parameter table.
void tst_chemistry_content::brivolaMethods_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("parameter");
    // Entry i is the parameter of method 421 + i. The 0 entry at index 3 stands for method 424,
    // which has no row and gets no test row.
    const int params[] = {183, 188, 187, 0, 186, 189, 190, 184, 181, 182, 185, 192, 199, 200, 220, 221,
                          222, 223, 224, 225, 226, 227, 202, 203, 228, 229, 230, 231, 232, 233, 234,
                          235, 236, 237, 238, 239, 240};
    // The 37 entries cover methods 421 to 457.
    for (int i = 0; i < 37; ++i) {
        if (params[i] != 0)
            QTest::addRow("%d", 421 + i) << 421 + i << params[i];
    }
    QTest::newRow("400") << 400 << 194;
    QTest::newRow("501") << 501 << 194;
}

void tst_chemistry_content::brivolaMethods()
{
    QFETCH(int, scenario);
    QFETCH(int, parameter);
    // Each listed method must exist with device_type 3, and its parameter must exist exactly once.
    QCOMPARE(scalar(QString("SELECT device_type FROM scenarios WHERE id = %1").arg(scenario)).toInt(), 3);
    QCOMPARE(scalar(QString("SELECT count(*) FROM parameters WHERE id = %1").arg(parameter)).toInt(), 1);
}

std::map<std::pair<int, int>, std::vector<step>> tst_chemistry_content::programs() const
{
    // Operands are gathered first by step id and ordered by position, so each step can take its
    // lists with one lookup.
    std::map<int, QList<int>> addresses;
    std::map<int, QList<double>> coefficients;
    QSqlQuery q(db());
    q.exec("SELECT vx1state_id, value FROM vx1states_addresses ORDER BY vx1state_id, position");
    while (q.next())
        addresses[q.value(0).toInt()] << q.value(1).toInt();
    q.exec("SELECT vx1state_id, value FROM vx1states_coefficients ORDER BY vx1state_id, position");
    while (q.next())
        coefficients[q.value(0).toInt()] << q.value(1).toDouble();

    std::map<std::pair<int, int>, std::vector<step>> out;
    q.exec("SELECT id, scenario_id, sensor_rev, position, function, parameter_id FROM vx1states"
           " ORDER BY scenario_id, sensor_rev, position");
    while (q.next()) {
        const int id = q.value(0).toInt();
        step s;
        s.position = q.value(3).toInt();
        s.function = q.value(4).toInt();
        s.parameter_id = q.value(5).toInt();
        // operator[] gives an empty list to a step that has no operand rows.
        s.addresses = addresses[id];
        s.coefficients = coefficients[id];
        // Steps arrive ordered by scenario, revision and position, so push_back keeps each program
        // in position order.
        out[{q.value(1).toInt(), q.value(2).toInt()}].push_back(s);
    }
    return out;
}

std::map<int, parameter> tst_chemistry_content::parameters() const
{
    std::map<int, parameter> out;
    QSqlQuery q(db());
    q.exec("SELECT id, limit_min, limit_max, resolution, unit_id FROM parameters");
    // Keyed by parameter id; calibration looks up each result's limits here.
    while (q.next())
        out[q.value(0).toInt()] = {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                                   q.value(4).toInt()};
    return out;
}

std::vector<result> tst_chemistry_content::run(const std::vector<step>& program, double t) const
{
    std::vector<result> results;
    std::vector<double> stack;
    std::vector<std::pair<int, int>> initcalcs; // measurement indices (0-based) of each InitCalc
    int measurements = 0;
    // Function of the last step that ran, recorded with each result.
    int previous_function = 0;
    // Set by value() or by a step's operand check; the loop stops at the end of the step that set
    // it.
    bool failed = false;

    // channel value of colour measurement m: 1.0 for the zero, t for every test
    auto channel = [t](int m) { return m == 0 ? 1.0 : t; };
    // Addresses from 2048 read the stack from the top: 2048 is the value pushed last and 2049 the
    // one below it. Lower addresses split into list = address / 32 and reg = address % 32. Lists
    // below 32 are measurements, and lists from 32 on derive from InitCalc pairs.
    auto value = [&](int address) -> double {
        if (address >= 2048) {
            const int index = int(stack.size()) - 1 - (address - 2048);
            if (index < 0) {
                failed = true;
                return 0;
            }
            return stack[size_t(index)];
        }
        const int list = address / 32;
        const int reg = address % 32;
        if (reg > 5) { // programs read channel values only
            failed = true;
            return 0;
        }
        if (list < 32) {
            // Reading a measurement that has not been taken yet marks the program as failed, but a
            // value is still returned so the step can finish.
            if (list >= measurements)
                failed = true;
            return channel(list);
        }
        const int delta = list - 32;
        // Lists 32 and 33 belong to the first InitCalc pair, lists 34 and 35 to the second, and so
        // on.
        if (delta >= int(initcalcs.size()) * 2) {
            failed = true;
            return 0;
        }
        const auto& ab = initcalcs[size_t(delta / 2)];
        // An even offset gives a difference and an odd one a ratio. With t = 0.5 and pair (0, 1),
        // address 1024 reads 1.0 − 0.5 = 0.5 and address 1056 reads 0.5 / 1.0 = 0.5.
        return delta % 2 == 0 ? channel(ab.first) - channel(ab.second)
                              : channel(ab.second) / channel(ab.first);
    };

    for (const step& s : program) {
        const int na = s.addresses.size();
        const int nc = s.coefficients.size();
        switch (s.function) {
        // These functions read no operands, so they pass without checks.
        case 1: case 2: case 3: case 4: case 21:
            break;
        case 6: case 37:
            if (nc != 1)
                failed = true;
            break;
        case 20:
            if (na > 1)
                failed = true;
            break;
        // Each of these counts one measurement; value() accepts only lists below this count.
        case 7: case 8:
            ++measurements;
            break;
        case 15:
            // The operands are 1-based numbers of measurements already taken; they are stored
            // 0-based.
            if (na != 2 || s.addresses[0] < 1 || s.addresses[1] < 1 || s.addresses[0] > measurements
                || s.addresses[1] > measurements) {
                failed = true;
                break;
            }
            initcalcs.emplace_back(s.addresses[0] - 1, s.addresses[1] - 1);
            break;
        case 9: case 10: case 31: case 32: {
            if (na != 2) {
                failed = true;
                break;
            }
            const double x = value(s.addresses[0]);
            const double y = value(s.addresses[1]);
            // Function 9 adds, 10 divides, 31 subtracts and 32 multiplies the two operands.
            stack.push_back(s.function == 9 ? x + y : s.function == 10 ? x / y
                            : s.function == 31 ? x - y : x * y);
            break;
        }
        case 33:
            // Pushes every coefficient in order, so the last one ends up on top, where address
            // 2048 reads it.
            for (double c : s.coefficients)
                stack.push_back(c);
            break;
        case 12: case 16: {
            // Needs one constant plus an (a, b, c) triple for each address.
            if (na < 1 || nc < 1 + 3 * na) {
                failed = true;
                break;
            }
            double r = s.coefficients[0];
            for (int j = 0; j < na; ++j) {
                const double x = value(s.addresses[j]);
                const double a = s.coefficients[3 * j + 1];
                const double b = s.coefficients[3 * j + 2];
                const double c = s.coefficients[3 * j + 3];
                // Function 16 adds a · e^((x + c) / b), and function 12 adds a · (x + c)^b. For
                // function 12 with coefficients {0.1, 2, 1, 0} and x = 0.5, r = 0.1 + 2 · 0.5 =
                // 1.1.
                r += s.function == 16 ? a * std::pow(std::pow(2.71828182846, 1 / b), x + c)
                                      : a * std::pow(x + c, b);
            }
            stack.push_back(r);
            break;
        }
        case 17: {
            if (na < 1 || nc < 2) {
                failed = true;
                break;
            }
            // The coefficients are the order, the constant, and then order + 1 values per address,
            // of which the first is not read.
            const int order = int(s.coefficients[0]);
            const double constant = s.coefficients[1];
            // the constant must not depend on whether it is truncated
            if (order < 1 || constant != std::trunc(constant) || nc - 2 != na * (order + 1)) {
                failed = true;
                break;
            }
            double r = constant;
            for (int j = 0; j < na; ++j) {
                const double x = value(s.addresses[j]);
                for (int i = 1; i <= order; ++i)
                    r += std::pow(x, i) * s.coefficients[2 + j * (order + 1) + i] / std::pow(10.0, i);
            }
            stack.push_back(r);
            break;
        }
        case 5: case 26:
            // A result needs a computed value and at least one measurement.
            if (stack.empty() || measurements == 0) {
                failed = true;
                break;
            }
            // The top of the stack is read but not popped, so later steps still see it.
            results.push_back({s.parameter_id, stack.back(), previous_function});
            break;
        case 40: // manual finish: the program ends here
            // Returns the results reported before this step.
            return results;
        default:
            failed = true;
        }
        if (failed) {
            qWarning() << "step" << s.position << "function" << s.function << "lacks operands";
            // A failed program returns no results at all.
            return {};
        }
        // Only steps that ran without failure update this, so each result records the step
        // directly before it.
        previous_function = s.function;
    }
    return results;
}

// Every step has the operands its function reads, and every measured program
// reports each of its results.
void tst_chemistry_content::programOperands()
{
    const auto all = programs();
    QVERIFY(!all.empty());
    for (const auto& p : all) {
        const QString where = QString("method %1 revision %2").arg(p.first.first).arg(p.first.second);
        // Runs each program once at transmittance 0.5; run fails a step whose operands do not fit
        // its function.
        const auto results = run(p.second, 0.5);
        int result_steps = 0;
        bool manual = false;
        for (const step& s : p.second) {
            // Counts the steps with function 5 or 26 and notes any manual finish.
            result_steps += s.function == 5 || s.function == 26;
            manual = manual || s.function == 40;
        }
        if (manual) // a manual method ends before its result step, which only names the parameter
            QVERIFY2(p.second.size() >= 2 && p.second[p.second.size() - 2].function == 40, qPrintable(where));
        else
            QVERIFY2(int(results.size()) == result_steps && result_steps > 0, qPrintable(where));
    }
}

// Each calibration curve reads the blank value (at most the lower limit) for a
// clear sample, rises steadily as the sample darkens and reaches the upper
// limit before the transmittance falls to 5 %.
void tst_chemistry_content::calibration()
{
    // Loaded once; each result is matched to its parameter by id for the limit checks.
    const auto params = parameters();
    int curves = 0;
    for (const auto& p : programs()) {
        const QString where = QString("method %1 revision %2").arg(p.first.first).arg(p.first.second);
        // Results at full transmittance, which is the reading for a clear sample.
        const auto clear = run(p.second, 1.0);
        // Starts below any value, so the first reading of each curve always passes the rising
        // check.
        std::vector<double> last(clear.size(), -INFINITY);
        // Steps through 1.0, 0.95, … down to 0.05; the bound of 0.049 keeps 0.05 despite rounding
        // in the repeated subtraction.
        for (double t = 1.0; t >= 0.049; t -= 0.05) {
            const auto r = run(p.second, t);
            // Every run must report the same results in the same order, so index i names the same
            // result each time.
            QVERIFY2(r.size() == clear.size(), qPrintable(where));
            for (size_t i = 0; i < r.size(); ++i) {
                QVERIFY2(std::isfinite(r[i].value), qPrintable(where));
                if (r[i].source_function != 12 && r[i].source_function != 16 && r[i].source_function != 17)
                    continue; // derived from other results
                // The tolerance absorbs rounding: a reading may stay level but must not fall.
                QVERIFY2(r[i].value >= last[i] - 1e-9, qPrintable(where + " falls as the sample darkens"));
                last[i] = r[i].value;
            }
        }
        for (size_t i = 0; i < clear.size(); ++i) {
            if (clear[i].source_function != 12 && clear[i].source_function != 16 && clear[i].source_function != 17)
                continue;
            // at() throws if a result names a parameter that is not in the table.
            const parameter& par = params.at(clear[i].parameter_id);
            QVERIFY2(clear[i].value <= par.limit_min + 1e-9, qPrintable(where + " reads a clear sample too high"));
            // A clear reading must not be negative unless the parameter's own lower limit is below
            // zero.
            QVERIFY2(clear[i].value >= -1e-9 || par.limit_min < 0, qPrintable(where));
            // After the loop, last holds the reading at transmittance 0.05.
            QVERIFY2(last[i] >= par.limit_max, qPrintable(where + " never reaches its upper limit"));
            ++curves;
        }
    }
    // At least one curve must have been checked, so a run where every result was skipped fails.
    QVERIFY(curves > 0);
}

QTEST_GUILESS_MAIN(tst_chemistry_content)
#include "tst_chemistry_content.moc"
