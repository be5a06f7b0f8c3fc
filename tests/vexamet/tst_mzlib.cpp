/*
 * Checks the mzlib curve evaluators, the decimal scaling helpers and the spectra-to-colour
 * conversion with QtTest data tables. The three curve functions are wrapped to one signature, so a
 * single table holds rows for all of them, each compared with a worked value within 1e-9. Refusals
 * are checked through the critical message each rejected input logs, matched by an anchored
 * regular expression through ignoreMessage, which also fails the test if the message never
 * arrives. Conversion rows are compared output by output with colour_reference, built from the
 * same channel array.
 */
#include "colour_reference.h"
#include "devices/vexamet/mzlib.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

// Curve evaluators, coefficient scaling and the spectra conversion.
class tst_mzlib : public QObject
{
    Q_OBJECT

private slots:
    void curves_data();
    void curves();
    void polyinter_refusals_data();
    void polyinter_refusals();
    void polyinter_of_one_value();
    void sums_with_too_few_coefficients_give_no_result_data();
    void sums_with_too_few_coefficients_give_no_result();
    void decimal_scaling();
    void interlimits_refuses_without_ending_the_process();
    void spectra_conversion_data();
    void spectra_conversion();
    void spectra_conversion_edge_values();
};

using curve = double (*)(const QList<double>&, const QList<double>&, int);
// Registers the function-pointer type with Qt's meta-type system, which QTest::addColumn and
// QFETCH need for the function column.
Q_DECLARE_METATYPE(curve)

namespace {
// Gives exponential, power and polyinter one three-argument shape so curves() can call any of
// them; exponential and power ignore the order.
double exponential3(const QList<double>& v, const QList<double>& c, int) { return mzlib::exponential(v, c); }
double power3(const QList<double>& v, const QList<double>& c, int) { return mzlib::power(v, c); }
double polyinter3(const QList<double>& v, const QList<double>& c, int order) { return mzlib::polyinter(v, c, order); }

// Entry 0 is the constant and entry 1 (0 here) has no term in order6_by_hand; entry k+1 holds the
// x^k factor times 10^k, so -78.102157216167 becomes -7.8102157216167 and -172.86863458713 becomes
// -0.00017286863458713 there.
const QList<double> order6_coefficients = {3.1744921209651,   0,
                                           -78.102157216167,  731.00495690025,
                                           -2404.2282462459,  -3160.1930617029,
                                           -899.29300640682,  -172.86863458713};

// the order-6 example written out with its unscaled factors
double order6_by_hand(double x)
{
    // Written with the factors already scaled, so an error in the scaling would not cancel out of
    // both sides of the comparison.
    return 3.1744921209651 - 7.8102157216167 * x + 7.3100495690025 * x * x - 2.4042282462459 * std::pow(x, 3)
           - 0.31601930617029 * std::pow(x, 4) - 0.0089929300640682 * std::pow(x, 5)
           - 0.00017286863458713 * std::pow(x, 6);
}
}

