/*
 * Runs the stored measurement programs of the chemistry database through a statemachine against a
 * simulated Vexamet and compares the results with expected_run, which redoes each program's
 * arithmetic from its steps. initTestCase extracts and loads the database once, and every test
 * depends on that shared controller. every_method sets the simulator's serial for each data row,
 * calibrates before each scenario, and runs it twice while queueing the spectra the simulator
 * answers. virtual_device instead feeds spectra by hand through the virtual debug connection.
 */
#include "arrivals.h"
#include "smdriver.h"
#include "vxsessionfixture.h"

#include "app/metatypes.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_vx1state.h"
#include "devices/vexamet/statemachine.h"
#include "devices/vexamet/vexametdevice.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Every measurement program of the embedded chemistry database, run over the
// simulated Vexamet at both sensor revisions; the results are checked against
// the program's arithmetic redone here from the stored coefficients.
class tst_statemachine_programs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void every_method_data();
    void every_method();
    void virtual_device();

private:
    // Holds the extracted sqlite file for the whole run; it must outlive the database controller,
    // which reads from it.
    QTemporaryDir m_dir;
};

namespace {

// Answer to the zero measurement; dividing a test spectrum by it channel by channel gives the
// ratio t, e.g. 550/1000 = 0.55.
const QList<double> zero_spectra{1000, 1000, 1000, 1000, 1000, 1000, 1000};

// test spectra per transmittance set: the k-th test measurement answers entry k
QList<QList<double>> test_spectra(const QString& set)
{
    if (set == QLatin1String("dark")) // beyond every upper limit
        return {{40, 40, 40, 40, 40, 40, 40}, {30, 30, 30, 30, 30, 30, 30}};
    // Ratios 0.45 to 0.9, so results stay between the limits.
    return {{550, 600, 650, 700, 750, 800, 900}, {450, 500, 550, 600, 650, 700, 850}};
}

struct expectation
{
    // One value per limit step, or minus or plus infinity for a value below or above the limits.
    QList<double> results;
    int measurements = 0; // device measurements of one run without a stored zero
};

// The program's arithmetic on the ratios of the test spectra against the
// zero: curves on one channel of a ratio, differences of results, limits.
expectation expected_run(const QList<cq_vx1state_ptr>& steps, const QList<QList<double>>& tests)
{
    expectation e;
    QList<double> stack;
    QList<int> test_of_pair; // per difference-and-ratio step: the index of its test measurement
    for (const cq_vx1state_ptr& s : steps) {
        const QList<double>& k = s->coefficients;
        switch (s->function) {
        // Each step with function 7 or 8 counts as one device measurement, the zero included.
        case 7:
        case 8:
            ++e.measurements;
            break;
        case 15:
            // measurement 1 is the zero, 2 the first test
            test_of_pair << s->addresses[1] - 2;
            break;
        case 12:
        case 16:
        case 17: {
            // Example: addresses[0] = 1059 gives 1059/32 - 32 = 1 and channel 1059 % 32 = 3, so t
            // comes from the first pair's test on channel 3. An even delta or a channel above 5
            // returns an empty expectation, which fails the test for device_type 1.
            const int delta = s->addresses[0] / 32 - 32;
            const int channel = s->addresses[0] % 32;
            if (delta % 2 != 1 || channel > 5)
                return {};
            const double t = tests[test_of_pair[delta / 2]][channel] / zero_spectra[channel];
            // 16 is an exponential curve and 12 a power curve; anything else in this branch (17)
            // is a polynomial of degree k[0].
            if (s->function == 16)
                stack << k[0] + k[1] * std::exp((t + k[3]) / k[2]);
            else if (s->function == 12)
                stack << k[0] + k[1] * std::pow(t + k[3], k[2]);
            else {
                double v = k[1];
                // The sum is k[1] + k[3]*t/10 + k[4]*t²/100…; with k = {2, 1, 0, 3, 5} and t = 0.5
                // it gives 1 + 0.15 + 0.0125 = 1.1625.
                for (int i = 1; i <= int(k[0]); ++i)
                    v += k[2 + i] / std::pow(10.0, i) * std::pow(t, i);
                stack << v;
            }
            break;
        }
        case 31:
            // Pushes the newest value minus the one below it; stack {2, 5} gains 3, and both
            // operands stay on the stack.
            stack << stack[stack.size() - 1] - stack[stack.size() - 2];
            break;
        case 5:
        case 25:
        case 26: {
            const cq_parameter_ptr p = CDB()->get_parameter(s->parameter_id);
            // A limit step with nothing computed checks 0.
            double v = stack.isEmpty() ? 0 : stack.last();
            const bool inside = v >= p->limit_min && v <= p->limit_max;
            if (!inside)
                v = v < p->limit_min ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
            e.results << v;
            // The run ends at the first result outside its limits, after function 26, or at the
            // last step, so a dark run yields at most one result.
            if (!inside || s->function == 26 || s == steps.last())
                return e;
            break;
        }
        // Function 40 ends the program without a further result.
        case 40:
            return e;
        default:
            break;
        }
    }
    return e;
}

bool same(double a, double b)
{
    // Infinities must match exactly, sign included; finite values need to agree within 1e-6.
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= 1e-6;
}

QString texts(const QList<double>& values)
{
    QStringList out;
    for (double v : values)
        out << QString::number(v, 'g', 12);
    return out.join(QLatin1Char(' '));
}

QList<double> values_of(const statemachine& sm)
{
    QList<double> out;
    for (const mresult& r : sm.results)
        out << r.value;
    return out;
}

} // namespace

