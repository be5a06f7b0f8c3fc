/*
 * Keeps added rows as guarded pointers, so items skips rows already deleted. clear empties the
 * member before it deletes the rows from a copy.
 */
#include "datalist.h"

#include "ui/views/dataitem.h"

datalist::datalist(QWidget* parent) : QWidget(parent) {}

void datalist::addItem(dataitem* item)
{
    m_items.append(item);
}

QList<dataitem*> datalist::items() const
{
    QList<dataitem*> out;
    for (const QPointer<dataitem>& item : m_items) {
        if (item)
            out.append(item);
    }
    return out;
}

void datalist::clear()
{
    const QList<QPointer<dataitem>> rows = m_items;
    m_items.clear();
    for (const QPointer<dataitem>& item : rows)
        delete item.data();
}
