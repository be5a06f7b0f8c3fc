#pragma once

#include "devices/vexamet/versioncode.h"

#include <QApplication>
#include <QString>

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

    static zarp* instance();
    mainwindow* get_mainwindow() const { return m_mainwindow; }

    static versioncode sw_version();
    // may be called from any thread: shows or hides the input method on the GUI thread
    static void request_keyboard(bool onoff);
    // the fatal start-up error: a critical box, then the event loop ends with code 1
    static void critical_error(const QString& msg);

public slots:
    void critical_error_(const QString& msg);
    // Ends the application with code 0 (the argument is not used): the user
    // database's pending changes are committed and its worker stopped, then the
    // event loop quits 100 ms later.
    void exit_app(int retcode);

private slots:
    void request_keyboard_(bool onoff);
    void app_state_changed(Qt::ApplicationState newstate);
    void deinit();

protected:
    void init();
    void init_model();

    bool model_started = false;
    mainwindow* m_mainwindow = nullptr;
    dynamic_design* m_design = nullptr;
    QTranslator* m_translator_sw = nullptr;
    QTranslator* m_translator_qt = nullptr;

    static zarp* s_instance;
};