void tst_statemachine_programs::initTestCase()
{
    // Metatypes are registered before the controller starts so its signal arguments can be queued.
    register_metatypes();
    const QString path = m_dir.filePath(QStringLiteral("cdb.sqlite"));
    QVERIFY(ccontroller::extract_database(path));
    ccontroller::initialize();
    CDB()->proxy_init(1);
    CDB()->source_sqlite(path);
    // The proxy loads asynchronously; the test waits up to 20 seconds for it to complete.
    QTRY_COMPARE_WITH_TIMEOUT(CDB()->state(), cps_complete, 20000);
}

void tst_statemachine_programs::cleanupTestCase()
{
    ccontroller::exit();
    ccontroller::shutdown();
}

void tst_statemachine_programs::every_method_data()
{
    // Two revisions times two spectra sets give four rows.
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("set");
    // the sensor revision follows the six serial digits from index 22
    for (const QString& set : {QStringLiteral("inside"), QStringLiteral("dark")}) {
        QTest::addRow("revision 1, %s", qPrintable(set)) << 1 << "VXM1-2019-000000000000104417" << set;
        QTest::addRow("revision 2, %s", qPrintable(set)) << 2 << "VXM1-2019-000000000000112233" << set;
    }
}

void tst_statemachine_programs::every_method()
{
    QFETCH(int, revision);
    QFETCH(QString, serial);
    QFETCH(QString, set);
    vxsessionfixture f;
    vexametsim::device d = f.sim.state();
    d.serial = serial;
    // The serial is set before start so the synchronised device reports the matching sensor
    // revision.
    f.sim.set_state(d);
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    QCOMPARE(f.device()->getInfoCopy().getSensorRevision(), revision);
    const QList<QList<double>> tests = test_spectra(set);

    int measured_methods = 0;
    int inside = 0;
    for (const cq_scenario_ptr& scenario : CDB()->get_scenarios()) {
        const QList<cq_vx1state_ptr> steps = CDB()->get_vx1states(scenario, revision);
        // Every device_type 1 scenario must have steps for this revision; other scenarios without
        // steps are skipped.
        if (scenario->device_type == 1)
            QVERIFY2(!steps.isEmpty(), qPrintable(scenario->name_internal));
        if (steps.isEmpty())
            continue;
        const expectation e = expected_run(steps, tests);
        const QString name = QStringLiteral("%1 %2").arg(scenario->id).arg(scenario->name_internal);
        // Only device_type 1 scenarios count toward the 32 checked at the end.
        if (scenario->device_type == 1) {
            QVERIFY2(!e.results.isEmpty(), qPrintable(name));
            ++measured_methods;
        }

        // a calibration forgets the zero stored by the method before
        arrivals calibrated(f.device(), &vexametdevice::onCalibrationComplete);
        // Calibrating before each scenario means round 0 never finds a stored zero.
        f.device()->calibrate();
        QTRY_COMPARE_WITH_TIMEOUT(calibrated.count, 1, 10000);

        // twice: the second run offers the zero the first one stored
        for (int round = 0; round < 2; ++round) {
            statemachine sm;
            smdriver driver(&sm);
            // The driver accepts the reuse offer, so round 1 measures no zero.
            driver.reuse_zero = true;
            f.sim.clear_log();
            if (round == 0 && e.measurements)
                f.sim.queue_spectra({zero_spectra});
            // With 3 measurements, round 0 queues the zero plus 2 tests and round 1 the same 2
            // tests.
            for (int n = 0; n + 1 < e.measurements; ++n)
                f.sim.queue_spectra({tests[n]});
            sm.loadScenario(scenario->id);
            sm.continueExecution();
            QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(name), 10000);
            // Lets pending events reach the driver before its event list is inspected.
            QCoreApplication::processEvents();
            QVERIFY2(!driver.events.join(QLatin1Char('|')).contains(QLatin1String("crashed")),
                     qPrintable(name + QLatin1Char(' ') + driver.events.join(QLatin1Char('|'))));
            QVERIFY2(sm.isFinished(), qPrintable(name));
            QCOMPARE(driver.events.last(), QStringLiteral("finished"));
            QCOMPARE(driver.events.count(QStringLiteral("finished")), 1);
            const QList<double> got = values_of(sm);
            bool match = got.size() == e.results.size();
            for (int n = 0; match && n < got.size(); ++n)
                match = same(got[n], e.results[n]);
            QVERIFY2(match, qPrintable(name + QStringLiteral(": got ") + texts(got) + QStringLiteral(", expected ")
                                       + texts(e.results)));
            for (const mresult& r : sm.results)
                QCOMPARE(r.scenario_id, scenario->id);
            const int offered = driver.events.count(QStringLiteral("askReuse"));
            // Each device measurement appears as one h2omea command in the simulator log.
            const int mea = f.sim.commands().count(QStringLiteral("h2omea"));
            if (e.measurements == 0) {
                QCOMPARE(mea, 0);
            } else if (round == 0) {
                QCOMPARE(offered, 0);
                // Round 0 measures the zero itself, so the full count is expected.
                QCOMPARE(mea, e.measurements);
            } else {
                QCOMPARE(offered, 1);
                QCOMPARE(mea, e.measurements - 1);
            }
            // Every queued spectrum must have been consumed, neither too few nor too many
            // measurements.
            QCOMPARE(f.sim.queued_spectra(), 0);
        }
        for (double v : e.results)
            inside += std::isfinite(v) ? 1 : 0;
    }
    QCOMPARE(measured_methods, 32);
    // the sets reach both ends: all inside, or every first result beyond the limit
    if (set == QLatin1String("dark"))
        QCOMPARE(inside, 0);
    else
        QVERIFY(inside >= 34);
}

