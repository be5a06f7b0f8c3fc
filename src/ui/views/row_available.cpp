/*
 * Builds one row of the list of cloud databases the user can switch to, from a share record and a
 * context shared by the whole list. The row shows the owner's name, the access level as text and a
 * switch button, whose enabled state is decided once in the constructor. Pressing the button calls
 * view_clicked, which passes the user name to the sharingsource, or an empty name for the own row.
 * The static frame_row and name_label are also used by row_granted, so both kinds of row get their
 * background, divider and name label from here.
 */
#include "row_available.h"

#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/views/sharingsource.h"
#include "userdb/q_cloudshare.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

row_available::row_available(const q_cloudshare& share, bool alternate, const context& ctx)
    : m_username(share.get_username())
    , m_own(share.get_username() == ctx.own_name)
    , m_source(ctx.source)
{
    auto* content = new QHBoxLayout;
    content->setContentsMargins(12, 5, 12, 5);
    content->setSpacing(0);
    // Stretch factors 5 : 2 : 1 split the width between name, access text and empty space; the
    // button keeps its size.
    content->addWidget(name_label(m_username), 5);
    auto* access = new QLabel(access_text(share.get_access_level()));
    access->setFont(dynamic_design::get_font(dyn_fontsize(1)));
    content->addWidget(access, 2);
    content->addStretch(1);
    m_switch = dynamic_design::mkIconButton(dyn_btn_xs, QStringLiteral("switch_account"), false);
    m_switch->setObjectName(QStringLiteral("view"));
    content->addWidget(m_switch, 0, Qt::AlignCenter);
    // Called after the content is complete, because it installs the outer layout on the row and
    // adds the content to it.
    frame_row(this, alternate, content);

    // the own database can be switched back to while a shared one is in use;
    // another when it can be switched to at all and is not the one in use
    if (m_own)
        m_switch->setEnabled(ctx.using_shared);
    else
        m_switch->setEnabled(share.get_sharetype() != 0 && !m_username.isEmpty()
                             && m_username != ctx.current_shared);
    connect(m_switch, &QAbstractButton::released, this, &row_available::view_clicked);
}

QString row_available::access_text(int level)
{
    // Only levels 1 to 3 have a name; 0, negative and larger values all read "None".
    switch (level) {
    case 1:
        return QStringLiteral("Read Only");
    case 2:
        return QStringLiteral("Add Measurements");
    case 3:
        return QStringLiteral("Full Access");
    default:
        return QStringLiteral("None");
    }
}

void row_available::frame_row(QWidget* row, bool alternate, QBoxLayout* content)
{
    QPalette pal = design::basePalette();
    // Alternate rows take the second colour so neighbouring rows can be told apart.
    pal.setColor(QPalette::All, QPalette::Window,
                 alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    row->setPalette(pal);
    row->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The divider is placed above the content, so each row draws its own top line.
    column->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));
    column->addLayout(content);
}

QLabel* row_available::name_label(const QString& name)
{
    auto* label = new QLabel(name);
    // Plain text shows any markup characters in a user name literally.
    label->setTextFormat(Qt::PlainText);
    label->setFont(dynamic_design::get_font(dyn_fontsize(2)));
    return label;
}

void row_available::view_clicked()
{
    // the own database is selected by an empty name
    m_source->select_shared_account(m_own ? QString() : m_username);
}
