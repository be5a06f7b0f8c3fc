#include "fragcloud.h"

#include "app/linksettings.h"
#include "common/logcategories.h"
#include "reports/clouderrorbox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "userdb/udb_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

const int k_field_length = 32;

QString title_text()
{
    //% "Cloud Server"
    return qtTrId("desktop_ui_internetmp_cloud_status");
}

// a widget painted in the toolbar colour
QWidget* toolbar_widget()
{
    auto* w = new QWidget;
    QPalette pal = design::basePalette();
    pal.setColor(QPalette::All, QPalette::Window, design::color_toolbar_bg);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    return w;
}

} // namespace

fragcloud::fragcloud(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_cloud, title_text())
{
    connect(UDB(), &udbproxy::cloud_state_changed, this, &fragcloud::cloud_login_state);

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());

    QWidget* strip = toolbar_widget();
    auto* strip_layout = new QHBoxLayout(strip);
    strip_layout->setContentsMargins(0, 12, 0, 12);
    auto* logo = new QLabel;
    const int width = int(qMin(qMin(get_screen_sizeX(), get_screen_sizeY()) + 1, 450u));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/cloud_logo.png"))
                        .scaledToWidth(width, Qt::SmoothTransformation));
    logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    logo->setAlignment(Qt::AlignCenter);
    strip_layout->addStretch(1);
    strip_layout->addWidget(logo);
    strip_layout->addStretch(1);
    body->addWidget(strip);

    init_wx_logged_off();
    body->addWidget(m_loggedoff);

    connect(UDB(), &udbproxy::cloud_login_result, this, &fragcloud::login_result);
    connect(UDB(), &udbproxy::cloud_register_result, this, &fragcloud::reg_result);
}

void fragcloud::init_wx_logged_off()
{
    m_buttonbar = toolbar_widget();
    auto* bar = new QHBoxLayout(m_buttonbar);
    bar->setContentsMargins(5, 5, 5, 5);
    bar->setSpacing(5);
    //% "OK"
    QAbstractButton* ok = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("brivapp_btn_ok"), QStringLiteral("check"));
    //% "Cancel"
    QAbstractButton* cancel
        = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("brivapp_btn_cancel"), QStringLiteral("cancel"));
    bar->addWidget(ok, 1);
    bar->addWidget(cancel, 1);
    connect(ok, &QAbstractButton::released, this, &fragcloud::on_ok);
    connect(cancel, &QAbstractButton::released, this, &fragcloud::on_cancel);

    init_wx_logged_off_initform();
    init_wx_logged_off_regform();
    init_wx_logged_off_loginform();

    m_loggedoff = new QWidget;
    auto* layout = new QVBoxLayout(m_loggedoff);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_initform);
    layout->addWidget(m_regform);
    layout->addWidget(m_loginform);
    layout->addStretch(1);
    layout->addWidget(m_buttonbar);
    m_buttonbar->hide();
    m_regform->hide();
    m_loginform->hide();
}

void fragcloud::init_wx_logged_off_initform()
{
    m_initform = new QWidget;
    auto* layout = new QVBoxLayout(m_initform);
    const dynamic_design* dd = dynamic_design::instance();
    const int m = (m_controller->get_viewmode() == fragmentcontroller::vm_single || !dd) ? 0 : dd->iconSizeX_L();
    layout->setContentsMargins(m, m, m, 0);

    QWidget* inner = toolbar_widget();
    auto* buttons = new QVBoxLayout(inner);
    buttons->setSpacing(1);
    buttons->setContentsMargins(12, 12, 12, 12);
    //% "Register"
    QAbstractButton* reg = dynamic_design::mkPushButton(dyn_btn_l, true, qtTrId("brivapp_btn_register"),
                                                        QStringLiteral("cloud_register"));
    //% "Login"
    QAbstractButton* login
        = dynamic_design::mkPushButton(dyn_btn_l, true, qtTrId("brivapp_btn_login"), QStringLiteral("cloud_login"));
    //% "Lost Password"
    QAbstractButton* lost = dynamic_design::mkPushButton(dyn_btn_l, true, qtTrId("brivapp_btn_lost_pw"),
                                                         QStringLiteral("cloud_lost_pw"));
    buttons->addWidget(reg);
    buttons->addWidget(login);
    buttons->addWidget(lost);
    connect(reg, &QAbstractButton::released, this, [this] { show_form(m_regform); });
    connect(login, &QAbstractButton::released, this, [this] { show_form(m_loginform); });
    connect(lost, &QAbstractButton::released, this, &fragcloud::open_lost_password);

    layout->addStretch(1);
    layout->addWidget(inner);
    layout->addStretch(1);
}

