// The worker's import of a text file of account and measurement lines: the
// lines are read and turned into records first, then stored by importData
// with its duplicate rules.
#include "dbworker.h"

#include "legacy/account.h"
#include "legacy/measurement.h"

#include <QDebug>
#include <QScopeGuard>
#include <QFile>
#include <QTextStream>

#include <exception>

namespace legacy {
namespace {

constexpr int account_separators = 17;
constexpr int measurement_separators = 12;

// The form of each field of a line kind: u unsigned, r real, t text.
const char account_forms[] = "uttttttttttttt" "rtt";
const char measurement_forms[] = "uuutuurrrutt";

bool unsigned_field(QStringView f)
{
    bool ok = false;
    (void)f.toUInt(&ok, 10);
    return ok && !f.startsWith(QLatin1Char('+'));
}

bool real_field(QStringView f)
{
    bool ok = false;
    (void)f.toDouble(&ok);
    return ok || f == QLatin1String("inf") || f == QLatin1String("-inf") || f == QLatin1String("nan");
}

// True when the trimmed line is exactly one record of the kind: every field
// followed by ";", quoted at both ends or at neither, and every number a
// number. A line a text broke in two, or whose text holds ";", is not.
bool whole_line(const QString& trimmed, const char* forms, int fields)
{
    const QList<QStringView> parts = QStringView(trimmed).split(QLatin1Char(';'));
    if (parts.size() != fields + 1 || !parts.last().isEmpty())
        return false;
    for (int i = 0; i < fields; ++i) {
        QStringView f = parts.at(i);
        const bool opens = f.startsWith(QLatin1Char('"'));
        const bool closes = f.size() > (opens ? 1 : 0) && f.endsWith(QLatin1Char('"'));
        if (opens != closes)
            return false;
        if (opens)
            f = f.mid(1, f.size() - 2);
        if ((forms[i] == 'u' && !unsigned_field(f)) || (forms[i] == 'r' && !real_field(f)))
            return false;
    }
    return true;
}

bool whole_record(const QString& trimmed)
{
    const int separators = trimmed.count(QLatin1Char(';'));
    return (separators == account_separators && whole_line(trimmed, account_forms, account_separators))
           || (separators == measurement_separators
               && whole_line(trimmed, measurement_forms, measurement_separators));
}

// a line that begins a record in the written form but ends inside a text
bool opens_broken_record(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('"')) && !trimmed.endsWith(QLatin1String("\";"));
}

// a line in the written form of a record, whatever its field count
bool looks_like_record(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1String("\";"));
}

void warn_skipped(int first, int last, const QString& why)
{
    const QString where = first == last ? QStringLiteral("line %1").arg(first)
                                        : QStringLiteral("lines %1 to %2").arg(first).arg(last);
    qWarning().noquote() << QStringLiteral("[DBw] Importing: record on %1 skipped: %2").arg(where, why);
}

} // namespace

QStringList dbworker::read_file_lines(const QString& path, bool* readable)
{
    if (readable)
        *readable = false;
    QFile file(path);
    if (!file.exists()) {
        qWarning().noquote() << QStringLiteral("[DBw] Importing Failed: File to import does not exist");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("[DBw] Importing Failed: cannot open file");
        return {};
    }
    // UTF-8 whatever the locale; a byte-order mark still decides. readLine
    // drops "\n" and "\r\n" alike.
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QStringList lines;
    QString line;
    while (in.readLineInto(&line))
        lines.append(line);
    if (readable)
        *readable = in.status() == QTextStream::Ok;
    return lines;
}

bool dbworker::read_csv_file(const QString& path, QList<std::shared_ptr<account>>& accounts,
                             QList<std::shared_ptr<measurement>>& measures, int* skipped)
{
    accounts.clear();
    measures.clear();
    if (skipped)
        *skipped = 0;
    bool readable = false;
    const QStringList lines = read_file_lines(path, &readable);
    if (!readable)
        return false;
    int skips = 0;
    try {
        for (int i = 0; i < lines.size(); ++i) {
            const QString trimmed = lines.at(i).trimmed();
            const int separators = trimmed.count(QLatin1Char(';'));
            if (whole_record(trimmed)) {
                if (separators == account_separators) {
                    if (auto a = account::from_CSV(trimmed))
                        accounts.append(a);
                } else if (auto m = measurement::from_CSV(trimmed)) {
                    measures.append(m);
                }
            } else if (opens_broken_record(trimmed)) {
                // a text broke the record: its pieces run up to the line
                // that ends like a record, unless that line is one itself
                const int first = i;
                while (i + 1 < lines.size()) {
                    const QString next = lines.at(i + 1).trimmed();
                    if (whole_record(next))
                        break;
                    ++i;
                    if (next.endsWith(QLatin1String("\";")))
                        break;
                }
                warn_skipped(first + 1, i + 1, QStringLiteral("a text holds a line break"));
                ++skips;
            } else if (separators == account_separators || separators == measurement_separators
                       || looks_like_record(trimmed)) {
                warn_skipped(i + 1, i + 1,
                             QStringLiteral("%1 fields do not read as one record").arg(separators));
                ++skips;
            }
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("[DBw] Importing Failed: ") + QString::fromLocal8Bit(e.what());
        accounts.clear();
        measures.clear();
        return false;
    }
    if (skipped)
        *skipped = skips;
    return true;
}

void dbworker::importCSVData(QString filename)
{
    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measures;
    int skipped = 0;
    if (!read_csv_file(filename, accounts, measures, &skipped)) {
        emit on_cloud_result(cloud_result(cloud_result::failure, CET_FILE_IO));
        return;
    }
    // The whole records are stored; a file with skipped records ends as a
    // file that was read in part.
    if (skipped > 0)
        qWarning().noquote() << QStringLiteral("[DBw] Importing: %1 records skipped").arg(skipped);
    m_partly_read = skipped > 0;
    const auto reset = qScopeGuard([this] { m_partly_read = false; });
    importData(accounts, measures, false);
}

} // namespace legacy
