/*
 * Holds a row's value and fields. apply_background takes the base palette and sets its window to
 * the normal or the alternate row colour.
 */
#include "dataitem.h"

#include "ui/design.h"

dataitem::dataitem(const QVariant& data, const QList<listfield>& fields)
    : QWidget(nullptr), m_data(data), m_fields(fields)
{
}

void dataitem::set_alt_color(bool alt) { m_alt = alt; }

void dataitem::apply_background()
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(m_alt ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg));
    setPalette(pal);
}
