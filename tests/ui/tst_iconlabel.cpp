// The icon label: size, fallback icon, hover tint and presses.
#include "support/logcapture.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"

#include <QMouseEvent>
#include <QtTest>

class tst_iconlabel : public QObject
{
    Q_OBJECT
private slots:
    void size_and_pixmap_data();
    void size_and_pixmap();
    void missing_icon_falls_back();
    void hover_data();
    void hover();
    void presses_data();
    void presses();
};

// Each row gives an icon-size index, a margin and an icon, then the expected widget and pixmap
// sizes; the widget is the pixmap's edge plus twice the margin, e.g. L is 38 + 2·4 = 46, and index
// 9 gives M's 32 + 2·1 = 34. The wide icon stays 32×16 inside a 32×32 square.
void tst_iconlabel::size_and_pixmap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("pixmap");
    QTest::newRow("XS margin 2") << 0 << 2 << ":/images/more.png" << QSize(26, 26) << QSize(22, 22);
    QTest::newRow("L margin 4") << 3 << 4 << ":/images/more.png" << QSize(46, 46) << QSize(38, 38);
    QTest::newRow("wide icon keeps aspect") << 2 << 0 << ":/images/account.png" << QSize(32, 32) << QSize(32, 16);
    QTest::newRow("unknown size is M") << 9 << 1 << ":/images/more.png" << QSize(34, 34) << QSize(32, 32);
}

void tst_iconlabel::size_and_pixmap()
{
    QFETCH(int, size);
    QFETCH(int, margin);
    QFETCH(QString, icon);
    QFETCH(QSize, widget);
    QFETCH(QSize, pixmap);
    // The background is built with alpha 50, checked below apart from its RGB.
    cst_iconlabel l(icon, dyn_iconsize(size), margin, design::color_button_bg_normal, 50, false, false, false);
    QCOMPARE(l.size(), widget);
    QCOMPARE(l.minimumSize(), widget);
    QCOMPARE(l.maximumSize(), widget);
    QCOMPARE(l.pixmap().size(), pixmap);
    QCOMPARE(l.background().alpha(), 50);
    QCOMPARE(l.background().rgb(), design::color_button_bg_normal.rgb());
    // every setter rebuilds
    l.set_icomargin(0);
    QCOMPARE(l.size(), widget - QSize(2 * margin, 2 * margin));
}

void tst_iconlabel::missing_icon_falls_back()
{
    // The missing icon must log exactly one message naming its path.
    logcapture log(false);
    cst_iconlabel l(":/images/nope.png", dyn_iconsize(0), 2, Qt::black, 0, true, true, false);
    QCOMPARE(log.count("cst_iconlabel::init() icopixmap NULL for icon :/images/nope.png"), 1);
    QVERIFY(!l.pixmap().isNull());
    // The pixmap is replaced by the green fallback image rather than left null.
    QCOMPARE(l.pixmap().toImage().pixelColor(10, 10), QColor(0, 200, 0)); // the fallback image
    QVERIFY(l.graphicsEffect()); // shadow
    // the label draws the fallback image at (margin, margin)
    const QImage drawn = l.grab().toImage();
    // With margin 2 the fallback's pixel (11, 11) lands at (13, 13) of the drawn label.
    QCOMPARE(drawn.pixelColor(2 + 11, 2 + 11), QColor(0, 200, 0));
}

void tst_iconlabel::hover_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("hovered");
    // Expected hovered alphas: 50 and 31 double to 100 and 62, 0 gives 127, and 200 gives 145.
    QTest::newRow("50") << 50 << true << 100;
    QTest::newRow("31") << 31 << true << 62;
    QTest::newRow("0") << 0 << true << 127;
    QTest::newRow("200 wraps") << 200 << true << 145;
    QTest::newRow("no hover") << 50 << false << 50;
}

void tst_iconlabel::hover()
{
    QFETCH(int, alpha);
    QFETCH(bool, hover);
    QFETCH(int, hovered);
    // The alpha goes in as uchar, so the 0 to 255 range of the rows matters.
    cst_iconlabel l(":/images/more.png", dyn_iconsize(0), 2, Qt::blue, uchar(alpha), false, false, hover);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&l, &enter);
    QCOMPARE(l.background().alpha(), hovered);
    // An override cursor exists only for a hovering label, and Leave must remove it; one left
    // behind would make later rows fail.
    QCOMPARE(QApplication::overrideCursor() != nullptr, hover);
    if (hover)
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&l, &leave);
    QCOMPARE(l.background().alpha(), alpha);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_iconlabel::presses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void tst_iconlabel::presses()
{
    QFETCH(int, button);
    QFETCH(int, emitted);
    cst_iconlabel l(":/images/more.png", dyn_iconsize(0), 2, Qt::blue, 0, false, false, true);
    // Counts emissions of released, which the label sends on the press itself.
    QSignalSpy released(&l, &cst_iconlabel::released);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    // Cleared before sending, so isAccepted below shows that the label accepted the event,
    // whatever the button.
    press.ignore();
    QApplication::sendEvent(&l, &press);
    // emitted on the press itself, and no press goes on to the parent
    QCOMPARE(released.count(), emitted);
    QVERIFY(press.isAccepted());
}

QTEST_MAIN(tst_iconlabel)
#include "tst_iconlabel.moc"
