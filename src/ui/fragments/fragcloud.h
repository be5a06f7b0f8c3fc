#pragma once

#include "ui/uifragment.h"

class QCheckBox;
class QLabel;
class cst_formwidget;
class cst_lineedit;

// Links the user database to the cloud service: a start panel (Register, Login,
// Lost Password), the registration and login forms with OK and Cancel, and the
// result boxes. Registration and login run in the user-database worker; while a
// request is out the main menu is locked and the wait cursor shown. Hands over
// to the cloud account screen once the cloud is active.
class fragcloud : public uifragment
{
    Q_OBJECT
public:
    fragcloud(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override {}

    QWidget* start_panel() const { return m_initform; }
    cst_formwidget* register_form() const { return m_regform; }
    cst_formwidget* login_form() const { return m_loginform; }
    QWidget* button_bar() const { return m_buttonbar; }
    cst_lineedit* reg_email() const { return m_reg_email; }
    cst_lineedit* reg_password() const { return m_reg_pw; }
    cst_lineedit* reg_repeat() const { return m_reg_repeat; }
    QCheckBox* reg_upload() const { return m_reg_upload; }
    QLabel* reg_warning() const { return m_reg_warning; }
    cst_lineedit* login_email() const { return m_login_email; }
    cst_lineedit* login_password() const { return m_login_pw; }
    QCheckBox* login_upload() const { return m_login_upload; }
    QLabel* login_warning() const { return m_login_warning; }

    // "Disable Cloud" question; Yes queues the disabling (a request that cannot
    // be queued is logged)
    static void ask_disable_cloud(QWidget* parent);

public slots:
    void reg_result(int result);
    void login_result(int result);
    void btrefresh();
    void btdisable();
    void cloud_login_state();
    void cloud_reg_result(int res);
    void cloud_login_result(int res);

private:
    void init_wx_logged_off();
    void init_wx_logged_off_initform();
    void init_wx_logged_off_regform();
    void init_wx_logged_off_loginform();
    cst_lineedit* email_field() const;
    cst_lineedit* password_field() const;
    QCheckBox* upload_box(QLabel* warning) const;
    QLabel* warning_label(const QString& text) const;
    void show_form(cst_formwidget* form);
    void on_ok();
    void on_cancel();
    void open_lost_password();
    void input_error(const QString& title, const QString& text);
    // queues the request; false (with the code-1 box shown) when the proxy cannot queue it
    bool submit(bool registration, const QString& email, const QString& password, bool syncup);
    // menu, cursor and (for the first pair of slots) title button back after a result
    void end_wait(bool title_button);
    void empty_passwords();
    void result_box(bool registration, int result);
    void show_account();
    void no_internet_box();

    QWidget* m_loggedoff = nullptr;
    QWidget* m_initform = nullptr;
    cst_formwidget* m_regform = nullptr;
    cst_formwidget* m_loginform = nullptr;
    QWidget* m_buttonbar = nullptr;
    cst_lineedit* m_reg_email = nullptr;
    cst_lineedit* m_reg_pw = nullptr;
    cst_lineedit* m_reg_repeat = nullptr;
    QCheckBox* m_reg_upload = nullptr;
    QLabel* m_reg_warning = nullptr;
    cst_lineedit* m_login_email = nullptr;
    cst_lineedit* m_login_pw = nullptr;
    QCheckBox* m_login_upload = nullptr;
    QLabel* m_login_warning = nullptr;
};
