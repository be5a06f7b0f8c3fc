#include "zarp.h"

#include "app/hostapi.h"
#include "common/timestamp.h"
#include "userdb/ucontroller.h"

#include <QDebug>
#include <QInputMethod>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>

zarp* zarp::s_instance = nullptr;

zarp::zarp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_instance = this;
    setObjectName(QStringLiteral("Tellamo"));
    model_started = false;
    connect(this, &QCoreApplication::aboutToQuit, this, &zarp::deinit);
    connect(this, &QGuiApplication::applicationStateChanged, this, &zarp::app_state_changed);
    hostapi::initialize(this);
}

zarp::~zarp()
{
    if (s_instance == this)
        s_instance = nullptr;
}

zarp* zarp::instance()
{
    return s_instance;
}

versioncode zarp::sw_version()
{
    return versioncode(1, 3, 38, 0);
}

void zarp::request_keyboard(bool onoff)
{
    if (s_instance)
        QMetaObject::invokeMethod(s_instance, "request_keyboard_", Qt::QueuedConnection, Q_ARG(bool, onoff));
}

void zarp::request_keyboard_(bool onoff)
{
    if (onoff)
        QGuiApplication::inputMethod()->show();
    else
        QGuiApplication::inputMethod()->hide();
}

void zarp::critical_error(const QString& msg)
{
    if (s_instance)
        s_instance->critical_error_(msg);
}

void zarp::critical_error_(const QString& msg)
{
    qCritical().noquote() << "CRITICAL ERROR! Message: " + msg;
    //% "Critical Error"
    QMessageBox::critical(nullptr, qtTrId("shell_critical_error_title"), msg, QMessageBox::Ok);
    QCoreApplication::exit(1);
}

void zarp::exit_app(int)
{
    // Changes stored just before (a language change asks for a restart right
    // after storing it) must reach the file before the worker's thread ends.
    ucontroller::flush_and_stop();
    QTimer::singleShot(100, this, &QCoreApplication::quit);
}

void zarp::app_state_changed(Qt::ApplicationState newstate)
{
    qDebug().noquote() << timestamp() + QStringLiteral("[QAPP] new Application state:")
                       << QMetaEnum::fromType<Qt::ApplicationState>().valueToKey(newstate);
    if (newstate == Qt::ApplicationActive)
        init();
}

void zarp::init()
{
    if (model_started)
        return;
    model_started = true;
    init_model();
}

void zarp::init_model()
{
    // data folder, databases, translations and device managers come with the start-up
}

void zarp::deinit()
{
    hostapi::deinit();
}
