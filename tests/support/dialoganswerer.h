#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// Answers the application's modal boxes and pop-up menus while a test runs.
// Every 10 ms it looks at the active modal widget and the active pop-up widget;
// a message box, input dialog, file dialog or menu is answered with the next
// scripted answer, in order. Everything seen is recorded. A box or menu with no
// scripted answer (or one of another kind than the script expects) is closed
// with Escape and fails the running test; so does a scripted answer that is
// still unused when the answerer ends.
class dialoganswerer : public QObject
{
    Q_OBJECT
public:
    struct seen
    {
        QString kind;          // "message", "input", "file", "menu" or "dialog"
        QString title;         // window title (menus: their title)
        QString text;          // message text, input label or file dialog directory
        QStringList buttons;   // button texts of a message box, in the order they were added
        QStringList actions;   // action texts of a menu, separators left out
        int separators = 0;    // separators of a menu
        // input dialogs: the start value (text, int or double), the bounds and
        // decimals of a number, the items of a choice; file dialogs: the filter
        QVariant start;
        QVariant minimum;
        QVariant maximum;
        int decimals = -1;
        QStringList items;
        QString filter;
        bool scripted = false; // answered by the script (false: closed with Escape)
    };

    explicit dialoganswerer(QObject* parent = nullptr);
    ~dialoganswerer() override;

    // the next message box: press its standard button
    void message(QMessageBox::StandardButton button);
    // the next message box: press the button with this text
    void message(const QString& button_text);
    // the next input dialog: enter the value (text, int or double) and accept
    void input(const QVariant& value);
    // the next file dialog: choose this path and accept
    void file(const QString& path);
    // the next input or file dialog: cancel it
    void cancel_input();
    void cancel_file();
    // the next pop-up menu: trigger the action with this text (mnemonics ignored);
    // an empty text closes the menu without a choice
    void menu(const QString& action_text);
    // the next message box with this title, whenever it comes: press its
    // standard button (for boxes whose order is not fixed; looked at before
    // the ordered answers)
    void message_titled(const QString& title, QMessageBox::StandardButton button);

    QList<seen> history() const { return m_seen; }
    const seen& last() const { return m_seen.last(); }
    int count() const { return m_seen.size(); }
    // scripted answers not yet used
    int pending() const { return m_script.size() + m_titled.size(); }
    // boxes closed with Escape because nothing was scripted for them
    int unexpected() const { return m_unexpected; }
    // waits until every scripted answer has been used
    bool wait_answered(int timeout_ms = 5000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class kind { message, input, file, menu };
    struct answer
    {
        kind k;
        QVariant value;           // button (int), button text, input value or file path
        bool cancel = false;
    };

    void poll();
    void handle(QWidget* w);
    void unscripted(QWidget* w, seen rec);
    void fail(const QString& why);

    QTimer m_timer;
    QList<answer> m_script;
    QList<QPair<QString, answer>> m_titled;
    QList<seen> m_seen;
    QList<QPointer<QWidget>> m_handled;
    int m_unexpected = 0;
};
