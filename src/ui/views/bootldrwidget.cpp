#include "bootldrwidget.h"

#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

bootldrwidget::bootldrwidget(QWidget* parent) : QWidget(parent)
{
    m_card = new QWidget();
    QPalette card_pal = design::basePalette();
    card_pal.setBrush(QPalette::Window, QBrush(design::color_formwidget_bg));
    design::setPalette(m_card, card_pal);
    m_card->setAutoFillBackground(true);
    dynamic_design::setDropShadow(m_card, design::color_container_dropshadow);

    //% "Updating Vexamet..."
    m_text = new QLabel(qtTrId("corbinel_vexamet_update_progress_generic"));
    m_text->setFont(*design::font_text_big);
    //% "Starting Update..."
    m_subtext = new QLabel(qtTrId("corbinel_vexamet_update_progress_sub_starting"));
    m_subtext->setFont(*design::font_text_small);
    m_subtext->setWordWrap(true);

    m_bar = new QProgressBar();
    QPalette bar_pal = design::basePalette();
    bar_pal.setBrush(QPalette::Highlight, QBrush(design::color_tabbar_active_underline));
    design::setPalette(m_bar, bar_pal);
    m_bar->setValue(0);
    m_bar->setRange(0, 0);
    dynamic_design::setDropShadow(m_bar, design::color_container_dropshadow);

    //% "Cancel"
    m_cancel = new cst_toolbutton(QStringLiteral(":/images/cancel.png"), dyn_btn_s, qtTrId("brivapp_btn_cancel"),
                                  false, true);
    connect(m_cancel, &cst_toolbutton::released, this, &bootldrwidget::on_cancel);

    auto* bar_row = new QHBoxLayout();
    bar_row->setContentsMargins(16, 16, 16, 16);
    bar_row->setSpacing(4);
    bar_row->addStretch(1);
    bar_row->addWidget(m_bar, 6);
    bar_row->addStretch(1);

    auto* button_row = new QHBoxLayout();
    button_row->setContentsMargins(16, 16, 16, 16);
    button_row->setSpacing(4);
    button_row->addStretch(4);
    button_row->addWidget(m_cancel, 3);
    button_row->addStretch(1);

    auto* card_column = new QVBoxLayout(m_card);
    card_column->addStretch(1);
    card_column->addWidget(m_text, 0, Qt::AlignHCenter);
    card_column->addLayout(bar_row);
    card_column->addWidget(m_subtext, 0);
    card_column->addLayout(button_row);
    card_column->addStretch(1);

    auto* card_row = new QHBoxLayout();
    card_row->addStretch(1);
    card_row->addWidget(m_card, 6);
    card_row->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addLayout(card_row);
    column->addStretch(1);

    m_bar->setRange(0, 0);
}

void bootldrwidget::set_text(QString text)
{
    m_text->setText(text);
}

void bootldrwidget::set_subtext(QString text)
{
    m_subtext->setText(text);
}

void bootldrwidget::on_cancel() {}

void bootldrwidget::set_progress(int val)
{
    if (val <= 0) {
        m_bar->setRange(0, 0);
        m_bar->setValue(0);
        return;
    }
    m_bar->setRange(0, 100);
    m_bar->setValue(val);
}
