/*
 * Watches one widget through an event filter and emits onResizeEvent on each resize, passing every
 * event on.
 */
#include "canvasfilter.h"

#include <QEvent>
#include <QWidget>

canvasfilter::canvasfilter(QObject* parent, QWidget* watched)
    : QObject(parent)
{
    watched->installEventFilter(this);
}

bool canvasfilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        emit onResizeEvent();
    return false;
}
