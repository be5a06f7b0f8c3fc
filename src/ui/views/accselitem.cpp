/*
 * A clickable chooser row that shows the account's name and, when present, its customer id in
 * brackets. A mouse press emits acc_selected with the stored id, and get_model() looks the account
 * up again through UDB() on every call.
 */
#include "accselitem.h"

#include "ui/design.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

accselitem::accselitem(QWidget* parent, q_account* account)
    : QWidget(parent)
    , m_id(account->get_account_id())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, design::color_datalist_row_bg);
    setPalette(pal);
    setAutoFillBackground(true);

    QString text = account->get_forename() + QLatin1Char(' ') + account->get_surname();
    // Without a customer id the brackets are left out: "Forename Surname" rather than "Forename
    // Surname ()".
    if (!account->get_customerid().isEmpty())
        text += QStringLiteral(" (") + account->get_customerid() + QLatin1Char(')');
    m_text = new QLabel(text);
    m_text->setTextFormat(Qt::PlainText);
    if (design::font_text_small)
        m_text->setFont(*design::font_text_small);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text);
}

q_account* accselitem::get_model() const
{
    return UDB()->get_account(m_id);
}

void accselitem::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so that it does not reach the parent widget.
    event->accept();
    emit acc_selected(m_id);
}
