// The worker's commit of 10,000 new measurements (prepare_commit against the
// loaded master, then merge_data: one transaction) into a file that already
// holds the given number of measurements, beside a raw insert of the same rows
// into a copy of the same file, in the same round. Every round starts from
// fresh copies of the file and a master loaded from it; the two alternate in
// which goes first, and the ratio is taken per round.
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then
// ./bench/bench_udb_commit [stored measurements ...]   (default 0 100000)
#include "udbbenchfile.h"

#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

using namespace udbbench;

const int k_rows = 10000;
const int k_rounds = 5;

// the store's way, as the worker commits a batch: ms
double store_commit(udbcontainer* master, const QString& path, int first_id)
{
    udbcontainer batch;
    for (int i = 0; i < k_rows; ++i)
        batch.mdl_measurements << row(first_id + i, 1);
    QElapsedTimer t;
    t.start();
    master->prepare_commit(&batch);
    batch.set_sync_state(0);
    udbsqlite file(master, path, false);
    file.merge_data(&batch);
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString num(double v, int decimals = 1)
{
    return QString::number(v, 'f', decimals);
}

void run(int stored, QTextStream& out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("udb.sqlite"));
    if (!build_file(path, stored)) {
        out << "file of " << stored << " measurements not built\n";
        return;
    }
    out << "commit of " << k_rows << " new measurements into a file of " << stored << " measurements ("
        << k_accounts << " accounts), " << k_rounds << " rounds\n";
    std::vector<double> store, raw, ratio;
    for (int r = 0; r < k_rounds; ++r) {
        const QString store_path = dir.filePath(QStringLiteral("store.sqlite"));
        const QString raw_path = dir.filePath(QStringLiteral("raw.sqlite"));
        synced_copy(path, store_path);
        synced_copy(path, raw_path);
        udbcontainer master;
        {
            udbsqlite load(&master, store_path, false);
            load.load_data();
        }
        double s = 0;
        double b = 0;
        if (r % 2 == 0) {
            s = store_commit(&master, store_path, stored + 1);
            b = raw_insert(raw_path, stored + 1, k_rows);
        } else {
            b = raw_insert(raw_path, stored + 1, k_rows);
            s = store_commit(&master, store_path, stored + 1);
        }
        store.push_back(s);
        raw.push_back(b);
        ratio.push_back(s / b);
        out << "  round " << r + 1 << ": commit " << num(s) << " ms, raw insert " << num(b) << " ms, ratio "
            << num(s / b, 2) << '\n';
    }
    out << "  median: commit " << num(median(store)) << " ms, raw SQLite insert of the rows " << num(median(raw))
        << " ms, per-round ratio " << num(median(ratio), 2) << " (least " << num(*std::min_element(ratio.begin(), ratio.end()), 2)
        << ", most " << num(*std::max_element(ratio.begin(), ratio.end()), 2) << ")\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            QTextStream(stderr) << msg << '\n';
    });
    QTextStream out(stdout);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {0, 100000};
    for (int n : counts)
        run(n, out);
    return 0;
}
