#pragma once

#include "ui/fragclass.h"

#include <QWidget>

class fragmentcontroller;

// A widget tied to the screen controller: it carries the screen's identifier,
// registers itself with the controller on construction and is shown and hidden
// only through the controller.
class fragment : public QWidget
{
    Q_OBJECT
public:
    fragment(QWidget* parent, fragmentcontroller* controller, fragclass fclass);

    fragclass getClass() const { return m_class; }

    // show, then onView(a, p)
    void showfragment(unsigned int a, void* p);
    // hide, then onHide()
    void hidefragment();
    void showfragment_silent();
    void hidefragment_silent();

    unsigned int get_screen_sizeX() const;
    unsigned int get_screen_sizeY() const;

    virtual void onView(unsigned int a, void* p) = 0;
    virtual void onHide() = 0;

protected:
    QWidget* m_parent;
    fragmentcontroller* m_controller;
    const fragclass m_class;
};
