/*
 * Answers a test's modal boxes and pop-up menus from a script. A 10 ms timer calls poll, which
 * picks an active pop-up or modal widget that has not been handled yet. handle records what it
 * sees and matches it first against the titled answers (message boxes only), then against the
 * first ordered answer, whose kind must match. A matched answer is applied from a zero-delay
 * timer, so a box it opens is found by a later poll. A widget with no matching answer goes to
 * unscripted, which fails the test and presses Escape, then rejects or closes the widget if it
 * stays open. m_handled and the Hide event filter together keep a shown widget from being answered
 * twice.
 */
#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

namespace {

// Example: "Save && &Quit" becomes "Save \x1 &Quit", then "Save \x1 Quit", then "Save & Quit".
QString plain(QString text)
{
    // mnemonics: "&&" stands for a literal '&'
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

} // namespace

dialoganswerer::dialoganswerer(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &dialoganswerer::poll);
    m_timer.start();
}

dialoganswerer::~dialoganswerer()
{
    m_timer.stop();
    // The timer is stopped first, so no poll runs during destruction. Answers still left count as
    // a test failure.
    if (pending() > 0)
        fail(QStringLiteral("dialoganswerer: %1 scripted answer(s) never used").arg(pending()));
}

void dialoganswerer::message(QMessageBox::StandardButton button)
{
    // The button is stored as an int, so the answer step can tell a standard button from a button
    // text by the variant's type.
    m_script.append({kind::message, int(button), false});
}

void dialoganswerer::message(const QString& button_text)
{
    m_script.append({kind::message, button_text, false});
}

void dialoganswerer::input(const QVariant& value)
{
    m_script.append({kind::input, value, false});
}

void dialoganswerer::file(const QString& path)
{
    m_script.append({kind::file, path, false});
}

void dialoganswerer::cancel_input()
{
    m_script.append({kind::input, QVariant(), true});
}

void dialoganswerer::cancel_file()
{
    m_script.append({kind::file, QVariant(), true});
}

void dialoganswerer::menu(const QString& action_text)
{
    // An empty text sets cancel, and the menu is then closed with Escape.
    m_script.append({kind::menu, action_text, action_text.isEmpty()});
}

void dialoganswerer::message_titled(const QString& title, QMessageBox::StandardButton button)
{
    // Titled answers are kept apart from the ordered script and are looked up only for message
    // boxes.
    m_titled.append({title, {kind::message, int(button), false}});
}

bool dialoganswerer::wait_answered(int timeout_ms)
{
    QElapsedTimer t;
    t.start();
    // qWait processes events, so polls and the zero-delay answers keep running while this waits.
    // The result is false if answers are still left at the timeout.
    while (pending() > 0 && t.elapsed() < timeout_ms)
        QTest::qWait(10);
    return pending() == 0;
}

void dialoganswerer::fail(const QString& why)
{
    // a failed verification, so a test can state the failure it expects (QEXPECT_FAIL)
    if (QTest::currentTestFunction())
        QTest::qVerify(false, "dialoganswerer", qPrintable(why), __FILE__, __LINE__);
    else
        qCritical("%s", qPrintable(why));
}

void dialoganswerer::poll()
{
    // Entries whose widget was destroyed or hidden are dropped. The loop runs backwards, so a
    // removal does not shift entries not yet checked.
    for (int i = m_handled.size() - 1; i >= 0; --i) {
        if (m_handled[i].isNull() || !m_handled[i]->isVisible())
            m_handled.removeAt(i);
    }
    // The pop-up comes first, so an open menu is answered before the modal box beneath it.
    QWidget* candidates[] = {QApplication::activePopupWidget(), QApplication::activeModalWidget()};
    for (QWidget* w : candidates) {
        if (!w || !w->isVisible())
            continue;
        bool done = false;
        for (const auto& h : qAsConst(m_handled))
            done = done || h == w;
        if (done)
            continue;
        m_handled.append(w);
        // The filter reports the Hide event that makes the widget answerable again.
        w->installEventFilter(this);
        handle(w);
        // Only one widget is handled per tick.
        return; // one widget per tick: answering may open the next one
    }
}

bool dialoganswerer::eventFilter(QObject* watched, QEvent* event)
{
    // forget a widget once it hides: a menu or box shown again (even before the
    // next poll) is answered again
    if (event->type() == QEvent::Hide) {
        // Only widgets get this filter, so the cast holds.
        m_handled.removeAll(QPointer<QWidget>(static_cast<QWidget*>(watched)));
        watched->removeEventFilter(this);
    }
    // Returning false lets the widget handle the event as usual.
    return false;
}

