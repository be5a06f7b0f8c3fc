#pragma once

#include "ui/uifragment.h"

#include <QList>
#include <QUrl>

#include <functional>

class QAbstractButton;
class cst_formwidget;
class cst_tabbar;

// The support screen: the user manuals, web sites (with the Brivola FAQ in the
// application language) and video channels of the three product lines, on
// three tabs. Every button opens one external address with the desktop's URL
// handler; the hosts and channels are settings, and an address that is not
// set opens nothing.
class fragsupport : public uifragment
{
    Q_OBJECT
public:
    fragsupport(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int, void*) override {}
    void onHide() override {}

    cst_tabbar* tab_bar() const { return m_tabs; }
    QList<cst_formwidget*> pages() const { return m_pages; }
    // buttons 1 to 15 at positions 0 to 14
    QList<QAbstractButton*> buttons() const { return m_buttons; }

public slots:
    void openBrivolaFAQ();

private:
    // a heading and its divider
    static void add_heading(cst_formwidget* page, const QString& text);
    // a button that opens what target() gives at the moment of the press
    QAbstractButton* add_button(cst_formwidget* page, const QString& icon, const QString& text,
                                const std::function<QUrl()>& target);
    QAbstractButton* add_button(cst_formwidget* page, const QString& icon, const QString& text);

    cst_tabbar* m_tabs;
    QList<cst_formwidget*> m_pages;
    QList<QAbstractButton*> m_buttons;
};
