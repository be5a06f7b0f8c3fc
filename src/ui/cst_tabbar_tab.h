/*
 * Declares one tab of the tab bar. The tab holds the page widget from its item and toggles that
 * page's visibility. It also records whether it has pushed an override cursor, so the push is
 * undone on click, leave or destruction.
 */
#pragma once

#include "ui/cst_tabbar_tab_item.h"

#include <QWidget>

class QLabel;
class cst_horizdivider;
class cst_iconlabel;

// One tab: icon, text and underline; shows its page while active.
class cst_tabbar_tab : public QWidget
{
    Q_OBJECT
public:
    explicit cst_tabbar_tab(const cst_tabbar_tab_item& item);
    ~cst_tabbar_tab() override;

    int get_id() const { return m_id; }
    bool is_active() const { return m_active; }
    cst_horizdivider* underline() const { return m_underline; }
    cst_iconlabel* icon_label() const { return m_iconlabel; }

signals:
    // the user clicked this inactive tab or its icon
    void activated(int id);

public slots:
    void tabbar_tab_activated(int tabid);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void clicked();
    void set_background(const QColor& c);

    int m_id;
    QString m_icon;
    QString m_text;
    // Taken from the item; it may be null and is not deleted here.
    QWidget* m_page;
    cst_horizdivider* m_underline = nullptr;
    bool m_active;
    cst_iconlabel* m_iconlabel = nullptr;
    QLabel* m_label = nullptr;
    // True between a push in enterEvent and its matching restore.
    bool m_cursor_pushed = false;
};
