/*
 * Edits a date and time as six buttons whose texts hold the day, month, year, hour, minute and
 * second. onView fills them from the seconds stored under the input option, and each button opens
 * a bounded number dialog through edit. OK parses the six texts back and checks the result. It
 * then stores the result as seconds under the result option and returns to the screen named by the
 * showing argument.
 */
#include "fragselectdatetime.h"

#include "ui/cst_formwidget.h"
#include "ui/cst_toolbutton.h"
#include "ui/dynamic_design.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

const QString k_input = QStringLiteral("val_select_datetime_input");
const QString k_result = QStringLiteral("var_select_datetime_result");

QString two_digits(int v)
{
    // Pads to two digits with leading zeros: 5 gives "05", 42 stays "42".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

fragselectdatetime::fragselectdatetime(QWidget* parent, fragmentcontroller* controller)
    //% "Date and Time"
    : uifragment(parent, controller, fc_selectdatetime, qtTrId("corbinel_fragment_datetime_title"))
{
    auto* form = new cst_formwidget(QString(), false);
    m_current = new QLabel(QStringLiteral("01.01.1970 00:00:00"));
    m_current->setTextFormat(Qt::PlainText);
    // fixed English texts of this screen
    form->addWidgetRow(QStringLiteral("Current Value:"), m_current);
    form->addRowBreak();

    const char* starts[] = {"01.", "01.", "1970", "00", "00", "00"};
    for (int i = 0; i < 6; ++i) {
        m_buttons[i] = dynamic_design::mkPushButton(dyn_btn_s, false, QLatin1String(starts[i]), QString());
        // The index becomes the part, so buttons 0 to 5 follow the enum order that edit and
        // on_ok_btn index by; 0 to 2 go in the date row, 3 to 5 in the time row.
        connect(m_buttons[i], &QAbstractButton::released, this, [this, i] { edit(part(i)); });
    }
    auto* date = new QHBoxLayout();
    auto* time = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        date->addWidget(m_buttons[i]);
        time->addWidget(m_buttons[i + 3]);
    }
    form->addLabelLayout(QStringLiteral("Date (Day / Month / Year)"), date);
    form->addLabelLayout(QStringLiteral("Time (HH:mm:ss)"), time);
    form->addRowBreak();
    m_ok = new cst_toolbutton(QStringLiteral(":/images/check_green.png"), dyn_btn_s, QStringLiteral("OK"), false,
                              true);
    connect(m_ok, &QAbstractButton::released, this, &fragselectdatetime::on_ok_btn);
    auto* ok = new QHBoxLayout();
    ok->addWidget(m_ok);
    form->addLabelLayout(QString(), ok);

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(form);
    body->addStretch(1);
}

void fragselectdatetime::edit(part p)
{
    struct bounds
    {
        int min, max, start;
    };
    // One entry per part, in enum order: minimum, maximum and the value the dialog opens at. That
    // value comes from this table, not from the button's current text.
    static const bounds table[] = {{1, 31, 1}, {1, 12, 1}, {1970, 2030, 2018}, {0, 23, 0}, {0, 59, 0}, {0, 59, 0}};
    const bounds& b = table[p];
    bool ok = false;
    const int v = QInputDialog::getInt(this, QString(),
                                       //% "Enter new Value"
                                       qtTrId("brivapp_dialog_enter_new_value"), b.start, b.min, b.max, 1, &ok,
                                       Qt::WindowFlags(dynamic_design::popupType()));
    // A cancelled dialog leaves the button text as it was.
    if (!ok)
        return;
    QString text;
    switch (p) {
    case p_day:
    // Day and month keep the trailing dot that on_ok_btn strips again: 7 gives "07.".
    case p_month: text = two_digits(v) + QLatin1Char('.'); break;
    case p_year: text = QString::number(v); break;
    default: text = two_digits(v); break;
    }
    m_buttons[p]->setText(text);
}

void fragselectdatetime::onView(unsigned int a, void*)
{
    m_return = a;
    // a 64-bit integer, as the detail screen writes it; read without storing a default
    const qint64 input = UDB()->get_option(k_input, QVariant()).toLongLong();
    // A negative value leaves the label and the buttons with what they showed before.
    if (input < 0) {
        qWarning() << "invalid value for @dti [fragselectdatetime::onView]";
        return;
    }
    // Read as local time, so the buttons show the stored instant in the machine's time zone.
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(input);
    m_current->setText(dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    const QDate d = dt.date();
    const QTime t = dt.time();
    m_buttons[p_day]->setText(QString::number(d.day()) + QLatin1Char('.'));
    m_buttons[p_month]->setText(QString::number(d.month()) + QLatin1Char('.'));
    m_buttons[p_year]->setText(QString::number(d.year()));
    m_buttons[p_hour]->setText(QString::number(t.hour()));
    m_buttons[p_minute]->setText(two_digits(t.minute()));
    m_buttons[p_second]->setText(two_digits(t.second()));
}

void fragselectdatetime::onHide() {}

void fragselectdatetime::on_ok_btn()
{
    int v[6];
    for (int i = 0; i < 6; ++i) {
        QString text = m_buttons[i]->text();
        if (i == p_day || i == p_month)
            text.remove(QLatin1Char('.'));
        bool ok = false;
        v[i] = text.toInt(&ok, 10);
        // A text that doesn't parse counts as 0, which makes the day or month invalid and is
        // caught by the check below.
        if (!ok)
            v[i] = 0;
    }
    const QDate date(v[p_year], v[p_month], v[p_day]);
    const QTime time(v[p_hour], v[p_minute], v[p_second], 0);
    const QDateTime dt(date, time);
    // a local time skipped by a daylight-saving change comes back shifted
    const bool valid = date.isValid() && time.isValid() && dt.isValid() && dt.date() == date && dt.time() == time;
    if (!valid) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Date/Time Invalid"),
                        QStringLiteral("The entered date is not valid. Please select a different day."),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Stored as seconds since the epoch, the same form onView reads.
    UDB()->set_option(k_result, dt.toSecsSinceEpoch());
    if (m_controller)
        m_controller->showfragment(fragclass(m_return), 0, nullptr);
}

void fragselectdatetime::onTitleBtnPressed()
{
    // Back clears both options, so the opening screen finds 0 in the result.
    UDB()->set_option(k_result, 0);
    UDB()->set_option(k_input, 0);
    if (m_controller)
        m_controller->showfragment(fragclass(m_return), 0, nullptr);
}
