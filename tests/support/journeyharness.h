#pragma once

#include "support/testhome.h"
#include "ui/fragclass.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QWidget;
class dialoganswerer;
class fragmentcontroller;
class mainwindow;
class udbcontainer;
class uifragment;
class urlrecorder;

// Runs the whole application in this process as main() does (zarp::run: data
// folder, both databases, translations, both photometer managers, main window)
// in a temporary HOME, and drives it as a user would: mouse and key events on
// the real widgets, every box answered by a dialog answerer that fails the test
// on a box it was not told of. The test installs the device and network
// stand-ins before it starts the application.
//
// The test process must not create an application object of its own: each
// start runs in a forked copy of the test process that makes one. The journey
// runs there (its checks report as the test's own); the test reads the files
// afterwards. State the journey changes in the test's objects stays in that
// copy.
class journeyharness
{
public:
    journeyharness();
    ~journeyharness();
    journeyharness(const journeyharness&) = delete;
    journeyharness& operator=(const journeyharness&) = delete;

    QString home() const { return m_home.path(); }
    // the application's data folder and its user database
    QString folder() const;
    QString udb_path() const;
    // writes a user database into the data folder before a start
    void seed_udb(udbcontainer* content) const;
    // Makes the device and network stand-ins: called in the application
    // process before the application object exists, the result kept until that
    // process ends. (Made there, not here: the stand-ins reach the Bluetooth
    // module, whose D-Bus thread a forked process would not have.)
    using standins = std::function<std::shared_ptr<void>()>;
    void stand_ins(const standins& make) { m_make_standins = make; }

    // Starts the application; `prepare` runs as soon as the application object
    // and the answerer exist (script the boxes of the start there), `journey`
    // once every screen exists and the start has settled. After `journey` the
    // main window is closed, as the user closes it, unless the application
    // already ends. Returns the exit code (-100 when the window never came or
    // the journey failed).
    using step = std::function<void(journeyharness&)>;
    // The application process is ended, and the test failed, after
    // run_timeout_ms.
    int start(const step& journey, const step& prepare = step(), int start_timeout_ms = 60000,
              int run_timeout_ms = 150000);

    // --- while the application runs -----------------------------------------
    dialoganswerer& answers() const { return *m_answers; }
    urlrecorder& urls() const { return *m_urls; }
    mainwindow* window() const;
    fragmentcontroller* controller() const;
    uifragment* screen(fragclass c) const;
    fragclass current() const;
    bool wait_screen(fragclass c, int timeout_ms = 15000) const;

    // a left click in the middle of the widget once it is visible (false: it
    // did not become visible in time)
    static bool click(QWidget* w, int timeout_ms = 5000);
    // the first visible widget whose text (label, button, line edit) or
    // object name is `text`, under the main window or any other top level
    // (buttons before labels); under `root` when given
    static QWidget* find(const QString& text, QWidget* root = nullptr);
    // clicks what find() finds; false when nothing is there within the time
    static bool press(const QString& text, QWidget* root = nullptr, int timeout_ms = 5000);
    // opens the screen's overflow menu; the menu runs its own event loop, so
    // the entry to pick and the boxes it shows are scripted before
    bool press_more(fragclass c) const;
    // the window as drawn, saved as <name>.png in TELLAMO_SHOTS when set
    bool shoot(const QString& name) const;

    // --- after a run: the files, read as they stand ---------------------------
    // "ok" when the user database passes SQLite's integrity check
    QString integrity() const;
    // rows of a query on the user database through plain SQLite, by column name
    QList<QVariantMap> query(const QString& sql) const;
    // the text of a PDF through pdftotext
    static QString pdf_text(const QString& path);
    // sheet name -> rows of cell texts, read with openpyxl
    static QMap<QString, QList<QStringList>> xlsx_cells(const QString& path);

private:
    void install_driver();

    testhome m_home;
    standins m_make_standins;
    step m_journey;
    step m_prepare;
    int m_start_timeout = 60000;
    bool m_journey_ran = false;
    dialoganswerer* m_answers = nullptr;
    urlrecorder* m_urls = nullptr;

    friend void journeyharness_pre_routine();
};
