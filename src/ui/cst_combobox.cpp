/*
 * Styles a combo box in the form look and keeps its own list of entries. Every change rebuilds all
 * items from that list, so the items stay in the list's order, and each entry's value becomes the
 * item's user data.
 */
#include "cst_combobox.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QIcon>

cst_combobox::cst_combobox()
    : QComboBox(nullptr)
{
    build();
}

cst_combobox::cst_combobox(const QList<cst_combobox_obj>& entries)
    : QComboBox(nullptr)
    , m_entries(entries)
{
    build();
}

void cst_combobox::build()
{
    setFont(dynamic_design::get_font(dyn_fontsize(3)));
    setStyleSheet(QStringLiteral("QComboBox { background-color: ") + design::rgb(design::color_combobox_bg)
                  + QStringLiteral("; border-style: solid; border-radius: 0px; border-width: 1px; border-color: ")
                  + design::rgb(design::color_combobox_border)
                  + QStringLiteral("; } QComboBox:hover { background-color: ")
                  + design::rgb(design::color_combobox_bg_hover)
                  + QStringLiteral("; } QComboBox:disabled { background-color: ")
                  + design::rgb(design::color_combobox_bg_disabled)
                  + QStringLiteral("; } QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: "
                                   "top right; width: 16px; border-left-width: 1px; border-left-color: white; "
                                   "border-left-style: solid; border-radius: 0px; padding-left: 2px; } "
                                   "QComboBox::down-arrow { width: 16px; height: 16px; image: "
                                   "url(:/images/sort_descending.png); }"));
    dynamic_design::setDropShadow(this, design::color_combobox_dropshadow);
    // Entries given at construction are shown right away; the default constructor starts empty.
    if (!m_entries.isEmpty())
        fill();
}

void cst_combobox::fill()
{
    for (const cst_combobox_obj& e : qAsConst(m_entries)) {
        // An empty icon path adds a text-only item; any other path is loaded as an icon.
        if (e.icon.isEmpty())
            addItem(e.text, e.value);
        else
            addItem(QIcon(e.icon), e.text, e.value);
    }
}

void cst_combobox::add_obj(const cst_combobox_obj& entry)
{
    add_objs({entry});
}

void cst_combobox::add_objs(const QList<cst_combobox_obj>& entries)
{
    // The clear is needed because fill() adds every stored entry, so without it the earlier
    // entries would show twice. Rebuilding also puts the selection back on the first entry.
    clear();
    m_entries.append(entries);
    fill();
}

void cst_combobox::cleardata()
{
    // The stored list is cleared too, so a later add_objs() does not bring the old entries back.
    clear();
    m_entries.clear();
}