void tst_mzlib::curves_data()
{
    // Rows carry the evaluator to call, so one test method covers all three curves.
    QTest::addColumn<curve>("function");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("expected");

    // Value 0.5 with coefficients {1, 2, 1, 0} gives 1 + 2·e^0.5, about 4.29744.
    QTest::newRow("exponential one value") << &exponential3 << QList<double>{0.5} << QList<double>{1, 2, 1, 0} << 0
                                           << 1 + 2 * std::pow(std::pow(2.71828182846, 1.0), 0.5);
    QTest::newRow("exponential offset and width")
        << &exponential3 << QList<double>{1.0} << QList<double>{0, 3, 2, 1} << 0 << 3 * std::exp(1.0);
    // With no values only the first coefficient is returned: 3.
    QTest::newRow("exponential no values") << &exponential3 << QList<double>{} << QList<double>{3} << 0 << 3.0;
    QTest::newRow("power one value") << &power3 << QList<double>{3} << QList<double>{1, 2, 2, 1} << 0 << 33.0;
    // The one-value row gives 33; a second value 1 with the block {1, 3, 0} adds 1, making 34, and
    // the eighth coefficient 99 lies beyond the 1 + 3 per value that two values use.
    QTest::newRow("power two values, extra coefficient ignored")
        << &power3 << QList<double>{3, 1} << QList<double>{1, 2, 2, 1, 1, 3, 0, 99} << 0 << 34.0;
    // Order 2 trace: constant 4, the 0 adds nothing, then 10/10·0.5 + 100/100·0.25, so 4 + 0.5 +
    // 0.25 = 4.75.
    QTest::newRow("polyinter one value") << &polyinter3 << QList<double>{0.5} << QList<double>{4, 0, 10, 100} << 2
                                         << 4.75;
    // Order 1 gives blocks of two after the constant, {7, 10} and {7, 20}: 1 + 10/10·2 + 20/10·3 =
    // 9, so the first entry of each block does not enter the sum.
    QTest::newRow("polyinter two values") << &polyinter3 << QList<double>{2, 3} << QList<double>{1, 7, 10, 7, 20}
                                          << 1 << 9.0;
    QTest::newRow("polyinter order 6, constant exact")
        << &polyinter3 << QList<double>{0.5} << order6_coefficients << 6 << order6_by_hand(0.5);
    // The same evaluation pinned to a literal, so a change to order6_by_hand itself would also
    // show.
    QTest::newRow("polyinter order 6, about 0.7763")
        << &polyinter3 << QList<double>{0.5} << order6_coefficients << 6 << 0.7763331848540771;
}

void tst_mzlib::curves()
{
    QFETCH(curve, function);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, coefficients);
    QFETCH(int, order);
    QFETCH(double, expected);
    const double result = function(values, coefficients, order);
    // Absolute tolerance 1e-9; on failure the result is printed with 17 significant digits so it
    // can be copied back into a row.
    QVERIFY2(std::abs(result - expected) < 1e-9, qPrintable(QString::number(result, 'g', 17)));
}

void tst_mzlib::polyinter_refusals_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("message");

    // Each pattern is anchored at both ends, so the logged text must match exactly, echoed values,
    // coefficients and order included; every refused call returns 0.
    QTest::newRow("no values") << QList<double>{} << QList<double>{4, 0, 10, 100} << 2
                               << "^invalid polyinter parameters: \\(\\) \\(4, 0, 10, 100\\) 2$";
    QTest::newRow("order 0") << QList<double>{0.5} << QList<double>{4, 0} << 0
                             << "^invalid polyinter parameters: \\(0.5\\) \\(4, 0\\) 0$";
    QTest::newRow("no coefficients") << QList<double>{0.5} << QList<double>{} << 2
                                     << "^invalid polyinter parameters: \\(0.5\\) \\(\\) 2$";
    // Three coefficients leave the constant and an incomplete block of two where order 2 needs
    // three; this message echoes only the entries after the constant.
    QTest::newRow("partial block") << QList<double>{0.5} << QList<double>{4, 0, 10} << 2
                                   << "^invalid polyinter parameters 2: \\(0.5\\) \\(0, 10\\) 2$";
    QTest::newRow("two values, one block") << QList<double>{0.5, 1} << QList<double>{4, 0, 10, 100} << 2
                                           << "^invalid polyinter parameters 3: 2 3 2$";
}

void tst_mzlib::polyinter_refusals()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, coefficients);
    QFETCH(int, order);
    QFETCH(QString, message);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
    QCOMPARE(mzlib::polyinter(values, coefficients, order), 0.0);
}