cst_lineedit* fragcloud::email_field() const
{
    // the last used address is only read: nothing here stores it
    const QString last = UDB()->get_option(QStringLiteral("var_opt_cloud_last_used_email"), QVariant()).toString();
    //% "name@example.com"
    return new cst_lineedit(qtTrId("corbinel_cloud_email_placeholder"), true, last, k_field_length, false);
}

cst_lineedit* fragcloud::password_field() const
{
    auto* field = new cst_lineedit(QStringLiteral("********"), true, QString(), k_field_length, true);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QLabel* fragcloud::warning_label(const QString& text) const
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // centred inside the full row width: a wrapped label aligned in the layout
    // would get its preferred width and lose lines
    label->setAlignment(Qt::AlignHCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, design::color_textcolor_warning);
    label->setPalette(pal);
    label->hide();
    return label;
}

QCheckBox* fragcloud::upload_box(QLabel* warning) const
{
    //% "Upload current database"
    QCheckBox* box = dynamic_design::mkCheckBox(qtTrId("corbinel_cloud_sync_up_on_register"), dyn_fontsize(6));
    box->setChecked(true);
    connect(box, &QCheckBox::stateChanged, warning, [warning](int state) { warning->setVisible(state == 0); });
    return box;
}

void fragcloud::init_wx_logged_off_regform()
{
    //% "Register"
    m_regform = new cst_formwidget(qtTrId("corbinel_cloud_btn_register"), false);
    m_reg_email = email_field();
    m_reg_pw = password_field();
    m_reg_repeat = password_field();
    //% "Warning: All local accounts and measurements will be deleted!"
    m_reg_warning = warning_label(qtTrId("corbinel_cloud_ui_warning_register"));
    m_reg_upload = upload_box(m_reg_warning);
    //% "Email:"
    m_regform->addWidgetRow(qtTrId("corbinel_cloud_email_descr"), m_reg_email);
    //% "Password:"
    m_regform->addWidgetRow(qtTrId("corbinel_cloud_password_descr"), m_reg_pw);
    //% "Repeat:"
    m_regform->addWidgetRow(qtTrId("corbinel_cloud_password_repeat_descr"), m_reg_repeat);
    m_regform->addWidgetRow(QString(), m_reg_upload);
    m_regform->addSingleWidget(m_reg_warning, 0, Qt::Alignment());
}

void fragcloud::init_wx_logged_off_loginform()
{
    //% "Login"
    m_loginform = new cst_formwidget(qtTrId("corbinel_cloud_login_header"), false);
    m_login_email = email_field();
    m_login_pw = password_field();
    //% "All local accounts and measurements not already synchronized will be deleted!"
    m_login_warning = warning_label(qtTrId("corbinel_cloud_ui_warning_login"));
    m_login_upload = upload_box(m_login_warning);
    m_loginform->addWidgetRow(qtTrId("corbinel_cloud_email_descr"), m_login_email);
    m_loginform->addWidgetRow(qtTrId("corbinel_cloud_password_descr"), m_login_pw);
    m_loginform->addWidgetRow(QString(), m_login_upload);
    m_loginform->addSingleWidget(m_login_warning, 0, Qt::Alignment());
}

void fragcloud::onView(unsigned int, void*)
{
    if (UDB()->is_cloud_active()) {
        show_account();
        return;
    }
    m_regform->hide();
    m_loginform->hide();
    m_buttonbar->hide();
    m_initform->show();
}

