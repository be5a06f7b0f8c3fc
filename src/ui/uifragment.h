#pragma once

#include "ui/fragment.h"
#include "ui/fragmentcontroller.h"

#include <QList>
#include <QString>

class QAction;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class cst_iconlabel;

// The frame every screen shares: a title bar with a back button, a title, a row
// of icon buttons and an overflow menu, above a scrollable body that holds the
// screen's content.
class uifragment : public fragment
{
    Q_OBJECT
public:
    uifragment(QWidget* parent, fragmentcontroller* controller, fragclass fclass, const QString& title);
    ~uifragment() override;

    // navigation depth 0 to 3; the back button shows in dual pane above 1
    virtual short nav_level() = 0;
    // the back button and the back key; by default the main menu
    virtual void onTitleBtnPressed();

    cst_iconlabel* addTitleMenuItem(const QString& icopath);
    void addTitleMenuMoreItem(QAction* action);
    void clear_title_menu_items();
    void clear_title_menu_more_items();

    QWidget* getBody() const { return m_body; }
    QScrollArea* getScrollArea() const { return m_scroll; }
    QVBoxLayout* getStaticLayout() const { return m_outer; }

    double dlgGetDouble(const QString& title, const QString& label, double value, double min, double max,
                        int decimals, bool* ok);
    QString dlgGetString(const QString& title, const QString& label, const QString& text, bool* ok);

    // the parts of the title bar
    QWidget* titleBar() const { return m_titlebar; }
    cst_iconlabel* titleButton() const { return m_backbtn; }
    cst_iconlabel* moreButton() const { return m_morebtn; }
    QLabel* titleLabel() const { return m_title; }

    // the overflow menu's style sheet
    static QString menu_stylesheet();

public slots:
    void setTitle(const QString& t);
    void showTitleBar(bool show);
    void setTitleIcon(const QString& icopath);
    void enableTitleBtn(bool enabled);
    void showTitleBtn(bool show);
    void scroll_up();
    void onTitleBtn();
    virtual void on_viewmode_changed(fragmentcontroller::viewmode view_mode);
    virtual void on_orientationmode_changed(fragmentcontroller::orientationmode orient_mode);

private slots:
    void on_menu_button();

private:
    cst_iconlabel* title_icon(const QString& path) const;

    QVBoxLayout* m_outer;
    QWidget* m_titlebar;
    QHBoxLayout* m_titlebar_layout;
    cst_iconlabel* m_backbtn;
    QLabel* m_title;
    QHBoxLayout* m_menu_layout;
    QList<QWidget*> m_menu_items;
    cst_iconlabel* m_morebtn;
    QList<QAction*> m_more_actions;
    QScrollArea* m_scroll;
    QWidget* m_body;
    QVBoxLayout* m_body_layout;
};