void tst_mzlib::polyinter_of_one_value()
{
    // The single-value overload takes x, the constant and the factors of x, x², …; true divides
    // the k-th factor by 10^k: 1 + 3·2 + 4·4 = 23 becomes 1 + 0.3·2 + 0.04·4 = 1.76, and empty
    // factors leave only the constant.
    QCOMPARE(mzlib::polyinter(2.0, 1.0, {3, 4}, false), 1.0 + 3 * 2 + 4 * 4);
    QCOMPARE(mzlib::polyinter(2.0, 1.0, {3, 4}, true), 1.0 + 0.3 * 2 + 0.04 * 4);
    QCOMPARE(mzlib::polyinter(2.0, 1.5, {}, true), 1.5);
}

void tst_mzlib::sums_with_too_few_coefficients_give_no_result_data()
{
    QTest::addColumn<curve>("function");
    QTest::addColumn<QString>("message");
    QTest::newRow("exponential") << &exponential3 << "^invalid exponential parameters: ";
    QTest::newRow("power") << &power3 << "^invalid power parameters: ";
}

void tst_mzlib::sums_with_too_few_coefficients_give_no_result()
{
    QFETCH(curve, function);
    QFETCH(QString, message);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
    // Two values need seven coefficients, one plus three per value; six is one short, and both
    // sums give NaN with a critical message rather than a partial result.
    QVERIFY(std::isnan(function({0.5, 1.0}, {1, 2, 1, 0, 2, 1}, 0)));
}

void tst_mzlib::decimal_scaling()
{
    // The list helpers divide or multiply entry i by 10^(i+1): 1000 at index 2 becomes 1, and 3
    // becomes 3000.
    QCOMPARE(mzlib::unpow_qlist({10, 100, 1000}), (QList<double>{1, 1, 1}));
    QCOMPARE(mzlib::pow_qlist({1, 2, 3}), (QList<double>{10, 200, 3000}));
    QCOMPARE(mzlib::unpow_qlist({}), QList<double>{});

    // The array helpers take a start index: entries before it stay, entry i from the start on is
    // scaled by 10^(i - start + 1), so start 2 turns {1, 1, 1, 1} into {1, 1, 10, 100}.
    double up[] = {1, 1, 1, 1};
    mzlib::pow_array(up, 4, 2);
    QCOMPARE((QList<double>{up[0], up[1], up[2], up[3]}), (QList<double>{1, 1, 10, 100}));
    double down[] = {5, 10, 100, 1000};
    mzlib::unpow_array(down, 4, 1);
    QCOMPARE((QList<double>{down[0], down[1], down[2], down[3]}), (QList<double>{5, 1, 1, 1}));
    // A start equal to the length changes nothing.
    double untouched[] = {7, 7};
    mzlib::pow_array(untouched, 2, 2);
    QCOMPARE((QList<double>{untouched[0], untouched[1]}), (QList<double>{7, 7}));
}

void tst_mzlib::interlimits_refuses_without_ending_the_process()
{
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^interlimits is not supported"));
    // The helper logs a critical message and throws std::logic_error, which a caller can catch,
    // instead of ending the process.
    QVERIFY_EXCEPTION_THROWN(mzlib::interlimits({1}, {1, 2, 3}), std::logic_error);
}

void tst_mzlib::spectra_conversion_data()
{
    QTest::addColumn<QList<double>>("channels");

    // Y/100 = 0.008 puts the L* companding on its linear branch
    const double linear = 0.8 / (0.7618 * 100.0 / 2.3539);
    QTest::newRow("six ones") << QList<double>{1, 1, 1, 1, 1, 1};
    QTest::newRow("mixed channels") << QList<double>{0.3, 1.7, 0.9, 0.05, 2.4, 1.1};
    // Only the third channel is set; this is the same value as the linear row in
    // spectra_conversion_edge_values, where 100 / 2.3539 ≈ 42.4826883 is written out.
    QTest::newRow("linear branch") << QList<double>{0, 0, linear, 0, 0, 0};
    // A 500 in the seventh slot goes to both sides and must leave every output as the reference
    // computes it.
    QTest::newRow("seventh value unused") << QList<double>{1, 1, 1, 1, 1, 1, 500};
}

