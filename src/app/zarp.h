#pragma once

#include "devices/vexamet/versioncode.h"

#include <QApplication>
#include <QString>

#include <functional>

class QTranslator;
class dynamic_design;
class mainwindow;

// The application object: the one QApplication of the process. Other parts
// reach the version, the on-screen keyboard and the orderly end through it.
class zarp : public QApplication
{
    Q_OBJECT
public:
    zarp(int& argc, char** argv);
    ~zarp() override;

    // Creates the application object, runs its event loop and deletes the main
    // window and the application object afterwards; -1 when one exists already.
    static int run(int argc, char** argv);
    static void meta_init();
    static zarp* instance();
    mainwindow* get_mainwindow() const { return m_mainwindow; }

    static versioncode sw_version();
    // may be called from any thread: shows or hides the input method on the GUI thread
    static void request_keyboard(bool onoff);
    // the fatal start-up error: a critical box, then the event loop ends with code 1
    static void critical_error(const QString& msg);
    // may be called from any thread: queues the answer to the permission request
    static void permission_callback(bool result);
    // The orderly end a screen asks for: exit_app on the application object.
    // A hook, when set, takes the request instead (screen tests have no
    // application object of this class and must not end their process).
    static void request_exit(int retcode);
    static void set_exit_hook(std::function<void(int)> hook);
    // The box text for a user database that cannot be used: names the file,
    // says what is wrong with it (a folder, no access, damaged, not created)
    // and what the user can do.
    static QString udb_unusable_text(const QString& path, bool existed);
    // true once the start has reported its user database unusable (its box
    // shown or queued): later readers of that database need not say it again
    static bool udb_failure_reported();

public slots:
    void critical_error_(const QString& msg);
    void model_db_loaded(const QString& dbname, const QString& dblocation);
    void model_ready_slot();
    // Ends the application with code 0 (the argument is not used): the user
    // database's pending changes are committed and its worker stopped, then the
    // event loop quits 100 ms later.
    void exit_app(int retcode);

private slots:
    void permission_callback_(bool result);
    void request_keyboard_(bool onoff);
    void app_state_changed(Qt::ApplicationState newstate);
    void deinit();

protected:
    void init();
    void init_model();
    bool _init_i18n(int language_id);
    void init_ui();
    void start_udb(const QString& path, bool exists);
    void stop_udb_reports();
    void run_ui();
    void gen_sha256();
    // a user database that can be neither read nor created ends the start
    void udb_state_changed();

    bool model_started = false;
    bool model_armed = false; // set by run(): the model may start
    bool udb_stopped = false; // the user-database worker was flushed and stopped
    bool m_udb_existed = false; // the start opened an existing user database
    bool m_udb_failure_reported = false;
    mainwindow* m_mainwindow = nullptr;
    dynamic_design* m_design = nullptr;
    QTranslator* m_translator_sw = nullptr;
    QTranslator* m_translator_qt = nullptr;

    static zarp* s_instance;
    static std::function<void(int)> s_exit_hook;
};
