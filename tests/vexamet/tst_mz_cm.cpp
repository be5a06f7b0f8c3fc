/*
 * Checks mz_cm and mz_cm_delta against colour_reference and against fixed figures. The cases cover
 * the coordinates of a measurement, the effect of the seventh channel, measurements built from
 * deltas, difference and ratio deltas, the rejection of an unknown delta type, and the text
 * layout. values19() flattens either type into the same 19 values, so results compare as lists.
 */
#include "colour_reference.h"
#include "devices/vexamet/mz_cm.h"
#include "devices/vexamet/mz_cm_delta.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

// Colour measurements, their differences and ratios, and their log text.
class tst_mz_cm : public QObject
{
    Q_OBJECT

private slots:
    void measurement_of_ones();
    void seventh_channel_does_not_change_the_coordinates();
    void measurement_from_delta();
    void deltas_of_a_measurement_with_itself_data();
    void deltas_of_a_measurement_with_itself();
    void difference_subtracts_without_recomputing();
    void ratio_divides_second_by_first();
    void unknown_delta_type_throws();
    void text_form();
};

namespace {
const double ones[7] = {1, 1, 1, 1, 1, 1, 1};

// the 19 values of a measurement or delta in field order
template <typename T>
QList<double> values19(const T& m)
{
    QList<double> out;
    for (double v : m.spectra_)
        out << v;
    for (const double* triple : {m.xyzbig_, m.lab_, m.luv_, m.yxY_})
        out << triple[0] << triple[1] << triple[2];
    return out;
}

bool near(double a, double b)
{
    // Absolute tolerance of 1e-5, finer than the four decimals the text form prints.
    return std::abs(a - b) < 1e-5;
}

// Row # k lists the k-th value of each triple: # 0 holds X, L, L and x, and # 2 holds Z, b, v and
// Y. Channels of 1 give X = 99.1588, Y = L = 100 and Z = 99.8683.
const QString ones_text = QStringLiteral(
    "Spectra:\t1.0000\t1.0000\t1.0000\t1.0000\t1.0000\t1.0000\t1.0000\t\n"
    "No. #\txyz\t\tlab\t\tluv\t\tyxY\n"
    "# 0\t99.1588\t\t100.0000\t\t100.0000\t\t0.3316\n"
    "# 1\t100.0000\t\t-1.4059\t\t0.2089\t\t0.3344\n"
    "# 2\t99.8683\t\t0.0878\t\t0.4740\t\t100.0000\n");
}

void tst_mz_cm::measurement_of_ones()
{
    const mz_cm m(ones, 0);
    const colour_reference ref(ones);
    QCOMPARE(m.mode_, 0);
    QVERIFY(near(m.xyzbig_[0], ref.X) && near(m.xyzbig_[1], ref.Y) && near(m.xyzbig_[2], ref.Z));
    QVERIFY(near(m.lab_[0], ref.L) && near(m.lab_[1], ref.a) && near(m.lab_[2], ref.b));
    QVERIFY(near(m.luv_[0], ref.L) && near(m.luv_[1], ref.u) && near(m.luv_[2], ref.v));
    // yxY_ is compared in the order x, y, Y.
    QVERIFY(near(m.yxY_[0], ref.x) && near(m.yxY_[1], ref.y) && near(m.yxY_[2], ref.Y));
    // the figures given for this case
    QVERIFY(near(m.xyzbig_[0], 99.15884) && near(m.xyzbig_[2], 99.86830));
    QVERIFY(near(m.lab_[1], -1.40588) && near(m.lab_[2], 0.08784));
}

void tst_mz_cm::seventh_channel_does_not_change_the_coordinates()
{
    const double other[7] = {1, 1, 1, 1, 1, 1, 250};
    const mz_cm a(ones, 0), b(other, 3);
    QCOMPARE(b.spectra_[6], 250.0);
    QCOMPARE(b.mode_, 3);
    // mid(7) drops the spectra, so only the 12 coordinates must match; the seventh channel is kept
    // in spectra_ but does not enter them.
    QCOMPARE(values19(b).mid(7), values19(a).mid(7));
}

