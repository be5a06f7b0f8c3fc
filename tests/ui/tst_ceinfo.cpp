// The Brivola test window over a link to the simulated Brivola, in a temporary
// home: titles and labels, measuring once a second while running, the CSV log.
#include "screentest.h"
#include "screentestkit.h"

#include "app/hostapi.h"
#include "devices/brivola/ble_device.h"
#include "support/logcapture.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "support/testhome.h"
#include "ui/views/ceinfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The byte string the window writes to the simulator's command target to ask for a measurement;
// measure_commands counts the writes equal to it.
const QByteArray measure_command = QByteArray::fromHex("600100");

// A window on a new link to the simulated Brivola "Brivola 123" at
// 00:A0:50:11:22:33; the data folder exists unless told otherwise.
struct ce_rig
{
    // The simulator is installed and preset before the link and window exist. Passing false skips
    // making the data folder, so the log cannot be written.
    explicit ce_rig(bool data_folder = true)
    {
        sim.install();
        sim.preset_empty(41);
        if (data_folder)
            QDir().mkpath(hostapi::get_dir_path(hostapi::dir_userdata));
        link = std::make_unique<ble_device>(
            nullptr, simbrivolascan::device(QStringLiteral("Brivola 123"), QStringLiteral("00:a0:50:11:22:33")));
        window = std::make_unique<ceinfo>(nullptr, link.get());
        // recorded after the window's own slots (the link reports later, from the event loop)
        QObject::connect(link.get(), &ble_device::initiated, [this] { titles << window->title_label()->text(); });
        // Together with the initiated hook, this fills titles with one entry per link report, in
        // order.
        QObject::connect(link.get(), &ble_device::ready, [this] { titles << window->title_label()->text(); });
        window->resize(420, 320);
        window->show();
    }
    // Teardown runs in reverse order: the window goes before the link it holds, and the link goes
    // before the simulator is uninstalled. home is declared first, so it is destroyed last.
    ~ce_rig()
    {
        window.reset();
        link.reset();
        sim.uninstall();
    }

    bool wait_ready()
    {
        // Start/Stop is enabled only after the link is ready; this waits up to 20 seconds for
        // that.
        return QTest::qWaitFor([this] { return window->start_stop_button()->isEnabled(); }, 20000);
    }
    int measure_commands() const { return sim.writes_to(simbrivola::t_cmd).count(measure_command); }
    // A missing file gives an empty list. Content without a final newline comes back as a single
    // "unterminated:" entry, so comparisons show the raw text. Otherwise the empty piece after the
    // last newline is dropped.
    QStringList log_lines() const
    {
        QFile f(window->log_path());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString all = QString::fromUtf8(f.readAll());
        QStringList lines = all.split(QLatin1Char('\n'));
        if (!all.endsWith(QLatin1Char('\n')))
            return {QStringLiteral("unterminated: ") + all};
        lines.removeLast();
        return lines;
    }

    testhome home;
    simbrivola sim;
    std::unique_ptr<ble_device> link;
    std::unique_ptr<ceinfo> window;
    QStringList titles;
};

} // namespace

class tst_ceinfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connects_and_shows_the_device();
    void start_measures_at_once_then_every_second();
    void ticks_wait_for_a_measurement_under_way();
    void stop_during_a_measurement_still_shows_it();
    void exit_disconnects_and_keeps_the_window();
    void unwritable_log_is_warned();

private:
    QTranslator m_english;
};

void tst_ceinfo::initTestCase()
{
    screentest::quiet_debug();
    screenharness::apply_design();
    QVERIFY(screentest::install_english(m_english));
}