void dialoganswerer::handle(QWidget* w)
{
    seen rec;
    rec.title = w->windowTitle();
    kind k;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        k = kind::message;
        rec.kind = QStringLiteral("message");
        rec.text = box->text();
        for (QAbstractButton* b : box->buttons())
            rec.buttons << plain(b->text());
    } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
        k = kind::input;
        rec.kind = QStringLiteral("input");
        rec.text = in->labelText();
        switch (in->inputMode()) {
        case QInputDialog::IntInput:
            rec.start = in->intValue();
            rec.minimum = in->intMinimum();
            rec.maximum = in->intMaximum();
            break;
        case QInputDialog::DoubleInput:
            rec.start = in->doubleValue();
            rec.minimum = in->doubleMinimum();
            rec.maximum = in->doubleMaximum();
            rec.decimals = in->doubleDecimals();
            break;
        default:
            rec.start = in->textValue();
            rec.items = in->comboBoxItems();
            break;
        }
    } else if (auto* fd = qobject_cast<QFileDialog*>(w)) {
        k = kind::file;
        rec.kind = QStringLiteral("file");
        rec.text = fd->directory().absolutePath();
        rec.filter = fd->nameFilters().join(QStringLiteral(";;"));
    } else if (auto* m = qobject_cast<QMenu*>(w)) {
        k = kind::menu;
        rec.kind = QStringLiteral("menu");
        // For a menu, the window title is replaced by the menu's own title.
        rec.title = m->title();
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                ++rec.separators;
            else
                rec.actions << plain(a->text());
        }
    } else {
        rec.kind = QStringLiteral("dialog");
        // An unknown dialog or modal widget fails the test. Other pop-ups stay in m_handled and
        // are not looked at again until they hide.
        if (auto* d = qobject_cast<QDialog*>(w); d || w->isModal()) {
            unscripted(w, rec);
        } else {
            // some other pop-up (a combo box list, a tool tip): not ours to answer
        }
        return;
    }

    int keyed = -1;
    // Only message boxes look at titled answers, and the first entry with an equal title wins.
    for (int i = 0; k == kind::message && keyed < 0 && i < m_titled.size(); ++i)
        if (m_titled[i].first == rec.title)
            keyed = i;
    // Example: with the script [input] and a message box shown, the box is closed with Escape and
    // the input answer stays for the next input dialog.
    if (keyed < 0 && (m_script.isEmpty() || m_script.first().k != k)) {
        unscripted(w, rec);
        return;
    }
    // The answer is removed before it runs, so pending() drops at once.
    const answer a = keyed >= 0 ? m_titled.takeAt(keyed).second : m_script.takeFirst();
    rec.scripted = true;
    m_seen.append(rec);

    // The answer runs from the event loop, not from this timer slot: a button or
    // action may open the next modal box, which must find the poll running.
    QPointer<QWidget> guard(w);
    QTimer::singleShot(0, this, [this, guard, a, k]() {
        if (!guard)
            return;
        QWidget* w = guard.data();
        switch (k) {
        case kind::message: {
            auto* box = static_cast<QMessageBox*>(w);
            QAbstractButton* b = nullptr;
            // A text answer is compared with the buttons' plain texts. The loop does not stop
            // early, so the last matching button is chosen.
            if (a.value.type() == QVariant::String) {
                for (QAbstractButton* c : box->buttons())
                    if (plain(c->text()) == a.value.toString())
                        b = c;
            } else {
                b = box->button(QMessageBox::StandardButton(a.value.toInt()));
            }
            // With no such button the test fails, and the box is closed with Escape so it cannot
            // block the test.
            if (!b) {
                fail(QStringLiteral("dialoganswerer: message box \"%1\" has no button %2")
                         .arg(box->text(), a.value.toString()));
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            b->click();
            break;
        }
        case kind::input: {
            auto* in = static_cast<QInputDialog*>(w);
            if (a.cancel) {
                in->reject();
                break;
            }
            // The value is converted to the dialog's input mode. For example, "3" becomes the
            // integer 3 in an int dialog.
            switch (in->inputMode()) {
            case QInputDialog::IntInput: in->setIntValue(a.value.toInt()); break;
            case QInputDialog::DoubleInput: in->setDoubleValue(a.value.toDouble()); break;
            default: in->setTextValue(a.value.toString()); break;
            }
            in->accept();
            break;
        }
        case kind::file: {
            auto* fd = static_cast<QFileDialog*>(w);
            if (a.cancel) {
                fd->reject();
                break;
            }
            const QFileInfo target(a.value.toString());
            // The directory is set before the file name, so the name is chosen within the target
            // folder.
            fd->setDirectory(target.absolutePath());
            fd->selectFile(target.fileName());
            // the widget dialog reads the typed name from its name field
            if (auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(target.fileName());
            // done() instead of accept(): no existence or overwrite questions
            static_cast<QDialog*>(fd)->done(QDialog::Accepted);
            break;
        }
        case kind::menu: {
            auto* m = static_cast<QMenu*>(w);
            if (a.cancel) {
                QTest::keyClick(m, Qt::Key_Escape);
                break;
            }
            QAction* chosen = nullptr;
            for (QAction* c : m->actions())
                if (!c->isSeparator() && plain(c->text()) == a.value.toString())
                    chosen = c;
            if (!chosen) {
                fail(QStringLiteral("dialoganswerer: menu has no action \"%1\"").arg(a.value.toString()));
                QTest::keyClick(m, Qt::Key_Escape);
                return;
            }
            // Making the action active and pressing Return triggers it the way a user would, and
            // the menu then closes.
            m->setActiveAction(chosen);
            QTest::keyClick(m, Qt::Key_Return);
            break;
        }
        }
    });
}

void dialoganswerer::unscripted(QWidget* w, seen rec)
{
    rec.scripted = false;
    m_seen.append(rec);
    // Counted so tests can check unexpected() as well as the failure.
    ++m_unexpected;
    fail(QStringLiteral("dialoganswerer: unexpected %1 \"%2\" %3 closed with Escape")
             .arg(rec.kind, rec.title, rec.text));
    QPointer<QWidget> guard(w);
    // Escape is sent from the event loop rather than from inside poll, like the scripted answers.
    QTimer::singleShot(0, this, [guard]() {
        if (!guard)
            return;
        QTest::keyClick(guard.data(), Qt::Key_Escape);
        // a box without an escape button stays open: close it all the same
        QTimer::singleShot(100, guard.data(), [guard]() {
            if (!guard || !guard->isVisible())
                return;
            // A dialog is rejected so its result is Rejected; any other widget is closed.
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
            else
                guard->close();
        });
    });
}