void tst_mz_cm::measurement_from_delta()
{
    const double s[7] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5};
    const mz_cm a(s, 2), b(ones, 2);
    const mz_cm_delta d(&a, &b, mz_cm_delta::difference);
    const mz_cm read(&d);
    QCOMPARE(values19(read), values19(d));
    QCOMPARE(read.mode_, -1);

    // A null delta gives all 19 values zero; any measurement built from a delta has mode -1.
    const mz_cm none(static_cast<const mz_cm_delta*>(nullptr));
    QCOMPARE(values19(none), QVector<double>(19, 0.0).toList());
    QCOMPARE(none.mode_, -1);
}

void tst_mz_cm::deltas_of_a_measurement_with_itself_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<double>>("expected");

    const mz_cm m(ones, 0);
    // Dividing a measurement by itself gives seven channels of 1, 9 / 9 included, so its values
    // are those of the measurement of ones.
    QTest::newRow("ratio is the measurement of ones") << int(mz_cm_delta::ratio) << values19(m);
    QTest::newRow("difference is zero") << int(mz_cm_delta::difference) << QVector<double>(19, 0.0).toList();
}

void tst_mz_cm::deltas_of_a_measurement_with_itself()
{
    QFETCH(int, type);
    QFETCH(QList<double>, expected);
    const double s[7] = {0.8, 1.2, 0.4, 2.0, 1.1, 0.7, 9.0};
    const mz_cm m(s, 1);
    const mz_cm_delta d(&m, &m, type);
    QCOMPARE(d.deltatype_, type);
    QVERIFY(d.first_ == &m && d.second_ == &m);
    const QList<double> actual = values19(d);
    for (int i = 0; i < 19; ++i)
        QVERIFY2(near(actual.at(i), expected.at(i)), qPrintable(QString::number(i)));
}

void tst_mz_cm::difference_subtracts_without_recomputing()
{
    const double sa[7] = {2, 2, 2, 2, 2, 2, 5};
    const mz_cm a(sa, 0), b(ones, 0);
    const mz_cm_delta d(&a, &b, mz_cm_delta::difference);
    const QList<double> va = values19(a), vb = values19(b), vd = values19(d);
    // Exact equality holds because each of the 19 values is subtracted directly. Channels of 2
    // give L of about 130.15, so the difference's L is about 30.15, not the 100 that converting
    // the channel difference would give.
    for (int i = 0; i < 19; ++i)
        QCOMPARE(vd.at(i), va.at(i) - vb.at(i));
    // the converted difference of channels would be the measurement of ones
    QVERIFY(!near(d.lab_[0], b.lab_[0]));
}

void tst_mz_cm::ratio_divides_second_by_first()
{
    const double sa[7] = {2, 4, 1, 0.5, 8, 1, 0};
    const double sb[7] = {1, 1, 1, 1, 1, 1, 1};
    const mz_cm a(sa, 0), b(sb, 0);
    const mz_cm_delta d(&a, &b, mz_cm_delta::ratio);
    // Each channel of b divided by a's: 1 / 2 = 0.5, 1 / 4 = 0.25; the seventh, 1 / 0, is
    // infinite.
    const double expected[6] = {0.5, 0.25, 1, 2, 0.125, 1};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(d.spectra_[i], expected[i]);
    QVERIFY(std::isinf(d.spectra_[6]));
    // Unlike the difference, the ratio's coordinates match those the reference computes from the
    // six divided channels.
    const colour_reference ref(expected);
    QVERIFY(near(d.xyzbig_[1], ref.Y) && near(d.lab_[1], ref.a) && near(d.yxY_[0], ref.x));
}

void tst_mz_cm::unknown_delta_type_throws()
{
    const mz_cm m(ones, 0);
    try {
        // A delta type of 2 must throw; QFAIL ends the test if construction returns normally.
        mz_cm_delta(&m, &m, 2);
        QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("colormeasurement deltatype unknown"));
    }
}

void tst_mz_cm::text_form()
{
    const mz_cm m(ones, 0);
    QCOMPARE(m.toString(), ones_text);
    // A ratio of a measurement with itself prints exactly like the measurement of ones.
    QCOMPARE(mz_cm_delta(&m, &m, mz_cm_delta::ratio).toString(), ones_text);

    const double counting[7] = {1, 2, 3, 4, 5, 6, 7};
    QVERIFY(mz_cm(counting, 0).toString().startsWith(
        QStringLiteral("Spectra:\t1.0000\t2.0000\t3.0000\t4.0000\t5.0000\t6.0000\t7.0000\t\nNo. #\t")));
}

QTEST_GUILESS_MAIN(tst_mz_cm)
#include "tst_mz_cm.moc"
