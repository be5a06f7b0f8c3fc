#pragma once

#include "ui/uifragment.h"

// Stands in for a screen this version does not have: titled with the screen's
// name, at the screen's place and depth, saying that it is not available.
class fragstandin : public uifragment
{
    Q_OBJECT
public:
    fragstandin(QWidget* parent, fragmentcontroller* controller, fragclass fclass, short depth,
                const QString& title);

    short nav_level() override { return m_depth; }
    void onView(unsigned int, void*) override {}
    void onHide() override {}

    // called on the start screen once every screen exists
    Q_INVOKABLE void last_frag_loaded();
    int last_frag_loaded_calls() const { return m_loaded_calls; }

private:
    short m_depth;
    int m_loaded_calls = 0;
};
