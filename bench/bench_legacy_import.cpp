// Local record import through the legacy facade and its worker: 1,000 accounts
// with 10 measurements each into a customer database that already holds 1,000
// accounts and 10,000 measurements, first as new records, then the same batch
// again (every record a duplicate, so every look-up runs), each with the count
// of new records before it, beside a raw insert of the same rows. Run by hand:
// build with -DTELLAMO_BUILD_BENCH=ON, then ./bench/bench_legacy_import

#include "legacy/account.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/legacy_metatypes.h"
#include "legacy/measurement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace legacy;

namespace {

const int k_accounts = 1000;
const int k_per_account = 10;

std::shared_ptr<account> sample_account(int n, bool imported)
{
    auto a = std::make_shared<account>();
    a->id = quint32(n + 1);
    a->forename = QStringLiteral("Forename %1").arg(n);
    a->surname = imported ? QStringLiteral("Imported") : QStringLiteral("Stored");
    a->street = QStringLiteral("Street %1").arg(n % 97);
    a->zipcode = QString::number(3000 + n % 900);
    a->city = QStringLiteral("City %1").arg(n % 31);
    a->customer_id = QStringLiteral("K-%1").arg(n);
    return a;
}

std::shared_ptr<measurement> sample_measurement(int account_n, int k)
{
    auto m = std::make_shared<measurement>();
    m->account_id = quint32(account_n + 1);
    m->timestamp = QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(3600 * (account_n * k_per_account + k));
    m->dev_serial = QStringLiteral("VX-000123456789012");
    m->scenario_id = 10 + k % 3;
    m->parameter_id = 7 + k % 2;
    m->value = 7.2 + k / 100.0;
    m->ideal_low = 7.0;
    m->ideal_high = 7.4;
    m->last_edited = m->timestamp;
    m->operator_app = QStringLiteral("manual");
    return m;
}

struct batch
{
    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measurements;
};

batch make_batch(bool imported)
{
    batch b;
    for (int n = 0; n < k_accounts; ++n) {
        b.accounts << sample_account(n, imported);
        for (int k = 0; k < k_per_account; ++k)
            b.measurements << sample_measurement(n, k);
    }
    return b;
}

// a value as the repository binds it: text, never NULL
QString text(const QVariant& v)
{
    const QString s = v.toString();
    return s.isNull() ? QStringLiteral("") : s;
}

// the rows of a batch written with prepared statements in one transaction
qint64 raw_insert(const batch& b)
{
    QSqlDatabase db = dbconnections::database(QStringLiteral("customer"));
    QElapsedTimer t;
    t.start();
    db.transaction();
    QSqlQuery qa(db), qm(db);
    QStringList names, marks;
    for (unsigned i = 1; i < account::NUM_FIELDS; ++i) {
        names << account::FIELDS[i].name;
        marks << QStringLiteral("?");
    }
    qa.prepare(QStringLiteral("INSERT INTO accounts (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
    names.clear();
    marks.clear();
    for (unsigned i = 1; i < measurement::NUM_FIELDS; ++i) {
        names << measurement::FIELDS[i].name;
        marks << QStringLiteral("?");
    }
    qm.prepare(QStringLiteral("INSERT INTO measurements (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
    for (const auto& a : b.accounts) {
        for (unsigned i = 1; i < account::NUM_FIELDS; ++i)
            qa.addBindValue(text(a->get(account::FIELDS[i].name)));
        qa.exec();
        const quint32 id = qa.lastInsertId().toUInt();
        for (const auto& m : b.measurements) {
            if (m->account_id != a->id)
                continue;
            for (unsigned i = 1; i < measurement::NUM_FIELDS; ++i)
                qm.addBindValue(i == 1 ? QString::number(id) : text(m->get(measurement::FIELDS[i].name)));
            qm.exec();
        }
    }
    db.commit();
    return t.elapsed();
}

qint64 timed_import(dbinterface* f, const batch& b)
{
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(
            f->worker(), [w = f->worker(), b] { w->importData(b.accounts, b.measurements, true); },
            Qt::BlockingQueuedConnection);
    return t.elapsed();
}

QString rows(const QString& table)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    register_metatypes();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("customer.sqlite"));
    QFile(path).open(QIODevice::WriteOnly); // the worker opens existing files only
    dbinterface::initialize(nullptr);
    dbinterface* f = dbinterface::instance();
    f->load_database(QStringLiteral("customer"), path);

    // the database as it stands before the import, and the baseline
    const qint64 raw = raw_insert(make_batch(false));
    out << "raw insert of " << k_accounts << " accounts and " << k_accounts * k_per_account
        << " measurements: " << raw << " ms\n";

    for (const char* round : {"new records", "same batch again"}) {
        const batch b = make_batch(true);
        QElapsedTimer t;
        t.start();
        const QList<unsigned> counts = f->getImportableDataCount(b.accounts, b.measurements);
        const qint64 count_ms = t.elapsed();
        const qint64 import_ms = timed_import(f, b);
        out << round << ": count " << count_ms << " ms (" << counts.at(1) << " accounts, " << counts.at(3)
            << " measurements new), import " << import_ms << " ms; stored " << rows(QStringLiteral("accounts"))
            << " accounts, " << rows(QStringLiteral("measurements")) << " measurements\n";
    }
    dbinterface::deinit();
    return 0;
}
