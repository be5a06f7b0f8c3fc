/*
 * Base for screens: each starts hidden and registers itself with its controller. Showing and
 * hiding call the onView and onHide hooks, while the silent variants switch visibility without
 * calling them.
 */
#include "fragment.h"

#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"

fragment::fragment(QWidget* parent, fragmentcontroller* controller, fragclass fclass)
    : QWidget(parent)
    , m_parent(parent)
    , m_controller(controller)
    , m_class(fclass)
{
    hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // registration order is construction order: lookups by class find the first
    if (m_controller)
        m_controller->addfragment(this);
    setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    hide();
}

void fragment::showfragment(unsigned int a, void* p)
{
    show();
    // The hook runs after show(), so it sees the screen visible and receives the caller's two
    // arguments unchanged.
    onView(a, p);
}

void fragment::hidefragment()
{
    hide();
    onHide();
}

void fragment::showfragment_silent()
{
    show();
}

void fragment::hidefragment_silent()
{
    hide();
}

unsigned int fragment::get_screen_sizeX() const
{
    const dynamic_design* dd = dynamic_design::instance();
    // 0 until a dynamic_design exists.
    return dd ? dd->screenResX() : 0;
}

unsigned int fragment::get_screen_sizeY() const
{
    const dynamic_design* dd = dynamic_design::instance();
    return dd ? dd->screenResY() : 0;
}
