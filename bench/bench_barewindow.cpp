// The baseline of bench_startup: a program of Qt alone that shows an empty
// window and reports its first paint, then its resident memory, and ends.
// Started by bench_startup; not run on its own.
#include "startupclock.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QWidget w;
    new startupclock::first_paint([&w](QObject* o) { return o == &w; }, [] {
        startupclock::out() << "RSS " << startupclock::rss_mb() << Qt::endl;
        QCoreApplication::quit();
    });
    w.resize(800, 600);
    w.show();
    return app.exec();
}
