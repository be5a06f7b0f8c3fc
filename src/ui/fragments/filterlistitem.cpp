/*
 * Builds one filter row from a plain-text label and a check box, with an area below them that
 * shows only while the box is checked and the area holds something; clicks announce changed,
 * set_checked does not.
 */
#include "filterlistitem.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

filterlistitem::filterlistitem(const QString& text, fragmeasfilter::flistitemid id, bool alternate)
    : m_id(id)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    setPalette(pal);
    setAutoFillBackground(true);

    m_text = new QLabel(text);
    // Plain text, so markup characters in the row's text are shown as typed.
    m_text->setTextFormat(Qt::PlainText);
    m_check = dynamic_design::mkCheckBox(QString(), dyn_fontsize(1));
    auto* header = new QHBoxLayout();
    header->setContentsMargins(8, 4, 8, 4);
    header->addWidget(m_text, 1, Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(m_check, 0, Qt::AlignRight);

    m_sub = new QWidget();
    m_sub_layout = new QVBoxLayout(m_sub);
    m_sub->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_sub);

    connect(m_check, &QCheckBox::stateChanged, this, &filterlistitem::onChkState);
}

void filterlistitem::set_checked(bool checked)
{
    // Mutes both the direct call below and the stateChanged that setChecked may send.
    m_mute = true;
    m_check->setChecked(checked);
    // the area follows the box even when the state did not change
    onChkState(m_check->checkState());
    m_mute = false;
}

bool filterlistitem::is_checked() const
{
    return m_check->isChecked();
}

void filterlistitem::onChkState(int newstate)
{
    // An area with no controls stays hidden even when its row is checked.
    m_sub->setVisible(newstate == Qt::Checked && m_sub_layout->count() > 0);
    if (!m_mute)
        emit changed();
}