void tst_ceinfo::connects_and_shows_the_device()
{
    ce_rig rig;
    ceinfo* w = rig.window.get();
    // Before the link reports, the window shows the connecting title, hides its content and keeps
    // Start disabled.
    QCOMPARE(w->title_label()->text(), QStringLiteral("Connecting..."));
    QVERIFY(!w->content()->isVisible());
    QVERIFY(!w->start_stop_button()->isEnabled());
    QCOMPARE(w->start_stop_button()->text(), QStringLiteral("Start"));
    QCOMPARE(w->exit_button()->text(), QStringLiteral("Exit"));
    // the file is named by the window's start time, in the data folder
    const QFileInfo log(w->log_path());
    // The log path is fixed at construction, before any measurement, in the user data folder of
    // the temporary home.
    QCOMPARE(log.absolutePath(), QFileInfo(hostapi::get_dir_path(hostapi::dir_userdata)).absoluteFilePath());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}_\\d\\d-\\d\\d-\\d\\d\\.csv$"))
                 .match(log.fileName())
                 .hasMatch(),
             qPrintable(log.fileName()));

    QVERIFY(rig.wait_ready());
    QVERIFY(screenharness::find_label(QStringLiteral("Log file location:\n") + w->log_path(), w));
    // The title is "Reading device..." when initiated fires and "Brivola CE Test" once ready.
    QCOMPARE(rig.titles, (QStringList{"Reading device...", "Brivola CE Test"}));
    QVERIFY(w->content()->isVisible());
    QCOMPARE(w->name_label()->text(), QStringLiteral("Name:\tBrivola 123"));
    // Here the serial matches the last three address bytes, 11:22:33, without colons.
    QCOMPARE(w->serial_label()->text(), QStringLiteral("Serial:\t112233"));
    QVERIFY(!w->measurement_heading()->isVisible());
    QVERIFY(!w->measurement_label()->isVisible());
    QVERIFY(!w->running());
    QCOMPARE(rig.measure_commands(), 0);
}

