// Image scaling of the widget makers and the icon label on a display with
// pixel ratio 2.
#include "ui/cst_iconlabel.h"
#include "ui/dynamic_design.h"

#include <QLabel>
#include <QtTest>

// Checks, under an application scale factor of 2, that the dynamic_design label setters and
// cst_iconlabel produce pixmaps at twice the logical size, tagged with device pixel ratio 2, so
// they show at the logical size. initTestCase confirms the ratio and two icon sizes on a shown
// window before the image cases run.
class tst_pixelratio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void label_images_data();
    void label_images();
    void zero_size_keeps_label();
    void icon_label();

private:
    QWidget m_window;
};

void tst_pixelratio::initTestCase()
{
    m_window.resize(800, 640);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    // Parented to qApp, so it lives to the end of the run.
    auto* dd = new dynamic_design(&m_window, qApp);
    QCOMPARE(dd->screenDPI(), 2.0);
    QCOMPARE(dd->iconSizeX_XS(), 22);
    QCOMPARE(dd->iconSizeX_L(), 38);
}

void tst_pixelratio::label_images_data()
{
    QTest::addColumn<int>("how"); // 0 width, 1 height, 2 square
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("physical");
    // account.png is 32 x 16
    QTest::newRow("width 100") << 0 << 100 << QSize(200, 100);
    QTest::newRow("height 30") << 1 << 30 << QSize(120, 60);
    // Square 40 gives 40 x 20 logical, 80 x 40 physical.
    QTest::newRow("square 40") << 2 << 40 << QSize(80, 40);
}

void tst_pixelratio::label_images()
{
    QFETCH(int, how);
    QFETCH(int, size);
    QFETCH(QSize, physical);
    QLabel label;
    if (how == 0)
        dynamic_design::setLabelImageScaleW(&label, ":/images/account.png", unsigned(size));
    else if (how == 1)
        dynamic_design::setLabelImageScaleH(&label, ":/images/account.png", unsigned(size));
    else
        dynamic_design::setLabelImageScaleSquare(&label, "account", unsigned(size));
    const QPixmap p = label.pixmap(Qt::ReturnByValue);
    QCOMPARE(p.size(), physical);
    QCOMPARE(p.devicePixelRatio(), 2.0);
    QCOMPARE(label.sizeHint(), physical / 2); // shown at the logical size
}

void tst_pixelratio::zero_size_keeps_label()
{
    QLabel label;
    dynamic_design::setLabelImageScaleSquare(&label, "account", 10);
    // An unchanged cache key shows that both zero-size calls left the pixmap in place.
    const qint64 before = label.pixmap(Qt::ReturnByValue).cacheKey();
    dynamic_design::setLabelImageScaleSquare(&label, "logo", 0);
    dynamic_design::setLabelImageScaleW(&label, ":/images/more.png", 0);
    QCOMPARE(label.pixmap(Qt::ReturnByValue).cacheKey(), before);
}

void tst_pixelratio::icon_label()
{
    cst_iconlabel l(":/images/more.png", dyn_iconsize(0), 2, Qt::blue, 50, false, false, false);
    QCOMPARE(l.size(), QSize(26, 26));
    // 22 logical pixels drawn on 44 physical; the widget is 4 larger than the icon edge, here and
    // after the setter.
    QCOMPARE(l.pixmap().size(), QSize(44, 44)); // physical pixels
    QCOMPARE(l.pixmap().devicePixelRatio(), 2.0);
    // the setter takes physical pixels: the edge doubles
    l.set_icosize(22);
    QCOMPARE(l.icon_edge(), 44);
    QCOMPARE(l.size(), QSize(48, 48));
}

int main(int argc, char** argv)
{
    // Set before QApplication is built, which reads it at startup.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_pixelratio tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_pixelratio.moc"
