/*
 * Lists every account as a row the user can pick, filtered live by a search field. Each showing
 * reads the accounts and the stored choice, then hands row building to the row filler one index at
 * a time through make_row. The search and the rows built late share m_applied, m_searched and
 * m_stripe, so visible rows alternate their shade without a gap. A pick stores the account id and
 * returns to the calling screen, or rebuilds the list when there is no caller.
 */
#include "fragselectaccount.h"

#include "ui/cst_formwidget.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/pagedrows.h"
#include "ui/rowfiller.h"
#include "ui/views/accountselectitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QVBoxLayout>

namespace {

// Argument the calling screen receives when it is shown again after a choice; the title button
// returns with 0 instead.
constexpr unsigned int back_from_picker = 4000;

} // namespace

fragselectaccount::fragselectaccount(QWidget* parent, fragmentcontroller* controller)
    //% "Select Account"
    : uifragment(parent, controller, fc_selectaccount, qtTrId("desktop_sw_fragment_accountselect_title"))
    , m_filler(new rowfiller(this))
{
    m_bar = new QWidget();
    auto* bar = new QVBoxLayout(m_bar);
    bar->setContentsMargins(4, 4, 4, 8);
    bar->setSpacing(4);
    m_field = new cst_lineedit(QStringLiteral("Find account..."), false, QString(), 32, true);
    m_field->setClearButtonEnabled(true);
    bar->addWidget(m_field);
    bar->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));
    connect(m_field, &QLineEdit::textChanged, this, &fragselectaccount::on_filter_value);

    m_form = new cst_formwidget(getBody(), QString(), true);
    m_form->get_inner_layout()->setSpacing(0);
    m_form->addSingleWidget(m_bar, 0, Qt::Alignment());
    m_form->get_inner_layout()->addSpacing(4);
    getBody()->layout()->addWidget(m_form);
    static_cast<QVBoxLayout*>(getBody()->layout())->addStretch(1);
}

QList<accountselectitem*> fragselectaccount::rows() const
{
    return m_rowbox ? m_rowbox->rows<accountselectitem>() : QList<accountselectitem*>();
}

bool fragselectaccount::filled() const
{
    return m_rowbox && m_filler->done() && !m_rowbox->showing();
}

void fragselectaccount::onView(unsigned int caller, void*)
{
    m_caller = caller;
    // The rows are dropped before the field is cleared. If clearing changes the text,
    // on_filter_value runs while m_rowbox is null and returns before touching any row.
    drop_rows();
    m_field->clear();
    m_accounts = UDB()->get_accounts(ds_fullname);
    // read once: the rows of a long list are built over several turns of the
    // event loop, in which the proxy may hand the new value to its worker
    m_selected = UDB()->get_optioni(QStringLiteral("selected_account_id"), QVariant());
    m_applied.clear();
    m_searched = false;
    m_stripe = 0;
    m_rowbox = new pagedrows();
    m_form->addSingleWidget(m_rowbox, 0, Qt::Alignment());
    m_filler->start(
        m_accounts.size(), [this](int i) { make_row(i); }, [this] { m_rowbox->show_added(); });
}

void fragselectaccount::onHide()
{
    drop_rows();
}

void fragselectaccount::drop_rows()
{
    m_filler->stop();
    m_accounts.clear();
    if (m_rowbox)
        m_rowbox->retire();
    m_rowbox = nullptr;
}

void fragselectaccount::make_row(int index)
{
    // The stripe counter sets the shade flag: an odd count gives the alternate shade, an even one
    // the plain shade.
    auto* row = new accountselectitem(nullptr, m_accounts.at(index), m_stripe % 2 == 1, m_selected);
    connect(row, &accountselectitem::on_account_selected, this, &fragselectaccount::on_accountitem_selected);
    m_rowbox->add(row);
    // a row built after a search follows it, as if it had been there already
    if (!m_searched) {
        ++m_stripe;
    } else if (row->match_filter(m_applied)) {
        row->recolor(m_stripe++ % 2 == 1);
    } else {
        row->hide();
    }
}

void fragselectaccount::on_filter_value(const QString& newvalue)
{
    m_applied = newvalue;
    m_stripe = 0;
    if (!m_rowbox)
        return;
    m_searched = true;
    const QList<accountselectitem*> all = rows();
    QList<QWidget*> widgets;
    QList<bool> shown;
    // Rows that don't match keep false. Matching rows get false, true, false and so on in display
    // order, so matches at rows 0, 3 and 4 get false, true, false.
    QVector<bool> alternate(all.size());
    widgets.reserve(all.size());
    shown.reserve(all.size());
    for (int i = 0; i < all.size(); ++i) {
        const bool match = all.at(i)->match_filter(newvalue);
        if (match)
            alternate[i] = m_stripe++ % 2 == 1;
        widgets << all.at(i);
        shown << match;
    }
    // The lambda holds copies of both lists, so recolouring can run after this method returns.
    // m_stripe is left at the match count, so rows built later continue the pattern.
    m_rowbox->set_shown(widgets, shown, [all, alternate](int i) { all.at(i)->recolor(alternate.at(i)); });
}

void fragselectaccount::on_accountitem_selected(int account_id)
{
    UDB()->set_option(QStringLiteral("selected_account_id"), QVariant(account_id));
    // With no caller the screen rebuilds itself, so the rows are made again with the new choice as
    // the stored one.
    if (m_caller != 0)
        m_controller->showfragment(fragclass(m_caller), back_from_picker, nullptr);
    else
        onView(0, nullptr);
}

void fragselectaccount::onTitleBtnPressed()
{
    m_controller->showfragment(fragclass(m_caller), 0, nullptr);
}
