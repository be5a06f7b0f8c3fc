/*
 * Creates the application, registers the cross-thread types, prints the name and version, and
 * returns 0 without an event loop.
 */
#include "app/metatypes.h"
#include "app/zarp.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    register_metatypes();
    QApplication::setApplicationName(QStringLiteral("Tellamo"));
    QApplication::setApplicationVersion(zarp::sw_version().toString());
    QTextStream(stdout) << QApplication::applicationName() << ' ' << QApplication::applicationVersion() << '\n';
    return 0;
}