// Start measures at once, then once a second; every measurement is shown and
// appended to the log with the reception time and the six raw values.
void tst_ceinfo::start_measures_at_once_then_every_second()
{
    ce_rig rig;
    QVERIFY(rig.wait_ready());
    ceinfo* w = rig.window.get();
    QSignalSpy received(rig.link.get(), &ble_device::measure_received);
    screenharness::click(w->start_stop_button());
    QVERIFY(w->running());
    QCOMPARE(w->start_stop_button()->text(), QStringLiteral("Stop"));
    QCOMPARE(rig.measure_commands(), 1); // before any tick
    QVERIFY(received.wait(5000));
    QVERIFY(w->measurement_label()->isVisible());
    QVERIFY(w->measurement_heading()->isVisible());
    QCOMPARE(w->measurement_label()->text(),
             QStringLiteral("LED #\tCH0\tCH1\nLED 1:\t1\t2\nLED 2:\t3\t4\nLED 3:\t5\t6"));
    QVERIFY(screentestkit::shoot(w, QStringLiteral("ceinfo_measured")));
    // the measurement clicked: the sound module was found and made its effect
    const QObject* effect = w->findChild<QObject*>(QStringLiteral("tellamo_click"), Qt::FindDirectChildrenOnly);
    QVERIFY(effect);
    QCOMPARE(effect->metaObject()->className(), "QSoundEffect");

    // the next come with the ticks
    QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 3, 5000);
    screenharness::click(w->start_stop_button());
    QCOMPARE(w->start_stop_button()->text(), QStringLiteral("Start"));
    QVERIFY(!w->tick_timer()->isActive());
    // Each command gets one answer, so waiting until the counts match lets a measurement still in
    // flight at Stop arrive before the log is read.
    QTRY_COMPARE(rig.measure_commands(), received.count());
    const QStringList lines = rig.log_lines();
    QCOMPARE(lines.size(), received.count());
    // Each line holds the serial, the reception time as seconds since the epoch, the same time as
    // a stamp, and the six raw values. Only the first comma is followed by a space.
    const QRegularExpression shape(QStringLiteral("^112233, (\\d+),(\\d\\d-\\d\\d-\\d{4}_\\d\\d-\\d\\d-\\d\\d),1,2,3,4,5,6$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = shape.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        // Times are only required to lie within a minute of now, which tolerates slow runs.
        QVERIFY(qAbs(m.captured(1).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
        const QDateTime written = QDateTime::fromString(m.captured(2), QStringLiteral("dd-MM-yyyy_HH-mm-ss"));
        QVERIFY(written.isValid());
        QVERIFY(qAbs(written.secsTo(QDateTime::currentDateTime())) < 60);
    }
}

// Ticks measure only while the device is ready: a measurement that is not
// answered lets every tick pass.
void tst_ceinfo::ticks_wait_for_a_measurement_under_way()
{
    ce_rig rig;
    QVERIFY(rig.wait_ready());
    ceinfo* w = rig.window.get();
    // The fault targets the next write to the command target, the first measure command, so that
    // request is never answered.
    rig.sim.set_fault(simbrivola::no_answer, rig.sim.writes_to(simbrivola::t_cmd).size() + 1);
    QSignalSpy ticks(w->tick_timer(), &QTimer::timeout);
    screenharness::click(w->start_stop_button());
    QCOMPARE(rig.measure_commands(), 1);
    // Two ticks pass while the link waits in psWaitMeasure; neither sends another command, so the
    // count stays at 1.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
    QCOMPARE(rig.link->get_state(), ble_device::psWaitMeasure);
    QCOMPARE(rig.measure_commands(), 1);
    QVERIFY(!w->measurement_label()->isVisible());
    QVERIFY(rig.log_lines().isEmpty());
}

void tst_ceinfo::stop_during_a_measurement_still_shows_it()
{
    ce_rig rig;
    QVERIFY(rig.wait_ready());
    ceinfo* w = rig.window.get();
    QSignalSpy received(rig.link.get(), &ble_device::measure_received);
    screenharness::click(w->start_stop_button());
    // Stop comes before the simulator answers. The answer still arrives and is shown and logged
    // once, and no tick follows.
    screenharness::click(w->start_stop_button()); // before the answer
    QVERIFY(!w->running());
    QVERIFY(received.wait(5000));
    QVERIFY(w->measurement_label()->isVisible());
    QCOMPARE(rig.log_lines().size(), 1);
    QVERIFY(!w->tick_timer()->isActive());
    QCOMPARE(rig.measure_commands(), 1);
}

void tst_ceinfo::exit_disconnects_and_keeps_the_window()
{
    ce_rig rig;
    QVERIFY(rig.wait_ready());
    ceinfo* w = rig.window.get();
    QSignalSpy disconnected(rig.link.get(), &ble_device::disconnected);
    screenharness::click(w->start_stop_button());
    // Exiting while running disconnects the link once and stops the timer. The window stays shown
    // with running() true, "Stop" on the button and the ready title.
    screenharness::click(w->exit_button());
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!w->tick_timer()->isActive());
    QVERIFY(w->isVisible());
    QVERIFY(w->running());
    QCOMPARE(w->start_stop_button()->text(), QStringLiteral("Stop"));
    QCOMPARE(w->title_label()->text(), QStringLiteral("Brivola CE Test"));
    QCOMPARE(rig.link->get_state(), ble_device::psNotconn);
}

// A log line that cannot be written is lost with one warning; the measurement
// is still shown.
void tst_ceinfo::unwritable_log_is_warned()
{
    // Without the data folder, writing the log fails.
    ce_rig rig(false);
    QVERIFY(rig.wait_ready());
    ceinfo* w = rig.window.get();
    QSignalSpy received(rig.link.get(), &ble_device::measure_received);
    logcapture log(false);
    screenharness::click(w->start_stop_button());
    QVERIFY(received.wait(5000));
    screenharness::click(w->start_stop_button());
    QVERIFY(w->measurement_label()->isVisible());
    // The one measurement gives exactly one warning naming the path, and no file is created.
    QCOMPARE(log.count(QStringLiteral("Measurement log not written to ") + w->log_path()), 1);
    QVERIFY(!QFile::exists(w->log_path()));
}

QTEST_MAIN(tst_ceinfo)
#include "tst_ceinfo.moc"
