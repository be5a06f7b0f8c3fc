// The dialog answerer and the URL recorder that every screen test relies on.
#include "support/dialoganswerer.h"
#include "support/testhome.h"
#include "support/urlrecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

class tst_testkit : public QObject
{
    Q_OBJECT
private slots:
    void message_box_data();
    void message_box();
    void input_dialogs();
    void file_dialogs();
    void menu_choice();
    void menu_action_opens_box();
    void unscripted_box_fails();
    void urls_recorded_data();
    void urls_recorded();
};

void tst_testkit::message_box_data()
{
    // Each row gives the box's buttons, the button the script presses and the button texts the
    // answerer must record.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("yes of yes/no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                   << QStringList{"Yes", "No"};
    QTest::newRow("no of yes/no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                                  << QStringList{"Yes", "No"};
    QTest::newRow("ok alone") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << QStringList{"OK"};
}

void tst_testkit::message_box()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(QStringList, texts);
    dialoganswerer answerer;
    // The answer is scripted before the box opens. The box takes it from the answerer's queue and
    // returns it as its result.
    answerer.message(QMessageBox::StandardButton(press));
    const int result = QMessageBox::question(nullptr, "Delete", "Delete the account?",
                                             QMessageBox::StandardButtons(buttons));
    QCOMPARE(result, press);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, QString("message"));
    QCOMPARE(answerer.last().title, QString("Delete"));
    QCOMPARE(answerer.last().text, QString("Delete the account?"));
    QStringList seen = answerer.last().buttons;
    // Both lists are sorted, so only the set of button texts counts and not their order in the
    // box.
    seen.sort();
    texts.sort();
    QCOMPARE(seen, texts);
    QVERIFY(answerer.last().scripted);
    // Zero pending means the single scripted answer was consumed.
    QCOMPARE(answerer.pending(), 0);
}

void tst_testkit::input_dialogs()
{
    dialoganswerer answerer;
    // The queued answers go to the input dialogs below one by one, in the order they were queued.
    answerer.input("pool 7");
    answerer.input(7.25);
    answerer.cancel_input();
    answerer.input(12);

    bool ok = false;
    QCOMPARE(QInputDialog::getText(nullptr, "Name", "Account name", QLineEdit::Normal, "old", &ok),
             QString("pool 7"));
    QVERIFY(ok);
    QCOMPARE(QInputDialog::getDouble(nullptr, "Volume", "Cubic metres", 1, 0, 100, 2, &ok), 7.25);
    QVERIFY(ok);
    // The cancelled answer leaves ok false. The returned text is not checked.
    QInputDialog::getText(nullptr, "Name", "Again", QLineEdit::Normal, "kept", &ok);
    QVERIFY(!ok);
    QCOMPARE(QInputDialog::getInt(nullptr, "Count", "How many", 1, 0, 50, 1, &ok), 12);
    QVERIFY(ok);

    answerer.input("Bromine");
    QCOMPARE(QInputDialog::getItem(nullptr, "", "Pick", {"Chlorine", "Bromine"}, 0, false, &ok),
             QString("Bromine"));
    QVERIFY(ok);

    // The count is five because the cancelled dialog is recorded too.
    QCOMPARE(answerer.count(), 5);
    const QList<dialoganswerer::seen> h = answerer.history();
    QCOMPARE(h.at(0).text, QString("Account name"));
    QCOMPARE(h.at(2).text, QString("Again"));
    // what each dialog started with: value, bounds, decimals, items
    QCOMPARE(h.at(0).start, QVariant("old"));
    QCOMPARE(h.at(1).start.toDouble(), 1.0);
    QCOMPARE(h.at(1).minimum.toDouble(), 0.0);
    QCOMPARE(h.at(1).maximum.toDouble(), 100.0);
    QCOMPARE(h.at(1).decimals, 2);
    QCOMPARE(h.at(3).start.toInt(), 1);
    QCOMPARE(h.at(3).maximum.toInt(), 50);
    QCOMPARE(h.at(4).items, (QStringList{"Chlorine", "Bromine"}));
    QCOMPARE(h.at(4).start, QVariant("Chlorine"));
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_testkit::file_dialogs()
{
    testhome home;
    // The space and '#' in the file name must come back unchanged as the chosen path.
    const QString target = home.path() + "/report #1.pdf";
    dialoganswerer answerer;
    answerer.file(target);
    // The second file dialog is cancelled and returns an empty string.
    answerer.cancel_file();
    QCOMPARE(QFileDialog::getSaveFileName(nullptr, "Save report", home.path(), "*.pdf"), target);
    QCOMPARE(QFileDialog::getOpenFileName(nullptr, "Open", home.path()), QString());
    QCOMPARE(answerer.history().at(0).kind, QString("file"));
    QCOMPARE(answerer.history().at(0).title, QString("Save report"));
    QCOMPARE(answerer.history().at(0).filter, QString("*.pdf"));
}

void tst_testkit::menu_choice()
{
    QWidget host;
    host.show();
    QMenu menu(&host);
    // The recorded action text drops the '&' mnemonic marker, as the expected list below shows.
    QAction* a = menu.addAction("&Export");
    menu.addSeparator();
    QAction* b = menu.addAction("Delete");
    menu.addSeparator();
    menu.addAction("Share");
    QSignalSpy triggered(b, &QAction::triggered);

    dialoganswerer answerer;
    answerer.menu("Delete");
    // The menu returns the scripted action, and that action's triggered signal fires once.
    QCOMPARE(menu.exec(host.mapToGlobal(QPoint(5, 5))), b);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(answerer.last().actions, (QStringList{"Export", "Delete", "Share"}));
    // Separators are counted separately and do not appear in the recorded action texts.
    QCOMPARE(answerer.last().separators, 2);

    // the same menu shown again is answered again; an empty choice closes it
    answerer.menu("");
    // An empty choice closes the menu without an action, so exec returns null.
    QCOMPARE(menu.exec(host.mapToGlobal(QPoint(5, 5))), static_cast<QAction*>(nullptr));
    answerer.menu("Export");
    QCOMPARE(menu.exec(host.mapToGlobal(QPoint(5, 5))), a);
    // Every time the menu is shown counts as one recorded dialog, so three in all.
    QCOMPARE(answerer.count(), 3);
}

void tst_testkit::menu_action_opens_box()
{
    // an action whose slot opens a modal box: the box is answered while the
    // menu's choice is still being delivered
    QWidget host;
    host.show();
    QMenu menu(&host);
    QAction* del = menu.addAction("Delete");
    int answer = -1;
    // The slot opens a modal box from inside the menu's triggered delivery. Its answer must
    // already be waiting at that point.
    connect(del, &QAction::triggered, this, [&]() {
        answer = QMessageBox::question(&host, "Confirm", "Really?", QMessageBox::Yes | QMessageBox::No);
    });
    dialoganswerer answerer;
    answerer.menu("Delete");
    // Both answers are queued before the menu opens. The menu takes the menu answer and the box
    // takes the message answer.
    answerer.message(QMessageBox::No);
    menu.exec(host.mapToGlobal(QPoint(5, 5)));
    QCOMPARE(answer, int(QMessageBox::No));
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.history().at(1).title, QString("Confirm"));
}

