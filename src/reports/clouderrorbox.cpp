#include "clouderrorbox.h"

#include "cloud/cloudsettings.h"

#include <QMessageBox>
#include <QSettings>

namespace helpers {

namespace {

struct cloud_error_texts
{
    QString title;
    QString body;
};

cloud_error_texts no_cloud_server_texts()
{
    //% "No cloud server"
    return {qtTrId("ui_cloud_no_server_title"),
            //% "No cloud server is set up: the setting %1 in %2 names none. Nothing was sent."
            qtTrId("ui_cloud_no_server_body").arg(QStringLiteral("cloud/host"), QSettings().fileName())};
}

cloud_error_texts cloud_error_texts_of(cloud_exception_type kind)
{
    switch (int(kind)) {
    case CET_NO_INTERNET:
        //% "No internet"
        return {qtTrId("desktop_ui_dbi_error_no_internet_title"),
                //% "Connection to cloud server failed. Please check your internet connection and try again."
                qtTrId("desktop_ui_dbi_error_no_internet_body")};
    case CET_PROXY:
        //% "Proxy error"
        return {qtTrId("desktop_ui_dbi_error_proxy_title"),
                //% "Connection to the proxy failed. Please check your proxy and internet connection and try again."
                qtTrId("desktop_ui_dbi_error_proxy_body")};
    case CET_SERVER_OFFLINE:
    case CET_TIMEOUT:
    case CET_READ_FAILED:
        //% "Cloud server offline"
        return {qtTrId("desktop_ui_dbi_error_server_offline_title"),
                //% "Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes."
                qtTrId("desktop_ui_dbi_error_server_offline_body")};
    case CET_LOGIN_FAILED:
        // the body is fixed English text in every language
        //% "Cloud login failed"
        return {qtTrId("desktop_ui_dbi_error_login_title"),
                QStringLiteral("Account not found or password invalid.")};
    case CET_SU_FAILED:
        //% "Shared user error"
        return {qtTrId("desktop_ui_dbi_error_su_title"),
                //% "This shared database is no longer available to you. Your computer's database was reset to your own cloud database."
                qtTrId("desktop_ui_dbi_error_su_body")};
    case CET_PRIVILEGE:
        //% "Privilege too low"
        return {qtTrId("desktop_ui_dbi_error_privilege_title"),
                //% "You do not have the required permission to edit or add accounts to this cloud's database."
                qtTrId("desktop_ui_dbi_error_privilege_body")};
    case CET_ACCOUNT_CHANGED:
        //% "Account not found"
        return {qtTrId("desktop_ui_dbi_error_account_changed_title"),
                //% "The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud."
                qtTrId("desktop_ui_dbi_error_account_changed_body")};
    case CET_SHARE_USER:
        //% "Shared user not found"
        return {qtTrId("desktop_ui_dbi_error_share_user_title"),
                //% "No user is registered with the specified email-address."
                qtTrId("desktop_ui_dbi_error_share_user_body")};
    case CET_FILE_IO:
        //% "Cannot read file"
        return {qtTrId("desktop_ui_dbi_error_file_io"),
                //% "The specified file cannot be read."
                qtTrId("desktop_ui_dbi_error_file_io_body")};
    case CET_OLD_DB_FILE_IO:
        //% "Backup failed"
        return {qtTrId("desktop_ui_dbi_error_file_old_db_file_io"),
                //% "Cannot remove old database file from file system."
                qtTrId("desktop_ui_dbi_error_file_old_db_file_io_body")};
    case CET_BACKUP_FAILED:
        //% "Backup failed"
        return {qtTrId("desktop_ui_dbi_error_file_old_db_file_io"),
                //% "Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location."
                qtTrId("desktop_ui_dbi_error_file_old_db_file_io_body_2")};
    default:
        //% "Protocol error"
        return {qtTrId("desktop_ui_dbi_error_protocol_title"),
                //% "The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again."
                qtTrId("desktop_ui_dbi_error_protocol_body")};
    }
}

} // namespace

bool handle_db_exception(QWidget* parent, cloud_exception_type kind)
{
    // without a host no server can be reached: "try again later" would never help
    const bool unreachable = kind == CET_NO_INTERNET || kind == CET_PROXY || kind == CET_SERVER_OFFLINE
                             || kind == CET_TIMEOUT || kind == CET_READ_FAILED;
    const cloud_error_texts texts
        = unreachable && !cloud_host_set() ? no_cloud_server_texts() : cloud_error_texts_of(kind);
    QMessageBox::warning(parent, texts.title, texts.body, QMessageBox::Ok, QMessageBox::NoButton);
    return kind != CET_NO_INTERNET;
}

bool cloud_host_set()
{
    return !cloudsettings::current().host.trimmed().isEmpty();
}

void no_cloud_server_box(QWidget* parent)
{
    const cloud_error_texts texts = no_cloud_server_texts();
    QMessageBox::warning(parent, texts.title, texts.body, QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace helpers
