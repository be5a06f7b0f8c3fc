/*
 * Builds the connecting card from a label, a progress bar and a Cancel button, all laid out by
 * progresscard. set_progress passes the value on to progresscard for the bar.
 */
#include "connectingWx.h"

#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/progresscard.h"

#include <QLabel>
#include <QProgressBar>

connectingWx::connectingWx(QWidget* parent) : QWidget(parent)
{
    //% "Connecting..."
    m_label = new QLabel(qtTrId("brivapp_text_connectingp"));
    m_label->setFont(*design::font_text_big);

    m_bar = progresscard::make_bar();

    //% "Cancel"
    m_cancel = new cst_toolbutton(QStringLiteral(":/images/cancel.png"), dyn_btn_l, qtTrId("brivapp_btn_cancel"),
                                  true, true);
    connect(m_cancel, &cst_toolbutton::released, this, &connectingWx::on_cancel);

    progresscard::build(this, {m_label, m_bar}, m_bar, m_cancel);
}

void connectingWx::on_cancel()
{
    // Both links are asked, since the card does not record which one is connecting.
    devicestatus::brivola_disconnect();
    devicestatus::vexamet_disconnect();
}

void connectingWx::set_progress(int val)
{
    progresscard::set_progress(m_bar, val);
}
