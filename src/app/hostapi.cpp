/*
 * Desktop form of the host hooks. A singleton is made by initialize() and destroyed by deinit().
 * The user data folder comes from the Documents location, and files open through QDesktopServices.
 * The remaining hooks return empty strings or zero, or do nothing; permissions are reported as
 * granted at once.
 */
#include "hostapi.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

hostapi* hostapi::s_instance = nullptr;

hostapi::hostapi(QObject* parent)
    : QObject(parent)
{
}

void hostapi::initialize(QObject* parent)
{
    s_instance = new hostapi(parent);
}

hostapi* hostapi::instance()
{
    return s_instance;
}

void hostapi::deinit()
{
    delete s_instance;
    // Reset, so that instance() returns null afterwards and a second deinit() deletes nothing.
    s_instance = nullptr;
}

QString hostapi::get_dir_path(ha_dir kind)
{
    // Only dir_userdata has an answer; every other kind gives an empty string.
    return kind == dir_userdata ? get_dir_path_userdata() : QString();
}

QString hostapi::get_dir_path_userdata()
{
    const QStringList docs = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    // With no Documents location the result is the bare "/Tellamo".
    return (docs.isEmpty() ? QString() : docs.first()) + QStringLiteral("/Tellamo");
}

QString hostapi::get_dir_path_workingdir() { return QString(); }
QString hostapi::get_dir_path_executable() { return QString(); }
QString hostapi::get_dir_path_system_root() { return QString(); }
QString hostapi::get_dir_path_temp_rw() { return QString(); }

void hostapi::open_pdf(const QString& path)
{
    // Text from an embedded NUL on is dropped, e.g. "a.pdf\0x" opens "a.pdf".
    const int nul = path.indexOf(QChar(0));
    QDesktopServices::openUrl(QUrl::fromLocalFile(nul < 0 ? path : path.left(nul)));
}

void hostapi::set_bluetoothadapter(bool) {}

void hostapi::set_auto_screen_lock(bool)
{
    qWarning() << "NYI desktop set_auto_screen_lock";
}

int hostapi::get_sdk_version() const
{
    return 0;
}

void hostapi::request_user_permissions()
{
    // The desktop asks the user nothing, so the signal reports success from within this call.
    emit permission_result(true);
}

void hostapi::emit_perm_result(bool good)
{
    emit permission_result(good);
}
