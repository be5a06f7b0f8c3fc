/*
 * Builds the update progress card from two labels, a progress bar and a Cancel button, and hands
 * them to progresscard::build, which returns the card widget kept for card(). The slots only pass
 * new texts and progress values on to the parts built here.
 */
#include "bootldrwidget.h"

#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/progresscard.h"

#include <QLabel>
#include <QProgressBar>

bootldrwidget::bootldrwidget(QWidget* parent) : QWidget(parent)
{
    //% "Updating Vexamet..."
    m_text = new QLabel(qtTrId("corbinel_vexamet_update_progress_generic"));
    m_text->setFont(*design::font_text_big);
    //% "Starting Update..."
    m_subtext = new QLabel(qtTrId("corbinel_vexamet_update_progress_sub_starting"));
    m_subtext->setFont(*design::font_text_small);
    // Word wrap lets long status texts take more lines instead of widening the card.
    m_subtext->setWordWrap(true);

    m_bar = progresscard::make_bar();

    //% "Cancel"
    m_cancel = new cst_toolbutton(QStringLiteral(":/images/cancel.png"), dyn_btn_s, qtTrId("brivapp_btn_cancel"),
                                  false, true);
    connect(m_cancel, &cst_toolbutton::released, this, &bootldrwidget::on_cancel);

    m_card = progresscard::build(this, {m_text, m_bar, m_subtext}, m_bar, m_cancel);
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
    progresscard::set_progress(m_bar, val);
}
