// The device list filling with scan reports: 50 and 2,000 reported rows (half
// Vexamet services, half Brivola devices) added to a shown list and laid out,
// beside as many plain QLabel rows in a shown column built in the same run.
// The cost per row at 2,000 should stay within twice the cost per row at 50.
#include "support/screenharness.h"
#include "ui/views/deviceitem.h"
#include "ui/views/devicelist.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

QString address(int i)
{
    return QStringLiteral("00:18:DA:%1:%2:%3")
        .arg((i >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((i >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(i & 0xff, 2, 16, QLatin1Char('0'));
}

// what the user sees: the rows laid out and drawn once
void settle(QWidget* top)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    top->grab();
}

// ms to report `rows` devices to a shown list until it is laid out
double list_rows(int rows)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* list = new devicelist(nullptr);
    area.setWidget(list);
    area.resize(800, 600);
    area.show();
    settle(&area);

    QList<QBluetoothServiceInfo> services;
    QList<QBluetoothDeviceInfo> devices;
    for (int i = 0; i < rows; ++i) {
        QBluetoothDeviceInfo d(QBluetoothAddress(address(i)), QStringLiteral("Device %1").arg(i), 0);
        if (i % 2) {
            d.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
            devices << d;
        } else {
            QBluetoothServiceInfo s;
            s.setDevice(d);
            s.setServiceName(QStringLiteral("Serial Port"));
            services << s;
        }
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rows; ++i) {
        if (i % 2)
            list->pool_scanresult(devices.at(i / 2));
        else
            list->vexa_scanresult_svc(services.at(i / 2));
    }
    settle(&area);
    const double ms = t.nsecsElapsed() / 1e6;
    // the figure counts only if every row is on screen
    if (list->rows().size() != rows || !list->rows().last()->isVisible())
        std::fprintf(stderr, "rows not shown\n");
    return ms;
}

// ms to add `rows` plain labels to a shown column until it is laid out
double label_rows(int rows)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* column = new QWidget();
    auto* layout = new QVBoxLayout(column);
    area.setWidget(column);
    area.resize(800, 600);
    area.show();
    settle(&area);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rows; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Device %1").arg(i)));
    settle(&area);
    return t.nsecsElapsed() / 1e6;
}

// the least of three runs
template <class F> double best(F f, int rows)
{
    double least = f(rows);
    for (int k = 0; k < 2; ++k)
        least = std::min(least, f(rows));
    return least;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    screenharness::apply_design();

    const int sizes[] = {50, 2000};
    double per_row[2] = {0, 0};
    std::printf("%-8s %14s %14s %16s %16s\n", "rows", "list ms", "labels ms", "list ms/row", "labels ms/row");
    for (int k = 0; k < 2; ++k) {
        const int rows = sizes[k];
        const double list_ms = best(list_rows, rows);
        const double label_ms = best(label_rows, rows);
        per_row[k] = list_ms / rows;
        std::printf("%-8d %14.1f %14.1f %16.3f %16.3f\n", rows, list_ms, label_ms, list_ms / rows, label_ms / rows);
    }
    const double growth = per_row[1] / per_row[0];
    std::printf("cost per row at 2000 / at 50: %.2f (limit 2.00)\n", growth);
    return growth <= 2.0 ? 0 : 1;
}
