#pragma once

#include <QWidget>

class cst_combobox;
class cst_lineedit;
class cst_toolbutton;

// The settings panel: application language and operator name with their save
// button, and the backup, restore and reset of the user database. It loads and
// saves its values itself and ends the application where a change needs a
// restart.
class settingsbox : public QWidget
{
    Q_OBJECT
public:
    explicit settingsbox(QWidget* parent);

    cst_combobox* language_list() const { return m_language; }
    cst_lineedit* name_field() const { return m_name; }
    cst_toolbutton* save_button() const { return m_save; }
    cst_toolbutton* backup_button() const { return m_backup; }
    cst_toolbutton* restore_button() const { return m_restore; }
    cst_toolbutton* reset_button() const { return m_reset; }

public slots:
    // shows the stored language and operator name; the save button goes off
    void loadConfig();
    // refuses a blank operator name (the stored values return), else saves
    void onSaveClick();
    // stores the operator name and, when it changed, the language
    void saveConfig();
    void valueChanged();
    void enableBtn();
    void disableBtn();

private:
    void backup();
    void restore();
    void reset();
    // the folder the backup and restore dialogs open in
    QString start_folder();

    cst_combobox* m_language;
    cst_lineedit* m_name;
    cst_toolbutton* m_save;
    cst_toolbutton* m_backup = nullptr;
    cst_toolbutton* m_restore = nullptr;
    cst_toolbutton* m_reset = nullptr;
};
