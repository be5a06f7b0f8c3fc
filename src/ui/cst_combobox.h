#pragma once

#include "ui/cst_combobox_obj.h"

#include <QComboBox>
#include <QList>

// A list of entries in the form look, each with an optional icon and a value
// returned as the item's user data.
class cst_combobox : public QComboBox
{
    Q_OBJECT
public:
    cst_combobox();
    explicit cst_combobox(const QList<cst_combobox_obj>& entries);

    // append, then show the whole list again from its first entry
    void add_obj(const cst_combobox_obj& entry);
    void add_objs(const QList<cst_combobox_obj>& entries);
    void cleardata();

private:
    void build();
    void fill();

    QList<cst_combobox_obj> m_entries;
};
