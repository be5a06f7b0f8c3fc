#include "cst_textedit.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QTextCursor>

cst_textedit::cst_textedit(const QString& placeholder, const QString& text, int maxlength)
    : QPlainTextEdit(nullptr)
    , m_maxlength(maxlength)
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

void cst_textedit::on_text_changed()
{
    // Text within the bound stays as typed (blanks included); text beyond it
    // becomes the trimmed text cut to the bound, with the cursor at its end.
    const QString trimmed = toPlainText().trimmed();
    if (trimmed.size() <= m_maxlength)
        return;
    const QSignalBlocker block(this);
    setPlainText(trimmed.left(m_maxlength));
    moveCursor(QTextCursor::End);
}
