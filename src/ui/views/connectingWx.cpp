#include "connectingWx.h"

#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

connectingWx::connectingWx(QWidget* parent) : QWidget(parent)
{
    auto* card = new QWidget();
    QPalette card_pal = design::basePalette();
    card_pal.setBrush(QPalette::Window, QBrush(design::color_formwidget_bg));
    card->setPalette(card_pal);
    card->setAutoFillBackground(true);
    dynamic_design::setDropShadow(card, design::color_container_dropshadow);

    //% "Connecting..."
    m_label = new QLabel(qtTrId("brivapp_text_connectingp"));
    m_label->setFont(*design::font_text_big);

    m_bar = new QProgressBar();
    QPalette bar_pal = design::basePalette();
    bar_pal.setBrush(QPalette::Highlight, QBrush(design::color_tabbar_active_underline));
    m_bar->setPalette(bar_pal);
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    dynamic_design::setDropShadow(m_bar, design::color_container_dropshadow);

    //% "Cancel"
    m_cancel = new cst_toolbutton(QStringLiteral(":/images/cancel.png"), dyn_btn_l, qtTrId("brivapp_btn_cancel"),
                                  true, true);
    connect(m_cancel, &cst_toolbutton::released, this, &connectingWx::on_cancel);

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

    auto* card_column = new QVBoxLayout(card);
    card_column->addStretch(1);
    card_column->addWidget(m_label, 0, Qt::AlignHCenter);
    card_column->addLayout(bar_row);
    card_column->addLayout(button_row);
    card_column->addStretch(1);

    auto* card_row = new QHBoxLayout();
    card_row->addStretch(1);
    card_row->addWidget(card, 6);
    card_row->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addLayout(card_row);
    column->addStretch(1);
}

void connectingWx::on_cancel()
{
    devicestatus::brivola_disconnect();
    devicestatus::vexamet_disconnect();
}

void connectingWx::set_progress(int val)
{
    if (val <= 0) {
        m_bar->setRange(0, 0);
        return;
    }
    m_bar->setRange(0, 100);
    m_bar->setValue(val);
}