void fragcloud::show_form(cst_formwidget* form)
{
    m_initform->hide();
    form->show();
    m_buttonbar->show();
}

void fragcloud::open_lost_password()
{
    const QUrl url = linksettings::cloud_password_reset(linksettings::current().cloud_web_host);
    if (!url.isValid()) {
        qWarning() << "fragcloud: no https host in the setting cloud/web_host, the password-reset page is not opened";
        return;
    }
    QDesktopServices::openUrl(url);
}

void fragcloud::empty_passwords()
{
    m_reg_pw->clear();
    m_reg_repeat->clear();
    m_login_pw->clear();
}

void fragcloud::on_cancel()
{
    empty_passwords();
    m_loginform->hide();
    m_regform->hide();
    m_initform->show();
    m_buttonbar->hide();
}

void fragcloud::input_error(const QString& title, const QString& text)
{
    failurebox::plain_box(this, QMessageBox::Information, title, text);
}

void fragcloud::on_ok()
{
    //% "The email address is invalid. Please enter a valid"
    const QString invalid_email = qtTrId("brivapp_register_email_invalid");
    if (m_regform->isVisible()) {
        const QString email = m_reg_email->text().trimmed();
        const QString password = m_reg_pw->text().trimmed();
        const QString repeat = m_reg_repeat->text().trimmed();
        //% "Registration Error"
        const QString title = qtTrId("brivapp_register_error_title");
        if (email.isEmpty() || !email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.'))) {
            input_error(title, invalid_email);
            return;
        }
        if (repeat.size() < 6) {
            //% "Please enter at least 6 characters as your password."
            input_error(title, qtTrId("brivapp_register_password_too_short"));
            return;
        }
        if (password != repeat) {
            //% "The passwords you entered do not match."
            input_error(title, qtTrId("brivapp_register_password_mismatch"));
            return;
        }
        m_reg_repeat->clear();
        submit(true, email, repeat, m_reg_upload->isChecked());
    } else if (m_loginform->isVisible()) {
        const QString email = m_login_email->text().trimmed();
        const QString password = m_login_pw->text().trimmed();
        //% "Login Error"
        const QString title = qtTrId("brivapp_login_error_title");
        if (email.isEmpty()) {
            input_error(title, invalid_email);
            return;
        }
        if (password.isEmpty()) {
            //% "Please enter your password."
            input_error(title, qtTrId("brivapp_login_password_empty"));
            return;
        }
        m_login_pw->clear();
        submit(false, email, password, m_login_upload->isChecked());
    }
}

