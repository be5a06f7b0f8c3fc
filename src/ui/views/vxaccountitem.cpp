/*
 * Builds one row widget for an account read from the device: a name line and an address line as
 * plain text with a divider between them, a rich-text measurement count with an icon, and a clear
 * button and a delete button. Each button asks a modal question through ask_yes. On Yes, it passes
 * a one-element vector holding the row's own account copy to the current Vexamet session, if there
 * is one. m_asking is true only while a box is open, and question_closed follows each box, so a
 * view can hold its rebuild until the question ends.
 */
#include "vxaccountitem.h"

#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <vector>

namespace {
// longest name or address line a row shows
constexpr int line_limit = 128;

QString fitted(const QString& line)
{
    // Trimming runs before cutting, so leading blanks never use up the 128 characters.
    return line.trimmed().left(line_limit);
}

QLabel* plain_label(const QString& text)
{
    // device texts are shown as they stand, never as markup
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

QString vxaccountitem::name_line(const h2oaccount& account)
{
    // Example: forename "Ann", surname "Lee" and customerid "42" give "Ann Lee (42)". An empty
    // forename gives " Lee", which fitted trims to "Lee".
    QString line = account.forename + QLatin1Char(' ') + account.surname;
    // A customer id of blanks only adds nothing, rather than " ( )".
    if (!account.customerid.trimmed().isEmpty())
        line += QStringLiteral(" (") + account.customerid + QLatin1Char(')');
    return fitted(line);
}

QString vxaccountitem::address_line(const h2oaccount& account)
{
    // The order is city, zip code, street, for example "Basel 4051 Main St". Missing parts leave
    // blanks that only the outer trim removes.
    return fitted(account.city + QLatin1Char(' ') + account.zipcode + QLatin1Char(' ') + account.street);
}

QString vxaccountitem::count_html(int count)
{
    // The icon is drawn 2 pixels smaller than the extra-small icon size, so with a size of 16 both
    // width and height are 14.
    const QString edge = QString::number(dynamic_design::instance()->iconSizeX_XS() - 2);
    return QStringLiteral("<p><img src=\":/images/measurements.png\" width=\"%1\" height=\"%1\"/>%2</p>")
        .arg(edge, QString::number(count));
}

vxaccountitem::vxaccountitem(const h2oaccount& account, int count, bool alternate)
    : m_account(account)
{
    // Rows alternate their background by the caller's flag, which the list view flips per row.
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window,
                 QBrush(alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg));
    setPalette(pal);
    setAutoFillBackground(true);

    m_name = plain_label(name_line(account));
    m_address = plain_label(address_line(account));
    // Only this label uses rich text, since it embeds the icon image. The count is inserted as a
    // number, not as device text.
    m_count = new QLabel(count_html(count));
    m_count->setTextFormat(Qt::RichText);
    m_clear = dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("clear"), false);
    m_delete = dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("remove_account"), false);
    connect(m_clear, &QAbstractButton::released, this, &vxaccountitem::on_btn_clear);
    connect(m_delete, &QAbstractButton::released, this, &vxaccountitem::on_btn_delete);

    auto* texts = new QVBoxLayout();
    texts->addWidget(m_name);
    texts->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));
    texts->addWidget(m_address);

    auto* row = new QHBoxLayout(this);
    row->addLayout(texts, 1);
    row->addSpacing(5);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    row->addSpacing(5);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    row->addWidget(m_delete, 0, Qt::AlignVCenter);
}

void vxaccountitem::on_btn_clear()
{
    //% "Clear account measurements"
    const QString title = qtTrId("desktop_sw_vxinfo_v_clear_one_meas_dlg_title");
    //% "Delete all saved measurements from this account?"
    const QString text = qtTrId("desktop_sw_vxinfo_v_clear_one_meas_dlg_text");
    // The clear question has Cancel as well and no default button. No, Cancel and closing the box
    // all count as not Yes.
    if (!ask_yes(title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton))
        return;
    // Without a current session the answer has no effect. The session receives the row's copy, not
    // a re-read account.
    if (vexametdevice* session = devicestatus::vexamet_session())
        session->deleteMeasures(std::vector<h2oaccount>{m_account});
}

void vxaccountitem::on_btn_delete()
{
    //% "Delete Vexamet Account"
    const QString title = qtTrId("desktop_sw_vx_delete_account_title");
    //% "Delete selected account? All measurements of this account will also be deleted."
    const QString text = qtTrId("desktop_sw_vx_delete_account_body");
    // Here No is the default, so pressing Enter on the box deletes nothing.
    if (!ask_yes(title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No))
        return;
    if (vexametdevice* session = devicestatus::vexamet_session())
        session->deleteUsers(std::vector<h2oaccount>{m_account});
}

bool vxaccountitem::ask_yes(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton default_button)
{
    // while the box is open, the view keeps this row (its rebuild waits)
    m_asking = true;
    // QMessageBox::question runs its own event loop, so device updates can arrive before it
    // returns, while m_asking is still true.
    const bool yes = QMessageBox::question(this, title, text, buttons, default_button) == QMessageBox::Yes;
    m_asking = false;
    // The flag is cleared before the signal, so a listener that checks asking() on this row
    // already sees the question as closed.
    emit question_closed();
    return yes;
}
