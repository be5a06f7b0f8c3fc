/*
 * Builds one row for an account the user has granted access to the own database. The access
 * selector's entry index equals the access level, 0 to 3. The confirm and cancel buttons are shown
 * only while the selected index differs from the stored level. Confirm sends the new level through
 * sharingsource::share_data, and cancel puts the stored level back. m_access_level is set only in
 * the constructor.
 */
#include "row_granted.h"

#include "ui/cst_combobox.h"
#include "ui/dynamic_design.h"
#include "ui/views/row_available.h"
#include "ui/views/sharingsource.h"
#include "userdb/q_cloudshare.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QList<cst_combobox_obj> access_entries()
{
    // The list order defines the level: the entry at index n stands for access level n.
    return {
        //% "Remove Access"
        {QString(), qtTrId("corbinel_cloud_supervisor_removeaccess"), 0},
        //% "Read Only Access"
        {QString(), qtTrId("corbinel_cloud_supervisor_readaccess"), 1},
        //% "Read and Add Measures"
        {QString(), qtTrId("corbinel_cloud_supervisor_readandadd"), 2},
        //% "Full Access"
        {QString(), qtTrId("corbinel_cloud_supervisor_fullaccess"), 3},
    };
}

} // namespace

row_granted::row_granted(const q_cloudshare& share, bool alternate, std::shared_ptr<sharingsource> source)
    : m_username(share.get_username())
    , m_access_level(share.get_access_level())
    , m_source(std::move(source))
{
    m_confirm = dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("check"), false);
    m_confirm->setObjectName(QStringLiteral("confirm"));
    m_cancel = dynamic_design::mkIconButton(dyn_btn_s, QStringLiteral("cancel"), false);
    m_cancel->setObjectName(QStringLiteral("cancel"));

    m_selector = new cst_combobox(access_entries());
    m_selector->setFont(dynamic_design::get_font(dyn_fontsize(1)));
    // Set before the change signal is connected, so the initial selection does not show the
    // buttons.
    show_stored_level();
    connect(m_selector, &QComboBox::currentTextChanged, this,
            [this] { show_buttons(m_selector->currentIndex() != m_access_level); });
    m_confirm->hide();
    m_cancel->hide();

    auto* content = new QHBoxLayout;
    content->setContentsMargins(12, 5, 12, 5);
    content->setSpacing(5);
    content->addWidget(row_available::name_label(m_username), 3);
    content->addWidget(m_selector, 2);
    content->addWidget(m_confirm, 0);
    content->addWidget(m_cancel, 0);
    row_available::frame_row(this, alternate, content);

    connect(m_confirm, &QAbstractButton::released, this, &row_granted::confirm_clicked);
    // Restoring the level fires the change signal, which hides the buttons when the level is
    // listed. For an unlisted level, such as 5, the index becomes -1, which differs from 5 and
    // would show them, so they are hidden explicitly.
    connect(m_cancel, &QAbstractButton::released, this, [this] {
        show_stored_level();
        show_buttons(false);
    });
}

void row_granted::show_stored_level()
{
    // a level outside the entries leaves no current entry
    const bool listed = m_access_level >= 0 && m_access_level < m_selector->count();
    // With four entries, a stored level of 5 gives -1, an empty selection.
    m_selector->setCurrentIndex(listed ? m_access_level : -1);
}

void row_granted::show_buttons(bool show)
{
    m_confirm->setVisible(show);
    m_cancel->setVisible(show);
}

void row_granted::confirm_clicked()
{
    const int index = m_selector->currentIndex();
    // An unchanged selection sends nothing.
    if (index == m_access_level)
        return;
    // 1 to 3 grant that level; anything else (0, no entry) removes the grant
    m_source->share_data(m_username, index >= 1 && index <= 3 ? index : 0);
}
