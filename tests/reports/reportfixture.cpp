/*
 * Sets up the shared environment for the report tests and provides small builders for the objects
 * the reports read. The reportenv constructor runs a fixed sequence: install the English
 * catalogue, create the chemistry database file, point the chemistry proxy at it and wait until it
 * is complete, write the optional user content, then load the user proxy. Any failed step returns
 * early and leaves ready() false. run_tool runs an external program and hands back its standard
 * output.
 */
#include "reportfixture.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTranslator>

bool install_english()
{
    // The static pointer makes later calls return true without loading a second copy. Parenting
    // the translator to the application ties its lifetime to the application.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // On a failed load the translator is deleted and the pointer stays null, so the next call
    // tries again.
    if (!t->load(QStringLiteral(":/i18n/sw.en.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

reportenv::reportenv(const QStringList& cdb_extra, udbcontainer* udb_content)
{
    // Each early return leaves m_ready false, which the tests check through ready().
    if (!install_english())
        return;
    ccontroller::initialize();
    const QString path = m_cdb.create(QStringLiteral("cdb.sqlite"), cdb_extra);
    if (path.isEmpty())
        return;
    CDB()->proxy_init(1);
    CDB()->source_sqlite(path);
    // Polls the proxy state for up to 10 seconds while processing events. A timeout ends setup
    // with ready() false.
    if (!QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 10000))
        return;
    // The user content is only read here, so the caller may free it once the constructor returns.
    if (udb_content)
        m_udb.write_file(udb_content);
    m_ready = m_udb.load_main_proxy();
}

reportenv::~reportenv()
{
    // Called on every destruction, including when the constructor returned before
    // ccontroller::initialize.
    ccontroller::exit();
    ccontroller::shutdown();
}

q_account* make_account(int id, const QString& forename, const QString& surname)
{
    auto* a = new q_account();
    a->set_account_id(id);
    a->set_forename(forename);
    a->set_surname(surname);
    return a;
}

q_measurement* make_measurement(int id, int account_id, qint64 timestamp, double value, int scenario_id,
                                int parameter_id, double low, double high)
{
    auto* m = new q_measurement();
    m->set_measurement_id(id);
    m->set_account_id(account_id);
    m->set_timestamp(timestamp);
    m->set_value(value);
    m->set_scenario_id(scenario_id);
    m->set_parameter_id(parameter_id);
    m->set_idealrange_low(low);
    m->set_idealrange_high(high);
    // The fixed device serial and operator name are the values header_texts expects to find in the
    // report header.
    m->set_device_serial(QStringLiteral("manual"));
    m->set_operator_name(QStringLiteral("Olga"));
    return m;
}

q_wtp* make_product(const QString& name, int unit_id, double amount, double change, double change_amount,
                    int change_unit)
{
    auto* p = new q_wtp();
    p->set_product_name(name);
    p->set_unit_id(unit_id);
    p->set_product_amount(amount);
    p->set_product_change(change);
    p->set_product_change_amount(change_amount);
    p->set_product_change_unit(change_unit);
    return p;
}

QString run_tool(const QString& program, const QStringList& arguments, int* exit_code)
{
    QProcess p;
    p.start(program, arguments);
    // Waits up to 60 seconds. When the program cannot start or does not finish, the exit code is
    // -1 and the result is empty.
    const bool finished = p.waitForFinished(60000);
    if (exit_code)
        *exit_code = finished ? p.exitCode() : -1;
    // A crash also gives an empty result. A normal exit with a non-zero code still returns the
    // output.
    if (!finished || p.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
