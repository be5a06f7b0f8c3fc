/*
 * Runs a connecting and measuring screen for one ble_device. The constructor builds the labels and
 * buttons, connects the device's signals and starts connecting at once. The title follows the
 * device through connected, initiated and ready, and on ready the device name and address digits
 * appear and Start is enabled. While running, a one-second timer asks for a measurement whenever
 * the device is ready. Each measurement received is shown, appended as a CSV line to one log file
 * in the user data folder, and followed by a click when the sound module is found.
 */
#include "ceinfo.h"

#include "app/hostapi.h"
#include "common/timestamp.h"
#include "devices/brivola/ble_device.h"
#include "ui/design.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Period of the measurement timer, in milliseconds.
constexpr int tick_ms = 1000;

using play_click = void (*)(QObject*);

// The click's module lies beside the program (or, for the tests, in the build
// folder); it is loaded at the first click and stays loaded. Without it the
// screen works on silently.
play_click click_player()
{
    // The static lambda runs once, so the search and any warning happen at the first click only; a
    // null result is kept too, and later clicks do not search again.
    static const play_click play = [] {
        const QString name = QStringLiteral("tellamo_sound");
        // The program's own folder is tried before the build-time module folder, and the first
        // library that exports the symbol is used.
        for (const QString& dir : {QCoreApplication::applicationDirPath(), QStringLiteral(TELLAMO_MODULE_DIR)}) {
            QLibrary module(dir + QLatin1Char('/') + name);
            if (const auto f = reinterpret_cast<play_click>(module.resolve("tellamo_play_click")))
                return f;
        }
        qWarning().noquote() << QStringLiteral("Click sound module %1 not found; the screen stays silent").arg(name);
        return play_click(nullptr);
    }();
    return play;
}

QLabel* text_label(QFont* font, bool wrap = false)
{
    // device names are shown as they stand, never as markup
    auto* label = new QLabel();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    if (font)
        label->setFont(*font);
    return label;
}

} // namespace

