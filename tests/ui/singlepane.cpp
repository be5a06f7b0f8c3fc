/*
 * Sets up a shown 480 x 800 host with a hidden left pane and a main pane side by side, and a
 * single-pane fragmentcontroller over them. announce calls the controller's
 * orientationmode_changed by name through the meta-object system, directly.
 */
#include "singlepane.h"

#include <QHBoxLayout>

singlepane::singlepane()
{
    auto* row = new QHBoxLayout(&host);
    left = new QWidget();
    leftlayout = new QVBoxLayout(left);
    main = new QWidget();
    mainlayout = new QVBoxLayout(main);
    row->addWidget(left);
    row->addWidget(main);
    left->hide();
    host.resize(480, 800);
    host.show();
    controller = new fragmentcontroller(&host, fragmentcontroller::vm_single, main, mainlayout, left, leftlayout);
}

void singlepane::announce(fragmentcontroller::orientationmode mode)
{
    QMetaObject::invokeMethod(controller, "orientationmode_changed", Qt::DirectConnection,
                              Q_ARG(fragmentcontroller::orientationmode, mode));
}
