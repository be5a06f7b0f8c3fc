/*
 * Builds one clickable row for a water-treatment product. The row shows a cached effect icon, the
 * product name and the name of its group looked up in the chemistry database. The row keeps only
 * the product pointer, which a mouse press uses to open the product's detail fragment by its id.
 */
#include "wtplistitem.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "reports/valuetexts.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "userdb/q_wtp.h"

#include <QHBoxLayout>
#include <QLabel>

#include <memory>

namespace {

// the two effect icons, scaled once: a long list would scale them per row
QPixmap effect_pixmap(int effect)
{
    static QPixmap raises;
    static QPixmap lowers;
    // Effect 0 uses the first cache. Every other effect value shares the second, so its icon is
    // the one scaled for the first such value seen.
    QPixmap& cached = effect == 0 ? raises : lowers;
    if (cached.isNull()) {
        std::unique_ptr<QLabel> label(
            dynamic_design::mkIconLabel(helpers::userchem_effect_to_imgres(effect), dyn_icon_xs));
        // The pixmap is copied out before the unique_ptr deletes the temporary label.
        cached = label->pixmap(Qt::ReturnByValue);
    }
    return cached;
}

} // namespace

wtplistitem::wtplistitem(q_wtp* product)
    : m_product(product)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, design::color_chemgrp);
    setPalette(pal);
    setAutoFillBackground(true);

    m_icon = new QLabel();
    m_icon->setPixmap(effect_pixmap(product->get_product_effect()));

    const cq_group_ptr group = CDB()->get_group(product->get_group_id());
    // A group id the database cannot resolve shows the text "error" instead of failing.
    m_group = new QLabel(group ? group->get_name() : QStringLiteral("error"));
    m_group->setTextFormat(Qt::PlainText);
    // The small font is applied only if the design has set one.
    if (design::font_text_small)
        m_group->setFont(*design::font_text_small);

    m_name = new QLabel(product->get_product_name());
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(m_icon, 0, Qt::AlignLeft | Qt::AlignBaseline);
    layout->addSpacing(8);
    layout->addWidget(m_name, 1);
    layout->addWidget(m_group, 0, Qt::AlignRight);
}

void wtplistitem::mousePressEvent(QMouseEvent*)
{
    // The press is ignored when no fragment controller exists. The product's id is passed as
    // unsigned.
    if (fragmentcontroller* c = fragmentcontroller::instance())
        c->showfragment(fc_wtpdetail, unsigned(m_product->get_wtp_id()), nullptr);
}