void tst_mzlib::spectra_conversion()
{
    QFETCH(QList<double>, channels);
    // Zero-initialised seven slots, so six-channel rows pass 0 as the seventh value.
    double s[7] = {};
    for (int i = 0; i < channels.size(); ++i)
        s[i] = channels.at(i);
    double xyz[3], lab[3], luv[3], yxY[3];
    mzlib::spectraConversion(s, xyz, lab, luv, yxY);

    const colour_reference ref(s);
    // Lab and Luv share L, and xyY repeats Y, so those reference fields appear twice among the
    // twelve expected outputs.
    const double expected[12] = {ref.X, ref.Y, ref.Z, ref.L, ref.a, ref.b, ref.L, ref.u, ref.v, ref.x, ref.y, ref.Y};
    const double actual[12] = {xyz[0], xyz[1], xyz[2], lab[0], lab[1], lab[2],
                               luv[0], luv[1], luv[2], yxY[0], yxY[1], yxY[2]};
    for (int i = 0; i < 12; ++i)
        QVERIFY2(std::abs(actual[i] - expected[i]) < 1e-5, qPrintable(QStringLiteral("output %1: %2 instead of %3")
                                                                          .arg(i)
                                                                          .arg(actual[i], 0, 'g', 12)
                                                                          .arg(expected[i], 0, 'g', 12)));
}

void tst_mzlib::spectra_conversion_edge_values()
{
    double xyz[3], lab[3], luv[3], yxY[3];

    // the figures for six channel values of 1, rounded to five decimals
    const double ones[6] = {1, 1, 1, 1, 1, 1};
    mzlib::spectraConversion(ones, xyz, lab, luv, yxY);
    // Ten figures against ten outputs; luv[0] is left out because it is the same L as lab[0].
    const double figures[] = {99.15884, 100.0, 99.86830, 100.0, -1.40588, 0.08784, 0.20889, 0.47399, 0.33160, 0.33442};
    const double results[] = {xyz[0], xyz[1], xyz[2], lab[0], lab[1], lab[2], luv[1], luv[2], yxY[0], yxY[1]};
    for (int i = 0; i < 10; ++i)
        QVERIFY2(std::abs(results[i] - figures[i]) < 1e-5, qPrintable(QString::number(i)));

    // linear branch: fy = 7.787 * 0.008 + 16 / 116
    const double linear[6] = {0, 0, 0.8 / 0.7618 / 42.4826883045, 0, 0, 0};
    mzlib::spectraConversion(linear, xyz, lab, luv, yxY);
    // L* = 116·fy − 16, so inverting it checks fy itself: 7.787·0.008 + 16/116 ≈ 0.062296 +
    // 0.137931 = 0.200227.
    QVERIFY(std::abs((lab[0] + 16.0) / 116.0 - 0.20023) < 1e-5);

    // all channels 0: coordinates 0, chromaticities NaN
    const double zeros[6] = {};
    mzlib::spectraConversion(zeros, xyz, lab, luv, yxY);
    QCOMPARE(xyz[1], 0.0);
    QVERIFY(std::abs(lab[0]) < 1e-12);
    // With every channel 0 the chromaticity ratios divide by a zero sum, which gives NaN rather
    // than an error.
    QVERIFY(std::isnan(luv[1]) && std::isnan(luv[2]) && std::isnan(yxY[0]) && std::isnan(yxY[1]));

    // a non-finite channel with a zero Z weight still makes Z NaN
    const double infinite[6] = {1, 1, 1, std::numeric_limits<double>::infinity(), 1, 1};
    mzlib::spectraConversion(infinite, xyz, lab, luv, yxY);
    QVERIFY(std::isinf(xyz[0]) && std::isinf(xyz[1]));
    // Infinity times a zero weight is NaN in IEEE arithmetic, and NaN stays NaN through the sum.
    QVERIFY(std::isnan(xyz[2]));
}

// Runs with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(tst_mzlib)
#include "tst_mzlib.moc"
