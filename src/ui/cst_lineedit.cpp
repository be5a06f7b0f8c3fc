/*
 * A QLineEdit in the form style. Both constructors store the placeholder and settings, then call
 * build, which applies the mask or length limit, the input hints, the border colour and the style
 * sheet before it sets the first text. The setText override raises the limit to fit any text the
 * program sets. on_edited runs on textEdited and lowers the limit again once a user edit brings
 * the text within the configured maximum.
 */
#include "cst_lineedit.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QDebug>
#include <QKeyEvent>

#include <algorithm>

cst_lineedit::cst_lineedit(const QString& placeholder, bool required, const QString& text, int maxlength,
                           bool clearonescape)
    : QLineEdit(nullptr)
    , m_placeholder(placeholder)
    , m_attr(required, maxlength, QString(), clearonescape, 0)
{
    build(text);
}

cst_lineedit::cst_lineedit(const QString& placeholder, const QString& text, const cst_lineedit_attr& attr)
    : QLineEdit(nullptr)
    , m_placeholder(placeholder)
    , m_attr(attr)
{
    build(text);
}

void cst_lineedit::build(const QString& text)
{
    setPlaceholderText(m_placeholder);
    // A mask takes precedence: with one set, the maximum length is left alone and length_limited()
    // is false, so setText never raises it.
    if (!m_attr.inputmask.isEmpty()) {
        setInputMask(m_attr.inputmask);
    } else if (m_attr.maxlength > 0) {
        setMaxLength(m_attr.maxlength);
    } else {
        qWarning() << "setting maxlength 0 on cst_lineedit";
    }
    if (m_attr.hints != 0) {
        const Qt::InputMethodHints hints(m_attr.hints);
        setInputMethodHints(inputMethodHints() | hints);
        if (hints & Qt::ImhDigitsOnly) {
            // Uses font_text when fontInit has run, otherwise the widget's current font; only the
            // family is swapped.
            QFont mono = design::font_text ? *design::font_text : font();
            mono.setFamily(QStringLiteral("Noto Mono"));
            setFont(mono);
        }
        if (hints & Qt::ImhHiddenText)
            setEchoMode(QLineEdit::Password);
    }
    const QString border = design::rgb(m_attr.required ? design::color_lineedit_border_req
                                                       : design::color_lineedit_border_opt);
    setStyleSheet(QStringLiteral("QLineEdit { background-color: ") + design::rgb(design::color_lineedit_bg)
                  + QStringLiteral("; border-style: solid; border-radius: 0px; border-color: ") + border
                  + QStringLiteral("; border-width: 1px; } QLineEdit:hover { background-color: ")
                  + design::rgb(design::color_lineedit_bg_hover) + QStringLiteral("; border-color: ") + border
                  + QStringLiteral("; } QLineEdit:disabled { background-color: ")
                  + design::rgb(design::color_widget_disabled) + QStringLiteral("; }"));
    dynamic_design::setDropShadow(this, design::color_lineedit_dropshadow);
    // This call goes through the override, so a stored text longer than maxlength raises the
    // limit: a maxlength of 20 and a 35-character text give a limit of 35.
    setText(text);
    connect(this, &QLineEdit::textEdited, this, &cst_lineedit::on_edited);
}

void cst_lineedit::setText(const QString& text)
{
    if (length_limited())
        setMaxLength(std::max(m_attr.maxlength, int(text.size())));
    QLineEdit::setText(text);
}

void cst_lineedit::on_edited()
{
    // the raised limit was for the stored text; once an edit (Escape and the
    // clear button included) leaves a text within the limit, typing is held to
    // it again. Setting the limit puts the cursor at the end: it is put back.
    if (!length_limited() || maxLength() <= m_attr.maxlength || text().size() > m_attr.maxlength)
        return;
    const int cursor = cursorPosition();
    setMaxLength(m_attr.maxlength);
    setCursorPosition(cursor);
}

void cst_lineedit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_attr.clearonescape) {
            // clear() does not emit textEdited by itself. The explicit emit lets on_edited drop a
            // raised limit, because an empty text is within any positive maxlength.
            clear();
            emit textEdited(QString());
        }
        emit escape_pressed();
    }
    QLineEdit::keyPressEvent(event);
}