void tst_statemachine_programs::virtual_device()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    vexametdevice* device = f.device();
    // The virtual connection has no simulator answers; spectra come from the handler below.
    device->connect_virtual_debug();
    QTRY_COMPARE_WITH_TIMEOUT(device->getStatus(), vxs_synchronised, 15000);

    // the view feeds the spectra each time the virtual device is asked to measure
    QList<QList<double>> feed{zero_spectra, test_spectra(QStringLiteral("inside"))[0]};
    int asked = 0;
    // Each measure request is answered with the next feed spectrum through a queued call, so the
    // answer arrives after the signal returns; a third request would get none.
    connect(device, &vexametdevice::virtual_measure_called, this, [&] {
        ++asked;
        if (!feed.isEmpty())
            QMetaObject::invokeMethod(device, "virtual_measure_input", Qt::QueuedConnection,
                                      Q_ARG(QList<double>, feed.takeFirst()));
    });
    const int free_chlorine = 1;
    const int revision = device->getInfoCopy().getSensorRevision();
    // Expected value from the first inside test spectrum against the zero.
    const expectation e = expected_run(CDB()->get_vx1states(free_chlorine, revision), test_spectra("inside"));
    QCOMPARE(e.results.size(), 1);
    statemachine sm;
    smdriver driver(&sm);
    sm.loadScenario(free_chlorine);
    sm.continueExecution();
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 10000);
    QCOMPARE(driver.events.last(), QStringLiteral("finished"));
    // Two requests: the zero and one test.
    QCOMPARE(asked, 2);
    QCOMPARE(sm.results.size(), size_t(1));
    QVERIFY(same(sm.results[0].value, e.results[0]));
    QVERIFY(std::isfinite(sm.results[0].value));
}

QTEST_MAIN(tst_statemachine_programs)
#include "tst_statemachine_programs.moc"