void tst_testkit::unscripted_box_fails()
{
    dialoganswerer answerer;
    answerer.input("never used by a message box");
    // The empty tag applies to every data row. Continue keeps the function running after the
    // expected failure.
    QEXPECT_FAIL("", "an unscripted message box fails the test", Continue);
    const int result = QMessageBox::critical(nullptr, "Critical Error", "boom");
    // closed with Escape, which a box with one OK button maps to that button
    QCOMPARE(result, int(QMessageBox::Ok));
    // The box is logged as unexpected and is not marked scripted.
    QCOMPARE(answerer.unexpected(), 1);
    QVERIFY(!answerer.last().scripted);
    QCOMPARE(answerer.last().text, QString("boom"));
    // the input answer was not taken by the message box
    QCOMPARE(answerer.pending(), 1);
    bool ok = false;
    // The leftover input answer is now consumed by this dialog, so ok is true.
    QInputDialog::getText(nullptr, "t", "l", QLineEdit::Normal, "", &ok);
    QVERIFY(ok);
}

void tst_testkit::urls_recorded_data()
{
    QTest::addColumn<QUrl>("url");
    // A local path containing a space and '#' must come back equal, without the '#' starting a
    // fragment.
    QTest::newRow("file with #") << QUrl::fromLocalFile("/home/u/a #1.pdf");
    QTest::newRow("https") << QUrl("https://example.org/help?x=1");
    QTest::newRow("http") << QUrl("http://example.org/");
    QTest::newRow("mailto") << QUrl("mailto:support@example.org");
}

void tst_testkit::urls_recorded()
{
    QFETCH(QUrl, url);
    urlrecorder rec;
    QSignalSpy spy(&rec, &urlrecorder::opened);
    // openUrl returns true, and the recorder logs exactly one URL, equal to the one passed.
    QVERIFY(QDesktopServices::openUrl(url));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.last(), url);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(tst_testkit)
#include "tst_testkit.moc"
