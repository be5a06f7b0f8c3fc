// The baseline of bench_startup: a program of Qt alone that shows an empty
// window. Started by bench_startup, which times it as it times the application
// (see startupprobe.cpp); not run on its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QWidget w;
    w.resize(800, 600);
    w.show();
    return app.exec();
}
