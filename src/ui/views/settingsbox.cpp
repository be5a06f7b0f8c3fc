#include "settingsbox.h"

#include "app/zarp.h"
#include "ui/cst_combobox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/failurebox.h"
#include "ui/savedialog.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbproxy.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr int first_language = 1;
constexpr int last_language = 26;
constexpr int name_max_length = 32;

QString default_operator()
{
    return QStringLiteral("Tellamo User");
}

QString backup_filter()
{
    return QStringLiteral("SQLite Database (*.sqlite)");
}

QList<cst_combobox_obj> language_items()
{
    QList<cst_combobox_obj> items;
    for (int id = first_language; id <= last_language; ++id) {
        const QString code = ucontroller::get_language_code(id);
        // not every language has a flag among the resources; it is listed without
        const QString flag = QStringLiteral(":/flags/flags/") + code + QStringLiteral(".png");
        items.append(cst_combobox_obj(QFile::exists(flag) ? flag : QString(),
                                      ucontroller::get_language_name(id) + QStringLiteral(" (") + code
                                          + QLatin1Char(')'),
                                      id));
    }
    return items;
}

QString restore_title()
{
    //% "Restore Database Backup"
    return qtTrId("desktop_ui_db_import_restore_title");
}

} // namespace

settingsbox::settingsbox(QWidget* parent)
    : QWidget(parent)
{
    m_language = new cst_combobox(language_items());
    m_name = new cst_lineedit(default_operator(), false, QString(), name_max_length, true);
    connect(m_language, &QComboBox::currentTextChanged, this, &settingsbox::valueChanged);
    connect(m_name, &QLineEdit::textChanged, this, &settingsbox::valueChanged);

    //% "Save"
    m_save = new cst_toolbutton(QStringLiteral(":/images/save.png"), dyn_btn_xs,
                                qtTrId("desktop_ui_settings_save_btn"), false, false);
    connect(m_save, &QAbstractButton::released, this, &settingsbox::onSaveClick);
    auto* save_row = new QHBoxLayout();
    save_row->setContentsMargins(5, 5, 5, 5);
    save_row->setSpacing(0);
    save_row->addStretch(5);
    save_row->addWidget(m_save, 3);

    //% "Profile Settings"
    auto* profile = new cst_formwidget(qtTrId("desktop_sw_settings_profile_title"), true);
    //% "Application Language"
    profile->addWidgetRow(qtTrId("desktop_ui_settings_language_select"), m_language);
    //% "Operator Name"
    profile->addWidgetRow(qtTrId("desktop_ui_settings_operator_name"), m_name);
    profile->addRowBreak();
    profile->addLayoutRow(save_row);

    //% "Database Setup"
    auto* database = new cst_formwidget(qtTrId("desktop_sw_settings_dbsetup_title"), true);
    m_backup = database->addDetailContent(
        //% "Database Export"
        qtTrId("desktop_sw_settings_dbsetup_dbexport"),
        //% "Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer."
        qtTrId("desktop_sw_settings_dbsetup_dbexport_text"),
        //% "Save"
        qtTrId("desktop_sw_settings_dbsetup_dbexport_btn"), QStringLiteral(":/images/save.png"));
    m_restore = database->addDetailContent(
        //% "Database Import"
        qtTrId("desktop_sw_settings_dbsetup_dbimport"),
        //% "Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards."
        qtTrId("desktop_sw_settings_dbsetup_dbimport_text"),
        //% "Restore"
        qtTrId("desktop_sw_settings_dbsetup_dbimport_btn"), QStringLiteral(":/images/settings.png"));
    m_reset = database->addDetailContent(
        //% "Database Reset"
        qtTrId("desktop_sw_settings_dbsetup_dbreset"),
        //% "Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept."
        qtTrId("desktop_sw_settings_dbsetup_dbreset_text"),
        //% "Reset"
        qtTrId("desktop_sw_settings_dbsetup_dbreset_btn"), QStringLiteral(":/images/clear.png"));
    m_reset->setRedButton(true);
    connect(m_backup, &QAbstractButton::released, m_backup, [this] { backup(); });
    connect(m_restore, &QAbstractButton::released, m_restore, [this] { restore(); });
    connect(m_reset, &QAbstractButton::released, m_reset, [this] { reset(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addWidget(profile);
    layout->addWidget(database);
    layout->addStretch(1);

    loadConfig();
}

void settingsbox::loadConfig()
{
    int language = UDB()->get_application_language();
    // a stored id that is not listed shows English, the language then used
    if (language < first_language || language > last_language)
        language = first_language;
    m_language->setCurrentIndex(language - first_language);
    QString name = UDB()->get_operator_name();
    if (name.isEmpty()) {
        name = default_operator();
        UDB()->set_operator_name(name);
    }
    m_name->setText(name);
    // last: both lines above enable the button through their change signals
    disableBtn();
}

void settingsbox::onSaveClick()
{
    if (!m_name->text().trimmed().isEmpty()) {
        saveConfig();
        return;
    }
    //% "Input error"
    QMessageBox::warning(this, qtTrId("desktop_ui_settings_input_error_title"),
                         //% "Operator Name must not be empty."
                         qtTrId("desktop_ui_settings_input_error_opname_empty"), QMessageBox::Ok);
    loadConfig();
}

void settingsbox::saveConfig()
{
    const QString name = m_name->text().trimmed();
    UDB()->set_operator_name(name);
    m_name->setText(name);
    const int language = m_language->currentData().toInt();
    if (language != UDB()->get_application_language()) {
        // stored first: the answer only decides whether the application ends now
        UDB()->set_application_language(language);
        const auto answer = QMessageBox::question(
            this,
            //% "Restart required"
            qtTrId("desktop_ui_config_application_restart_title"),
            //% "The application must be restarted for the changes to take effect. Restart now?"
            qtTrId("desktop_ui_config_application_restart_body"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            zarp::request_exit(0);
    }
    disableBtn();
}

void settingsbox::valueChanged()
{
    enableBtn();
}

void settingsbox::enableBtn()
{
    m_save->setBtnEnabled(true);
}

void settingsbox::disableBtn()
{
    m_save->setBtnEnabled(false);
}

QString settingsbox::start_folder()
{
    // read with a null default, so that reading never stores the option
    const QString folder = UDB()->get_options(QStringLiteral("var_last_import_location"), QVariant());
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void settingsbox::backup()
{
    //% "Create Database Backup"
    const QString title = qtTrId("desktop_ui_db_export_backup_title");
    const QString path = savedialog::ask(this, title, start_folder(), backup_filter());
    if (path.trimmed().isEmpty())
        return;
    try {
        UDB()->export_sqlite_backup(path);
    } catch (...) {
        failurebox::plain_box(
            this, QMessageBox::Critical, title,
            //% "Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location."
            qtTrId("desktop_ui_db_export_error_copy_failed"));
        return;
    }
    //% "Database backup saved to: %a"
    QString text = qtTrId("desktop_ui_db_import_export_success");
    text.replace(QStringLiteral("%a"), QLatin1Char('\n') + path);
    failurebox::plain_box(this, QMessageBox::Information, title, text);
}

void settingsbox::restore()
{
    const QString title = restore_title();
    QMessageBox::warning(
        this, title,
        //% "This operation will overwrite your current database and replace it with your backup file!"
        qtTrId("desktop_ui_db_import_restore_warning"), QMessageBox::Ok);
    const QString path = QFileDialog::getOpenFileName(this, title, start_folder(), backup_filter());
    if (path.trimmed().isEmpty())
        return;
    try {
        UDB()->import_sqlite_backup(path);
    } catch (...) {
        failurebox::plain_box(
            this, QMessageBox::Critical,
            //% "Import failed"
            qtTrId("desktop_sw_dbimport_failed_title"),
            //% "Database import failed. Make sure the database was created from a Tellamo backup!"
            qtTrId("desktop_sw_dbimport_failed_text"));
        return;
    }
    failurebox::plain_box(
        this, QMessageBox::Information, title,
        //% "Database successfully restored. The application will now restart."
        qtTrId("desktop_ui_db_import_restore_success"));
    // the orderly end commits nothing stale: the worker holds the restored file
    zarp::request_exit(0);
}

void settingsbox::reset()
{
    const auto answer = QMessageBox::question(
        this,
        //% "Reset Database"
        qtTrId("desktop_sw_resetdb_title"),
        //% "All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?"
        qtTrId("desktop_sw_resetdb_text"), QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    //% "Reset Database"
    const QString title = qtTrId("desktop_sw_dbreset_title");
    try {
        UDB()->reset_database();
        //% "Database has been reset. Please restart the application."
        failurebox::plain_box(this, QMessageBox::Information, title, qtTrId("desktop_sw_dbreset_text"));
    } catch (const udb_exception& e) {
        //% "The database could not be reset: %1"
        failurebox::plain_box(this, QMessageBox::Critical, title,
                              qtTrId("desktop_sw_dbreset_failed_text")
                                  .arg(e.message().isEmpty() ? e.toString() : e.message()));
    }
    zarp::request_exit(0);
}
