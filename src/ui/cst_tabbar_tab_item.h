#pragma once

#include <QString>

class QWidget;

// One tab of a tab bar: identifier, icon name (may be empty), text and the page
// it shows (may be null; not owned by the tab bar).
class cst_tabbar_tab_item
{
public:
    cst_tabbar_tab_item(int id, const QString& icon, const QString& text, QWidget* page)
        : id(id), icon(icon), text(text), page(page)
    {
    }

    int id;
    QString icon;
    QString text;
    QWidget* page;
};
