/*
 * Builds one row of the account picker: a plain-text name and a check button that emits
 * on_account_selected with the row's account id. The row is coloured as selected when its id
 * equals the given selection, and with the plain or alternate stripe otherwise. recolor() and
 * set_background() change that colour later without the account, whose pointer is not kept.
 */
#include "accountselectitem.h"

#include "accounttexts.h"
#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int name_limit = 32;

} // namespace

accountselectitem::accountselectitem(QWidget* parent, q_account* account, bool alternate)
    : accountselectitem(parent, account, alternate,
                        UDB()->get_optioni(QStringLiteral("selected_account_id"), QVariant()))
{
}

accountselectitem::accountselectitem(QWidget* parent, q_account* account, bool alternate, int selected)
    : QWidget(parent)
    , m_account_id(account->get_account_id())
    , m_search(accounttexts::search_text(*account))
{
    // Names above 32 characters become their first 30 characters and "...".
    m_name = new QLabel(accounttexts::shortened(accounttexts::full_name(*account), name_limit));
    m_name->setTextFormat(Qt::PlainText);
    m_select = dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("check_green"), false);
    // The lambda emits the id copied here, which is the account id read at construction.
    const int id = m_account_id;
    connect(m_select, &QAbstractButton::released, this, [this, id] { emit on_account_selected(id); });

    auto* line = new QHBoxLayout();
    line->setContentsMargins(4, 4, 4, 4);
    line->setSpacing(0);
    line->addWidget(m_name, 1);
    line->addWidget(m_select);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(line);
    outer->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));

    // Selection wins over striping: a selected row ignores alternate.
    set_background(m_account_id == selected ? design::color_datalist_row_bg_selected
                   : alternate ? design::color_datalist_row_bg_alt
                               : design::color_datalist_row_bg);
}

bool accountselectitem::match_filter(const QString& text) const
{
    return accounttexts::matches(m_search, text);
}

void accountselectitem::recolor(bool alternate)
{
    set_background(alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
}

void accountselectitem::set_background(const QColor& colour)
{
    // a new palette reaches every child of the row: skipped when the colour stays
    if (autoFillBackground() && palette().color(QPalette::Window) == colour)
        return;
    QPalette p = design::basePalette();
    p.setBrush(QPalette::All, QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}
