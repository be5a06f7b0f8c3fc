/*
 * Handles events until the list grows by one emission or the timeout passes.
 */
#include "queuedspy.h"

#include <QTest>

bool queuedspy::wait(int timeout_ms)
{
    const int before = size();
    return QTest::qWaitFor([&] { return size() > before; }, timeout_ms);
}