bool fragcloud::submit(bool registration, const QString& email, const QString& password, bool syncup)
{
    if (!helpers::cloud_host_set()) {
        helpers::no_cloud_server_box(this);
        return false;
    }
    // queued before the menu is locked: a request the proxy cannot queue leaves nothing locked
    try {
        if (registration)
            UDB()->register_account(email, password, syncup);
        else
            UDB()->login_account(email, password, syncup);
    } catch (const udb_exception& e) {
        qWarning() << "fragcloud: request not queued" << e.toString();
        result_box(registration, 1);
        return false;
    }
    m_controller->lock_menu();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

void fragcloud::end_wait(bool title_button)
{
    m_controller->unlock_menu();
    QApplication::restoreOverrideCursor();
    if (title_button)
        enableTitleBtn(true);
}

void fragcloud::result_box(bool registration, int result)
{
    QString title;
    QString text;
    switch (result) {
    case 0:
        if (registration) {
            //% "Registration successful"
            title = qtTrId("desktop_ui_cloud_register_ok");
            //% "Your cloud account was created and your database is now linked to your cloud account."
            text = qtTrId("desktop_ui_cloud_register_ok_ext");
        } else {
            //% "Login successful"
            title = qtTrId("desktop_ui_cloud_login_ok");
            //% "Your database is now linked to your cloud account."
            text = qtTrId("desktop_ui_cloud_login_ok_ext");
        }
        break;
    case 1:
        if (registration) {
            //% "Network Error"
            title = qtTrId("software_ui_cloud_network_error");
            //% "A network error occurred. Please check your internet connection and try again."
            text = qtTrId("software_ui_cloud_network_error_ext");
        } else {
            //% "Cloud server offline"
            title = qtTrId("desktop_ui_dbi_error_server_offline_title");
            //% "Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes."
            text = qtTrId("desktop_ui_dbi_error_server_offline_body");
        }
        break;
    case 3:
        //% "Registration failed"
        title = qtTrId("desktop_ui_cloud_registration_failed");
        //% "An account with this email address already exists."
        text = qtTrId("desktop_ui_cloud_registration_failed_ext");
        break;
    case 4:
        //% "Login failed"
        title = qtTrId("desktop_ui_cloud_login_wrong");
        //% "The provided email-address and password did not match or there is no user registered with this email."
        text = qtTrId("desktop_ui_cloud_login_wrong_ext");
        break;
    case 6:
        //% "Email confirmation"
        title = qtTrId("desktop_ui_cloud_email_confirmation");
        //% "The registration requires an email confirmation."
        text = qtTrId("desktop_ui_cloud_email_confirmation_ext");
        break;
    case 7:
        //% "Registration failed"
        title = qtTrId("desktop_ui_cloud_registration_failed_disabled");
        //% "Registration is disabled on this cloud server."
        text = qtTrId("desktop_ui_cloud_registration_failed_disabled_extr");
        break;
    default:
        if (registration) {
            //% "Protocol Error"
            title = qtTrId("software_ui_cloud_protocol_error");
            //% "A protocol error occurred. Please check if an update for this application is available and try again."
            text = qtTrId("software_ui_cloud_protocol_error_ext");
        } else {
            //% "Protocol error"
            title = qtTrId("desktop_ui_dbi_error_protocol_title");
            //% "The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again."
            text = qtTrId("desktop_ui_dbi_error_protocol_body");
        }
        break;
    }
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void fragcloud::reg_result(int result)
{
    end_wait(true);
    result_box(true, result);
    if (result == 0) {
        // the passwords are not kept on a screen that lives for the whole run
        empty_passwords();
        show_account();
    }
}

void fragcloud::login_result(int result)
{
    end_wait(true);
    result_box(false, result);
    if (result == 0) {
        empty_passwords();
        show_account();
    }
}

void fragcloud::show_account()
{
    m_controller->showfragment(fc_cloudaccount, 0, nullptr);
}

void fragcloud::cloud_login_state()
{
    qCDebug(lc_ui) << "switching to fragcloudaccount";
    show_account();
}

void fragcloud::btrefresh()
{
    UDB()->check_for_updates();
}

void fragcloud::btdisable()
{
    ask_disable_cloud(this);
}

void fragcloud::ask_disable_cloud(QWidget* parent)
{
    //% "Disable Cloud"
    const QString title = qtTrId("brivapp_cloud_disable_dlg_title");
    //% "Are you sure you want to disable the cloud?"
    const QString text = qtTrId("brivapp_cloud_disable_dlg_body");
    if (QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        UDB()->disable_cloud();
    } catch (const udb_exception& e) {
        qWarning() << "disable cloud not queued" << e.toString();
    }
}

void fragcloud::no_internet_box()
{
    //% "No internet"
    QMessageBox::information(this, qtTrId("desktop_ui_cloud_no_internet"),
                             //% "Could not connect to the cloud server, please check your internet connection."
                             qtTrId("desktop_ui_cloud_no_internet_ext"), QMessageBox::Ok);
}

void fragcloud::cloud_reg_result(int res)
{
    end_wait(false);
    if (res == 0)
        show_account();
    else if (res == 1)
        no_internet_box();
    else if (res == 2 || res == 3)
        result_box(false, res); // 2: the login path's protocol box
}

void fragcloud::cloud_login_result(int res)
{
    end_wait(false);
    if (res == 0)
        show_account();
    else if (res == 1)
        no_internet_box();
    else if (res == 2 || res == 4)
        result_box(false, res);
}
