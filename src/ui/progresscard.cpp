/*
 * Builds the card shown while a device step runs. make_bar makes a bar in the design's palette
 * that starts busy. build sets the bar and the button each in a row of stretches, stacks them with
 * the caller's rows on a card, then centres that card in a new layout on host, so host must not
 * already have a layout. set_progress later switches that same bar between busy and a percentage.
 */
#include "progresscard.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QBoxLayout>
#include <QProgressBar>

namespace {

// A row holding `w` between stretches in the ratio before : w : after.
QHBoxLayout* centred_row(QWidget* w, int before, int stretch, int after)
{
    // Stretch factors share out the spare width. With 1, 6, 1 the bar gets about six eighths,
    // centred; with 4, 3, 1 the button's three eighths start right of centre.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(4);
    row->addStretch(before);
    row->addWidget(w, stretch);
    row->addStretch(after);
    return row;
}

} // namespace

namespace progresscard {

QProgressBar* make_bar()
{
    auto* bar = new QProgressBar();
    QPalette bar_pal = design::basePalette();
    bar_pal.setBrush(QPalette::Highlight, QBrush(design::color_tabbar_active_underline));
    design::setPalette(bar, bar_pal);
    set_progress(bar, 0);
    dynamic_design::setDropShadow(bar, design::color_container_dropshadow);
    return bar;
}

QWidget* build(QWidget* host, const QList<QWidget*>& rows, QProgressBar* bar, QWidget* button)
{
    auto* card = new QWidget();
    QPalette card_pal = design::basePalette();
    card_pal.setBrush(QPalette::Window, QBrush(design::color_formwidget_bg));
    design::setPalette(card, card_pal);
    card->setAutoFillBackground(true);
    dynamic_design::setDropShadow(card, design::color_container_dropshadow);

    auto* card_column = new QVBoxLayout(card);
    card_column->addStretch(1);
    for (QWidget* w : rows) {
        // The bar is matched by pointer. Only the first row is centred; the others take the full
        // width.
        if (w == bar)
            card_column->addLayout(centred_row(bar, 1, 6, 1));
        else if (rows.indexOf(w) == 0)
            card_column->addWidget(w, 0, Qt::AlignHCenter);
        else
            card_column->addWidget(w, 0);
    }
    card_column->addLayout(centred_row(button, 4, 3, 1));
    card_column->addStretch(1);

    auto* card_row = new QHBoxLayout();
    card_row->addStretch(1);
    card_row->addWidget(card, 6);
    card_row->addStretch(1);

    auto* column = new QVBoxLayout(host);
    column->addStretch(1);
    column->addLayout(card_row);
    column->addStretch(1);
    return card;
}

void set_progress(QProgressBar* bar, int val)
{
    // A range of 0 to 0 is how QProgressBar shows its busy indicator. Above 100 the value is
    // ignored, because the bar drops values outside its range.
    if (val <= 0) {
        bar->setRange(0, 0);
        bar->setValue(0);
        return;
    }
    bar->setRange(0, 100);
    bar->setValue(val);
}

} // namespace progresscard
