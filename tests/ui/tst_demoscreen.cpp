// A demo screen of every custom widget, drawn and saved as demoscreen.png (in
// the working folder, or the folder named by TELLAMO_SCREENSHOT_DIR), with the
// design colours checked where they must show.
#include "support/screenharness.h"
#include "ui/cst_busybox.h"
#include "ui/cst_combobox.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_textedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/views/chemlistfilter.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

class tst_demoscreen : public QObject
{
    Q_OBJECT
private slots:
    void draws_in_design_colours();
};

void tst_demoscreen::draws_in_design_colours()
{
    screenharness h; // a dual-pane controller, design fonts and palette
    QVERIFY(h.ready());

    QWidget demo;
    // The demo gets the design palette and fills its own background, so pixels between widgets are
    // drawn in design colours.
    demo.setPalette(design::basePalette());
    demo.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&demo);

    auto* form = new cst_formwidget("Account", false);
    form->addLabelRow("Customer", "Bern pool 7");
    form->addWidgetRow("Surname", new cst_lineedit("Surname", true, "Muster", 32, false));
    form->addWidgetRow("Street", new cst_lineedit("Street", false, "", 32, false));
    form->addWidgetRow("Volume", new cst_dblspinbox(48.5, 1e6, 0, 0.5, true, "m3", "", ""));
    form->addWidgetRow("Method", new cst_combobox({{"", "Chlorine (free)", 1}, {"", "pH", 2}}));
    form->addRowBreak();
    form->addWidgetRow("Notes", new cst_textedit("Notes", "Filter cleaned on Monday.", 250));
    form->addSingleWidget(dynamic_design::mkCheckBox("Share with the cloud", dyn_fontsize(2)), 0, Qt::AlignLeft);
    column->addWidget(form);

    auto* page1 = new QLabel("Measurements of this account");
    auto* page2 = new QLabel("Shared measurements");
    column->addWidget(new cst_tabbar({{0, "account", "Mine", page1}, {2, "", "Shared", page2}}));
    column->addWidget(page1);
    column->addWidget(page2);

    auto* buttons = new QHBoxLayout();
    // Both buttons use the same image and caption style; setRedButton on the second is the only
    // difference, and it shows at pixel (2,2).
    auto* save = new cst_toolbutton(":/images/more.png", dyn_buttonsize(1), "Save", true, true);
    auto* remove = new cst_toolbutton(":/images/more.png", dyn_buttonsize(1), "Delete", true, true);
    remove->setRedButton(true);
    buttons->addWidget(save);
    buttons->addWidget(remove);
    column->addLayout(buttons);

    auto* filter = new chemlistfilter(nullptr);
    column->addWidget(filter);

    auto* busy = new cst_busybox(nullptr, "Loading");
    column->addWidget(busy);
    // The busy box is started before the grab, so it is drawn running.
    busy->start();

    demo.resize(640, 900);
    demo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&demo));
    // The short wait after exposure lets pending paints finish before the grab.
    QTest::qWait(50);

    const QImage shot = demo.grab().toImage();
    const QString dir = qEnvironmentVariableIsSet("TELLAMO_SCREENSHOT_DIR")
                            ? qEnvironmentVariable("TELLAMO_SCREENSHOT_DIR")
                            : QDir::currentPath();
    // The test fails if the PNG cannot be saved, so the chosen folder must exist and be writable.
    QVERIFY(shot.save(dir + "/demoscreen.png", "PNG"));

    // Points are given in each widget's own coordinates and mapped into the demo, because the grab
    // covers the whole demo.
    const auto colour_at = [&](QWidget* w, QPoint p) { return shot.pixelColor(w->mapTo(&demo, p)).name(); };
    // Each check reads a pixel two or three pixels in from a widget's corner: the form's title
    // bar, the lower left of its container, and the two buttons.
    QCOMPARE(colour_at(form->title_bar(), QPoint(3, 3)), QString("#49639b"));
    QCOMPARE(colour_at(form->container(), QPoint(2, form->container()->height() - 3)), QString("#233d75"));
    QCOMPARE(colour_at(remove, QPoint(2, 2)), QString("#9b5343"));
    QCOMPARE(colour_at(save, QPoint(2, 2)), QString("#39538b"));
    // The filter is checked against a named design colour, while the other checks use fixed hex
    // values.
    QCOMPARE(colour_at(filter, QPoint(2, 2)), design::color_toolbar_bg.name());
}

QTEST_MAIN(tst_demoscreen)
#include "tst_demoscreen.moc"
