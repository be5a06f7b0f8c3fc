// What the worker makes of a user database it cannot trust: a creation killed
// at any moment, damaged files and files it cannot write. Each ends either in a
// usable database or in the error state with the file untouched.
#include "support/damagedfile.h"
#include "support/otheruser.h"
#include "support/udbworkerfixture.h"
#include "udbfixture.h"

#include "app/metatypes.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const char* const k_create_child = "--create-child";

// The child of the kill test: creates udb.sqlite through the worker and stops.
int create_child(const QString& path)
{
    register_metatypes();
    ucontroller::initialize();
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    proxy->create_database(path);
    wait_until([proxy] { return proxy->state() == udbproxy::ups_ready; }, 10000);
    ucontroller::flush_and_stop();
    return 0;
}

bool set_mode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class tst_udbdamage : public QObject
{
    Q_OBJECT

private slots:
    void creation_killed_at_any_moment();
    void damaged_file_is_refused_data();
    void damaged_file_is_refused();
};

// Killed right after a file shows up in the folder, at a range of delays: the
// next start finds no database and creates one, or loads a complete one, and
// a change made then is committed.
void tst_udbdamage::creation_killed_at_any_moment()
{
    for (int delay_ms = 0; delay_ms <= 12; ++delay_ms) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("udb.sqlite"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(k_create_child), path});
        QVERIFY(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (QDir(dir.path()).isEmpty() && child.state() == QProcess::Running && waited.elapsed() < 10000)
            QThread::usleep(100);
        if (delay_ms > 0)
            QThread::msleep(ulong(delay_ms));
        child.kill();
        QVERIFY(child.waitForFinished());

        udbworkerfixture service;
        udbproxy* proxy = UDB();
        proxy->proxy_init();
        const bool existed = QFile::exists(path);
        if (existed)
            proxy->source_sqlite(path);
        else
            proxy->create_database(path);
        QVERIFY(wait_until([proxy] { return proxy->state() == udbproxy::ups_ready || proxy->error(); }));
        QVERIFY2(proxy->state() == udbproxy::ups_ready,
                 qPrintable(QStringLiteral("after %1 ms, file %2: %3")
                                .arg(delay_ms)
                                .arg(existed ? QStringLiteral("present") : QStringLiteral("absent"))
                                .arg(proxy->get_backend_error().message())));
        QVERIFY(proxy->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo")));
        QVERIFY(wait_until([&] {
            return ucontroller::get_saved_option(path, QStringLiteral("var_operator_user_name")).toString()
                   == QStringLiteral("Jo");
        }));
    }
}

void tst_udbdamage::damaged_file_is_refused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");

    QTest::newRow("zeroed leaf page of the measurements") << "zero page" << "database disk image is malformed";
    QTest::newRow("last page cut off") << "truncate" << "database disk image is malformed";
    for (const char* column : {"measurement_id", "revision_id", "revision_time", "delete_state", "sync_state",
                               "account_id", "timestamp", "device_type", "scenario_id", "parameter_id"}) {
        QTest::newRow(qPrintable(QStringLiteral("text in %1").arg(QLatin1String(column))))
            << QStringLiteral("text %1").arg(QLatin1String(column))
            // rows count in id order, where a text id comes after every number
            << QStringLiteral("measurements.%1 of row %2 is not an integer: \"x\"")
                   .arg(QLatin1String(column))
                   .arg(qstrcmp(column, "measurement_id") == 0 ? 600 : 2);
    }
    QTest::newRow("read-only file") << "read-only file" << "cannot be written";
    QTest::newRow("read-only folder") << "read-only folder" << "cannot be written";
}

// The load ends in the error state with the reason, and the file's bytes stay
// as they were: nothing is loaded in part, nothing is lost at a later commit.
void tst_udbdamage::damaged_file_is_refused()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);

    udbworkerfixture f;
    const QString path = f.path();
    {
        udbcontainer content;
        udbfix::fill(&content, QStringLiteral("A1-3 M1-600@1"));
        for (d_measurement* m : qAsConst(content.mdl_measurements))
            m->set(QStringLiteral("comment_text"), QStringLiteral("a comment that fills the pages ").repeated(3));
        f.write_file(&content);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (damage == QLatin1String("zero page")) {
        QVERIFY(damagedfile::zero_leaf_page(path));
    } else if (damage == QLatin1String("truncate")) {
        QVERIFY(damagedfile::truncate_last_page(path));
    } else if (damage.startsWith(QLatin1String("text "))) {
        QVERIFY(damagedfile::text_in_measurement(path, damage.mid(5), 2));
    }
    const QByteArray before = damagedfile::digest(path);

    std::unique_ptr<otheruser> other;
    if (damage.startsWith(QLatin1String("read-only"))) {
        const bool file = damage == QLatin1String("read-only file");
        QVERIFY(set_mode(path, file ? 0444 : 0666));
        QVERIFY(set_mode(folder, file ? 0777 : 0555));
        other = std::make_unique<otheruser>();
        // as root the modes stop nobody: the test must act as another user
        QVERIFY2(other->isValid(), "cannot act as a user who does not own the file");
    }
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    proxy->source_sqlite(path);
    QVERIFY(wait_until([proxy] { return proxy->state() == udbproxy::ups_ready || proxy->error(); }, 20000));
    // the measurements are read after the ready state: the load ends later
    f.wait_for_load();
    QVERIFY(wait_until([&] { return proxy->error() || f.backend()->get_state() == udbbackend::ubs_loaded; }, 20000));
    const udbbackend::udbbstate state = f.backend()->get_state();
    const QString error = f.backend()->get_error().message();
    other.reset();
    set_mode(folder, 0700);
    set_mode(path, 0644);

    QCOMPARE(state, udbbackend::ubs_error);
    QCOMPARE(proxy->state(), udbproxy::ups_backend_error);
    QVERIFY2(error.contains(message), qPrintable(error));
    if (damage.startsWith(QLatin1String("read-only")))
        QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(damagedfile::digest(path), before);
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], k_create_child) == 0) {
        QCoreApplication app(argc, argv);
        return create_child(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_udbdamage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_udbdamage.moc"
