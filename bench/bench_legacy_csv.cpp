// Reading a file of 100,000 account and measurement lines and turning them
// into records, beside splitting the same file into lines with QTextStream as
// the baseline.
#include "legacy/account.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace legacy;

namespace {

const int k_lines = 100000;
const int k_rounds = 5;

// one account line to every nine measurement lines
QByteArray file_text()
{
    QString text;
    quint32 account_id = 0;
    for (int i = 0; i < k_lines; ++i) {
        // Every i divisible by 10 adds an account with the next id; the lines after it are
        // measurements of that account. Example: i = 0 gives account 1, i = 1..9 give measurements
        // 1..9 of account 1, and i = 10 gives account 2. The totals are 10,000 accounts and 90,000
        // measurements.
        if (i % 10 == 0) {
            account a;
            a.id = ++account_id;
            a.surname = QStringLiteral("Surname %1").arg(account_id);
            a.forename = QStringLiteral("Forename");
            a.street = QStringLiteral("Main Street 1");
            a.zipcode = QStringLiteral("8000");
            a.city = QStringLiteral("Zürich");
            a.poolsize = 48.5;
            text += a.to_CSV_string();
        } else {
            measurement m;
            m.id = quint32(i);
            m.account_id = account_id;
            m.timestamp = QDateTime::fromSecsSinceEpoch(1700000000 + i);
            m.last_edited = m.timestamp;
            m.dev_serial = QStringLiteral("VX-20-123");
            m.scenario_id = 10;
            m.parameter_id = 7;
            m.value = 7.456;
            m.ideal_low = 7.2;
            m.ideal_high = 7.6;
            m.operator_app = QStringLiteral("Operator Name");
            m.comment = QStringLiteral("comment on the measurement");
            text += m.to_CSV_string();
        }
    }
    // Encoded as UTF-8 because the city contains a non-ASCII character. split_lines decodes the
    // file with the same codec.
    return text.toUtf8();
}

int split_lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    QStringList lines;
    QString line;
    // readLineInto reuses one string buffer, so the baseline measures little beyond splitting and
    // storing the lines.
    while (in.readLineInto(&line))
        lines.append(line);
    return lines.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.csv"));
    const QByteArray bytes = file_text();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 1;
    }

    QElapsedTimer t;
    t.start();
    int lines = 0;
    for (int r = 0; r < k_rounds; ++r)
        lines += split_lines(path);
    const double baseline = double(t.nsecsElapsed()) / 1e6 / k_rounds;

    t.restart();
    int records = 0;
    for (int r = 0; r < k_rounds; ++r) {
        // Fresh lists each round, so records grows by one round's worth of accounts and
        // measurements per round.
        QList<std::shared_ptr<account>> accounts;
        QList<std::shared_ptr<measurement>> measures;
        dbworker::read_csv_file(path, accounts, measures);
        records += accounts.size() + measures.size();
    }
    const double reader = double(t.nsecsElapsed()) / 1e6 / k_rounds;

    std::printf("file of %d lines, %d bytes, mean of %d rounds\n", k_lines, int(bytes.size()), k_rounds);
    std::printf("  QTextStream lines (baseline):      %8.2f ms (%d lines)\n", baseline, lines / k_rounds);
    std::printf("  read, classify, records:           %8.2f ms (%d records)\n", reader, records / k_rounds);
    // Returns 0 only if the reader produced as many records in total as QTextStream found lines.
    return lines == records ? 0 : 1;
}