ceinfo::ceinfo(QWidget* parent, ble_device* device)
    : QWidget(parent)
    , m_device(device)
    , m_log_path(hostapi::get_dir_path(hostapi::dir_userdata) + QLatin1Char('/') + dtimestamp()
                 + QStringLiteral(".csv"))
    , m_timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::All, QPalette::Window, design::color_toolbar_bg);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = text_label(design::font_text_big);
    //% "Connecting..."
    m_title->setText(qtTrId("brivapp_title_connecting"));
    layout->addWidget(m_title, 0, Qt::AlignHCenter | Qt::AlignTop);

    m_content = new QWidget();
    m_content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* content = new QVBoxLayout(m_content);
    content->setSpacing(8);
    content->setContentsMargins(0, 0, 0, 0);
    m_name = text_label(design::font_text);
    m_serial = text_label(design::font_text);
    QLabel* logfile = text_label(design::font_text_small, true);
    //% "Log file location:"
    logfile->setText(qtTrId("brivapp_label_logfl") + QLatin1Char('\n') + m_log_path);
    m_heading = text_label(design::font_text);
    //% "Last measurement:"
    m_heading->setText(qtTrId("brivapp_label_lastm"));
    // The heading and the measurement text stay hidden until the first measurement arrives.
    m_heading->hide();
    m_measurement = text_label(design::font_text_small, true);
    m_measurement->hide();
    for (QLabel* l : {m_name, m_serial, logfile, m_heading, m_measurement})
        content->addWidget(l);
    // Name, serial and log path stay hidden until dev_ready fills them in.
    m_content->hide();
    layout->addWidget(m_content, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    //% "Start"
    m_startstop = new QPushButton(qtTrId("brivapp_btn_start"));
    // Start stays disabled until the device reports ready.
    m_startstop->setEnabled(false);
    //% "Exit"
    m_exit = new QPushButton(qtTrId("brivapp_btn_exit"));
    for (QPushButton* b : {m_startstop, m_exit}) {
        if (design::font_button)
            b->setFont(*design::font_button);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    m_timer->setInterval(tick_ms);
    connect(m_timer, &QTimer::timeout, this, &ceinfo::tmr_tick);
    connect(m_startstop, &QPushButton::released, this, &ceinfo::btn_startstop);
    connect(m_exit, &QPushButton::released, this, &ceinfo::btn_exit);
    connect(m_device, &ble_device::measure_failed, this, &ceinfo::dev_measure_failed);
    connect(m_device, &ble_device::measure_received, this, &ceinfo::measure_done);
    connect(m_device, &ble_device::connected, this, &ceinfo::dev_connected);
    connect(m_device, &ble_device::initiated, this, &ceinfo::dev_initiated);
    connect(m_device, &ble_device::ready, this, &ceinfo::dev_ready);
    connect(m_device, &ble_device::reconnecting, this, &ceinfo::dev_reconnecting);
    // Connecting starts only after every signal is connected, so a signal emitted during
    // connect_() already reaches the slots.
    m_device->connect_();
}

QString ceinfo::address_digits() const
{
    // The address in its usual AA:BB:CC:DD:EE:FF form, upper-cased; mid(8) drops the first eight
    // characters and the colons are removed, leaving "DDEEFF".
    return m_device->get_device_info().address().toString().toUpper().mid(8).remove(QLatin1Char(':'));
}

void ceinfo::dev_connected()
{
    //% "Initiating..."
    m_title->setText(qtTrId("brivapp_title_init"));
}

void ceinfo::dev_initiated()
{
    //% "Reading device..."
    m_title->setText(qtTrId("brivapp_title_readdev"));
}

void ceinfo::dev_ready()
{
    //% "Brivola CE Test"
    m_title->setText(qtTrId("brivapp_text_cetest"));
    m_name->setText(QStringLiteral("Name:\t") + m_device->get_device_info().name());
    //% "Serial:"
    m_serial->setText(qtTrId("brivapp_text_serial") + QLatin1Char('\t') + address_digits());
    m_content->show();
    m_startstop->setEnabled(true);
    // ready again after a lost connection
    if (m_running)
        m_timer->start();
}

void ceinfo::dev_measure_failed()
{
    // the ticks measure again once the device is ready
}

void ceinfo::dev_reconnecting()
{
    //% "Connection lost! Reconnecting..."
    m_title->setText(qtTrId("brivapp_title_conlostre"));
    // Only the timer stops; m_running stays true so that dev_ready can start it again.
    if (m_running)
        m_timer->stop();
}

void ceinfo::tmr_tick()
{
    // Ticks that come while the device is not ready are dropped, not queued.
    if (m_device->get_state() == ble_device::psReady)
        m_device->measure();
}

void ceinfo::measure_done()
{
    const ble_rawmeasure& m = m_device->get_rawmeasure();
    auto led = [&m](int n) {
        // LED n reads values 2n-2 and 2n-1, so LED 1 shows values 0 and 1 and LED 3 shows values 4
        // and 5.
        return QStringLiteral("\nLED %1:\t%2\t%3").arg(n).arg(m.values[2 * n - 2]).arg(m.values[2 * n - 1]);
    };
    m_measurement->setText(QStringLiteral("LED #\tCH0\tCH1") + led(1) + led(2) + led(3));
    m_heading->show();
    m_measurement->show();

    // The log line holds the address digits, the device's time field, dtimestamp() at arrival and
    // then every raw value, separated by commas.
    QString line = address_digits() + QStringLiteral(", ") + QString::number(m.time) + QLatin1Char(',') + dtimestamp();
    for (quint16 v : m.values)
        line += QLatin1Char(',') + QString::number(v);
    log(line + QLatin1Char('\n'));
    click();
}

void ceinfo::click()
{
    if (const auto play = click_player())
        play(this);
}

void ceinfo::log(const QString& text)
{
    // The file is opened for each line in append mode and closed when file goes out of scope, so
    // each line is written out before log returns.
    QFile file(m_log_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << QStringLiteral("Measurement log not written to %1: %2")
                                    .arg(m_log_path, file.errorString());
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << text;
    out.flush();
    // After the flush, either a stream error or a file error logs the same warning, and the line
    // is not written again.
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        qWarning().noquote() << QStringLiteral("Measurement log not written to %1: %2")
                                    .arg(m_log_path, file.errorString());
}

void ceinfo::btn_startstop()
{
    // Stopping only halts the timer; a measurement already requested can still arrive and be
    // logged.
    if (m_running) {
        m_running = false;
        m_timer->stop();
        m_startstop->setText(qtTrId("brivapp_btn_start"));
        return;
    }
    m_running = true;
    m_timer->start();
    //% "Stop"
    m_startstop->setText(qtTrId("brivapp_btn_stop"));
    // Starting measures at once when the device is ready, so the first value comes without waiting
    // a full tick.
    if (m_device->get_state() == ble_device::psReady)
        m_device->measure();
}

void ceinfo::btn_exit()
{
    // Exit stops the timer and disconnects; m_running and the button text are left as they are.
    m_timer->stop();
    m_device->disconnect_();
}
