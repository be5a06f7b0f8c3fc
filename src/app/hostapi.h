#pragma once

#include <QObject>
#include <QString>

// What the application asks of its host: where the user's data folder is,
// opening a written file with the desktop's handler, and a few platform hooks
// that have nothing to do on the desktop. One instance, a child of the
// application object.
class hostapi : public QObject
{
    Q_OBJECT
public:
    // Folder kinds; only the user data folder has an answer on the desktop.
    enum ha_dir { dir_workingdir = 0, dir_executable = 1, dir_system_root = 2, dir_temp_rw = 3, dir_userdata = 4 };

    static void initialize(QObject* parent);
    static hostapi* instance();
    static void deinit();

    static QString get_dir_path(ha_dir kind);
    // the first Documents location (or nothing) followed by "/Tellamo"; neither
    // created nor tested here
    static QString get_dir_path_userdata();
    static QString get_dir_path_workingdir();
    static QString get_dir_path_executable();
    static QString get_dir_path_system_root();
    static QString get_dir_path_temp_rw();

    // Opens the file at path (cut at a NUL) with the desktop's handler. The URL is
    // built from the local path, so '#', '?' and '%' in a name stay part of it.
    static void open_pdf(const QString& path);

    static void set_bluetoothadapter(bool on);
    void set_auto_screen_lock(bool on);
    int get_sdk_version() const;
    void request_user_permissions();
    void emit_perm_result(bool good);

signals:
    void permission_result(bool good);

private:
    explicit hostapi(QObject* parent);
    static hostapi* s_instance;
};
