/*
 * Shows one centred, wrapped plain-text note in the body, and keeps the depth given at
 * construction for nav_level.
 */
#include "fragstandin.h"

#include <QLabel>
#include <QVBoxLayout>

fragstandin::fragstandin(QWidget* parent, fragmentcontroller* controller, fragclass fclass, short depth,
                         const QString& title)
    : uifragment(parent, controller, fclass, title)
    , m_depth(depth)
{
    //% "This screen is not available in this version."
    auto* note = new QLabel(qtTrId("shell_screen_not_available"));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    getBody()->layout()->addWidget(note);
}

void fragstandin::last_frag_loaded()
{
    // This only counts the calls; the count is read back through last_frag_loaded_calls.
    ++m_loaded_calls;
}
