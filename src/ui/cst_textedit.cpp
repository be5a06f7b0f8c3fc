/*
 * A QPlainTextEdit that trims and cuts user input to a bound. The keyboard, input-method and paste
 * handlers set m_user_input around the base handling. on_text_changed uses that flag to tell user
 * edits from changes made by the program.
 */
#include "cst_textedit.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QScopedValueRollback>
#include <QTextCursor>

#include <algorithm>

cst_textedit::cst_textedit(const QString& placeholder, const QString& text, int maxlength)
    : QPlainTextEdit(nullptr)
    , m_limit(maxlength)
    , m_maxlength(std::max(maxlength, int(text.trimmed().size())))
{
    appendPlainText(text);
    setPlaceholderText(placeholder);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: ") + design::rgb(design::color_textedit_bg)
                  + QStringLiteral("; border-color: ") + design::rgb(design::color_textedit_border)
                  + QStringLiteral("; border-style: solid; border-radius: 0px; border-width: 1px; } "
                                   "QPlainTextEdit:hover { background-color: ")
                  + design::rgb(design::color_textedit_bg_hover) + QStringLiteral("; }"));
    dynamic_design::setDropShadow(this, design::color_textedit_dropshadow);
    connect(this, &QPlainTextEdit::textChanged, this, &cst_textedit::on_text_changed);
}

void cst_textedit::keyPressEvent(QKeyEvent* event)
{
    // The rollback restores the flag however the base handler returns, and textChanged fires
    // inside this call, so the slot sees it set.
    const QScopedValueRollback<bool> user(m_user_input, true);
    QPlainTextEdit::keyPressEvent(event);
}

void cst_textedit::inputMethodEvent(QInputMethodEvent* event)
{
    const QScopedValueRollback<bool> user(m_user_input, true);
    QPlainTextEdit::inputMethodEvent(event);
}

void cst_textedit::insertFromMimeData(const QMimeData* source)
{
    const QScopedValueRollback<bool> user(m_user_input, true);
    QPlainTextEdit::insertFromMimeData(source);
}

void cst_textedit::on_text_changed()
{
    const QString trimmed = toPlainText().trimmed();
    if (!m_user_input) {
        // set by the program: kept whole
        m_maxlength = std::max(m_limit, int(trimmed.size()));
        return;
    }
    // Typed text within the bound stays as typed (blanks included); text beyond
    // it becomes the trimmed text cut to the bound, with the cursor at its end.
    if (trimmed.size() <= m_limit)
        m_maxlength = m_limit;
    // With a limit of 10 and a 25-character stored text, deleting down to 24 keeps the bound at
    // 25. Deleting down to 10 drops the bound to 10, and an 11th character then cuts the text back
    // to 10.
    if (trimmed.size() <= m_maxlength)
        return;
    // Blocks textChanged so that the replacement text does not re-enter this slot.
    const QSignalBlocker block(this);
    setPlainText(trimmed.left(m_maxlength));
    moveCursor(QTextCursor::End);
}
