/*
 * Builds a search bar in toolbar colours: a labelled search field that takes the spare width, and
 * the two buttons Unfold all and Fold all. It keeps no state and filters nothing itself. Each
 * change of the text is passed on whole through onFilterChange, and the two buttons become one
 * onUnfoldAll signal that carries true or false.
 */
#include "chemlistfilter.h"

#include "ui/cst_lineedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

chemlistfilter::chemlistfilter(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, design::color_toolbar_bg);
    pal.setColor(QPalette::WindowText, design::fcolor_white1);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(8, 8, 8, 8);
    outer->addLayout(row);

    auto* column = new QVBoxLayout();
    column->setSpacing(1);
    column->setContentsMargins(4, 4, 4, 4);
    //% "Search:"
    column->addWidget(new QLabel(qtTrId("desktop_ui_paramsearchbox_search")));
    m_search = new cst_lineedit(QStringLiteral("Filter by parameter name or ID..."), false, QString(), 32, true);
    // The field expands horizontally and its column gets stretch 1 in the row, so the field grows
    // while the buttons keep their size.
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    column->addWidget(m_search);
    row->addLayout(column, 1);

    //% "Unfold all"
    m_unfold = new cst_toolbutton(QStringLiteral(":/images/menu.png"), dyn_btn_xs,
                                  qtTrId("desktop_ui_paramsearchbox_unfoldall"), true, true);
    //% "Fold all"
    m_fold = new cst_toolbutton(QStringLiteral(":/images/filter.png"), dyn_btn_xs,
                                qtTrId("desktop_ui_paramsearchbox_foldall"), true, true);
    row->addWidget(m_unfold);
    row->addWidget(m_fold);

    connect(m_search, &QLineEdit::textChanged, this, &chemlistfilter::onFilterText);
    connect(m_unfold, &cst_toolbutton::released, this, &chemlistfilter::onUnfoldClick);
    connect(m_fold, &cst_toolbutton::released, this, &chemlistfilter::onFoldClick);
}

void chemlistfilter::onFilterText(QString t) { emit onFilterChange(t); }

// A listener can handle both buttons in one slot and tell them apart by the flag.
void chemlistfilter::onUnfoldClick() { emit onUnfoldAll(true); }

void chemlistfilter::onFoldClick() { emit onUnfoldAll(false); }
