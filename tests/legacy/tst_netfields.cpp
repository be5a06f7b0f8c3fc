/*
 * Checks the text that netfields produces for doubles, times and unsigned values in cloud field
 * lists, through data-driven rows read with QFETCH.
 */
#include "legacy/protocol/netfields.h"

#include <QDateTime>
#include <QtTest>

#include <limits>

// Text forms of the cloud field lists.
class tst_netfields : public QObject
{
    Q_OBJECT

private slots:
    void number_text_data();
    void number_text();
    void seconds_text_data();
    void seconds_text();
    void unsigned_text();
};

void tst_netfields::number_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // The rows follow C's %g style: six significant digits, exponent form once the exponent is
    // below -4 or at least 6, no trailing zeros, and lower-case inf and nan.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("7.456") << 7.456 << "7.456";
    QTest::newRow("7.0") << 7.0 << "7";
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("rounded to 6 digits") << 7.1234567 << "7.12346";
    QTest::newRow("1234567.891") << 1234567.891 << "1.23457e+06";
    QTest::newRow("999999") << 999999.0 << "999999";
    QTest::newRow("0.00001") << 0.00001 << "1e-05";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("+inf") << inf << "inf";
    QTest::newRow("-inf") << -inf << "-inf";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

void tst_netfields::number_text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // the application's locale must not change the form
    const QLocale saved;
    // German uses a comma as the decimal separator, so a conversion that followed the locale would
    // give "7,456".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString got = netfields::number_text(value);
    // The default locale is restored before QCOMPARE, because a failing QCOMPARE returns early and
    // would leave German set for later rows.
    QLocale::setDefault(saved);
    QCOMPARE(got, text);
}

void tst_netfields::seconds_text_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << "0";
    QTest::newRow("2023") << QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC) << "1700000000";
    QTest::newRow("local time counts as its UTC second")
        << QDateTime::fromSecsSinceEpoch(1700000000, Qt::OffsetFromUTC, 3600) << "1700000000";
    // 2106-02-07 06:28:14 UTC is second 4294967294, one below 2^32-1.
    QTest::newRow("last second") << QDateTime(QDate(2106, 2, 7), QTime(6, 28, 14), Qt::UTC) << "4294967294";
    // These last three rows give the same 4294967295 for the second 4294967295 itself, for a time
    // before 1970 and for an invalid QDateTime.
    QTest::newRow("beyond 32 bits") << QDateTime(QDate(2106, 2, 7), QTime(6, 28, 15), Qt::UTC) << "4294967295";
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << "4294967295";
    QTest::newRow("invalid") << QDateTime() << "4294967295";
}

void tst_netfields::seconds_text()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(netfields::seconds_text(time), text);
}

void tst_netfields::unsigned_text()
{
    // Both ends of the 32-bit unsigned range.
    QCOMPARE(netfields::unsigned_text(0), QStringLiteral("0"));
    QCOMPARE(netfields::unsigned_text(4294967295u), QStringLiteral("4294967295"));
}

QTEST_GUILESS_MAIN(tst_netfields)
#include "tst_netfields.moc"
