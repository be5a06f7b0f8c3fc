/*
 * Builds one row of the account list from a q_account. The constructor reads the account once for
 * its texts, its measurement count and its latest measurement day, then lays out the check box,
 * two text lines with captions and the detail button. The row keeps the account pointer for
 * get_model() and is_checked(), and its id for the detail button, which writes that id to the
 * "selected_account_id" option before opening the measurements screen. The list calls filter() and
 * set_alternate() on each search and each re-striping, and paintEvent draws the two dividers into
 * the gaps the layout reserves.
 */
#include "accountlistitem.h"

#include "accounttexts.h"
#include "listrowparts.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Names and identifying lines longer than this are cut; a 25-character name shows its first 18
// characters and "...".
constexpr int text_limit = 20;

QLabel* plain_label(const QString& text)
{
    auto* label = new QLabel(text);
    // record texts are never read as markup
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* caption(const QString& text)
{
    // one font and palette for every caption of every row: shared, not copied
    static const QFont font = dynamic_design::get_font(dyn_fontsize(0));
    // Both are built at the first call and reused by every later caption, so a design change after
    // that first call does not reach any caption.
    static const QPalette palette = [] {
        QPalette p = design::basePalette();
        p.setBrush(QPalette::All, QPalette::WindowText, dynamic_design::icocolor2QColor(dynamic_design::gray));
        return p;
    }();
    QLabel* label = plain_label(text);
    label->setFont(font);
    label->setPalette(palette);
    return label;
}

// name or identifying line, the caption and its value
QHBoxLayout* text_line(QLabel* left, QLabel* caption_label, QLabel* value)
{
    auto* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(left);
    line->addStretch(1);
    line->addWidget(caption_label, 0, Qt::AlignBaseline);
    line->addSpacing(4);
    line->addWidget(value, 0, Qt::AlignBaseline);
    return line;
}

} // namespace

accountlistitem::accountlistitem(QWidget* parent, q_account* account, bool alternate)
    : QWidget(parent)
    , m_account(account)
    , m_alternate(alternate)
{
    // A null account leaves every widget pointer null, so is_checked() returns false and
    // paintEvent returns early on the null divider.
    if (!account) {
        hide();
        deleteLater();
        return;
    }
    m_account_id = account->get_account_id();
    paint_background();

    // The second line falls back from customer id to e-mail to city; when all three are empty it
    // stays empty.
    QString ident = account->get_customerid();
    if (ident.isEmpty())
        ident = account->get_email();
    if (ident.isEmpty())
        ident = account->get_city();

    QString count_text;
    QString date_text;
    // If reading the measurements throws, only the warning is logged and both value labels are
    // made with empty texts.
    try {
        const QList<q_measurement*> measurements = account->get_measurements();
        if (measurements.isEmpty()) {
            //% "none"
            count_text = qtTrId("corbinel_num_measurements_none");
            //% "never"
            date_text = qtTrId("corbinel_last_measurement_never");
        } else {
            count_text = QString::number(measurements.size());
            // Scans for the greatest timestamp instead of relying on list order; of two equal
            // timestamps the earlier entry in the list is kept.
            const q_measurement* latest = measurements.first();
            for (const q_measurement* m : measurements) {
                if (m->get_timestamp() > latest->get_timestamp())
                    latest = m;
            }
            date_text = latest->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy"));
        }
    } catch (...) {
        qWarning() << "DATABASE ERROR FINDING RECENT MEASUREMENT OF ACCOUNT" << m_account_id;
    }

    m_search = accounttexts::search_text(*account);

    //% "Measurements:"
    m_count_caption = caption(qtTrId("corbinel_accountlistitem_measurements"));
    //% "Activity:"
    m_date_caption = caption(qtTrId("desktop_ui_measurements_activity"));
    m_name = plain_label(accounttexts::shortened(accounttexts::full_name(*account), text_limit));
    m_ident = plain_label(accounttexts::shortened(ident, text_limit));
    m_count = plain_label(count_text);
    m_date = plain_label(date_text);
    m_check = new listrowparts::check();
    m_detail = new listrowparts::button(QStringLiteral("measurements"), dyn_btn_m);
    connect(m_detail, &QAbstractButton::released, this, &accountlistitem::onDetailBtn);

    // the two dividers are drawn by the row (paintEvent) into these one-pixel gaps
    m_inner_divider = new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_top_divider = new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The name line and the identifying line stack with no spacing, and the inner divider's
    // one-pixel gap separates them.
    auto* block = new QVBoxLayout();
    block->setSpacing(0);
    block->setContentsMargins(0, 0, 0, 0);
    block->addLayout(text_line(m_name, m_count_caption, m_count));
    block->addItem(m_inner_divider);
    block->addLayout(text_line(m_ident, m_date_caption, m_date));

    auto* line = new QHBoxLayout();
    line->setSpacing(0);
    line->setContentsMargins(4, 6, 8, 6);
    line->addWidget(m_check, 0, Qt::AlignLeft | Qt::AlignVCenter);
    line->addLayout(block, 1);
    line->addSpacing(8);
    line->addWidget(m_detail);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addItem(m_top_divider);
    outer->addLayout(line);
}

void accountlistitem::paintEvent(QPaintEvent*)
{
    if (!m_top_divider)
        return;
    QPainter painter(this);
    // Both dividers follow the spacer items' current geometry, so they move with the layout; the
    // top one is passed 128 and the inner one 96.
    listrowparts::divider(painter, m_top_divider, 128);
    listrowparts::divider(painter, m_inner_divider, 96);
}

void accountlistitem::paint_background()
{
    QPalette p = design::basePalette();
    p.setBrush(QPalette::All, QPalette::Window,
               m_alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    setPalette(p);
    setAutoFillBackground(true);
}

bool accountlistitem::filter(const QString& text)
{
    // Matching uses the search text built once in the constructor, so changes to the account after
    // that are not searched.
    const bool shown = accounttexts::matches(m_search, text);
    // a row not yet shown is left alone: showing it here would lay it out alone
    if (isHidden() == shown)
        setVisible(shown);
    return !shown;
}

bool accountlistitem::is_checked() const
{
    // Only a row with an account and a check box can count as checked.
    return m_account && m_check && m_check->checkState() == Qt::Checked;
}

void accountlistitem::set_checked(bool checked)
{
    if (m_check)
        m_check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void accountlistitem::set_alternate(bool alternate)
{
    // a new palette reaches every child of the row: skipped when the colour stays
    if (alternate == m_alternate)
        return;
    m_alternate = alternate;
    paint_background();
}

void accountlistitem::onDetailBtn()
{
    // The id stored is the one read at construction, not read again from the account; the option
    // is written before the measurements fragment is shown.
    UDB()->set_option(QStringLiteral("selected_account_id"), QVariant(m_account_id));
    fragmentcontroller::instance()->showfragment(fc_measurements, 0, nullptr);
}
