// The worker's import of a text file of account and measurement lines: the
// lines are read and turned into records first, then stored by importData
// with its duplicate rules.
#include "dbworker.h"

#include "legacy/account.h"
#include "legacy/measurement.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <exception>

namespace legacy {
namespace {

constexpr int account_separators = 17;
constexpr int measurement_separators = 12;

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
                             QList<std::shared_ptr<measurement>>& measures)
{
    accounts.clear();
    measures.clear();
    bool readable = false;
    const QStringList lines = read_file_lines(path, &readable);
    if (!readable)
        return false;
    try {
        for (const QString& line : lines) {
            const int separators = line.count(QLatin1Char(';'));
            if (separators == account_separators) {
                if (auto a = account::from_CSV(line))
                    accounts.append(a);
            } else if (separators == measurement_separators) {
                if (auto m = measurement::from_CSV(line))
                    measures.append(m);
            }
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("[DBw] Importing Failed: ") + QString::fromLocal8Bit(e.what());
        accounts.clear();
        measures.clear();
        return false;
    }
    return true;
}

void dbworker::importCSVData(QString filename)
{
    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measures;
    if (!read_csv_file(filename, accounts, measures)) {
        emit on_cloud_result(cloud_result(cloud_result::failure, CET_FILE_IO));
        return;
    }
    importData(accounts, measures, false);
}

} // namespace legacy
