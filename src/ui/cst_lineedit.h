#pragma once

#include "ui/cst_lineedit_attr.h"

#include <QLineEdit>

// Single-line text in the form look: placeholder, required or optional border,
// a length limit or an input mask, and optional clearing on Escape.
//
// The length limit holds for what the user types. A text the program sets (a
// stored value, which may come from the cloud, a device or an import at any
// length) is shown whole: the limit rises to the text's length, so Save keeps
// it unless the user changes it, and falls back once an edit leaves the text
// within the limit.
class cst_lineedit : public QLineEdit
{
    Q_OBJECT
public:
    cst_lineedit(const QString& placeholder, bool required, const QString& text, int maxlength, bool clearonescape);
    cst_lineedit(const QString& placeholder, const QString& text, const cst_lineedit_attr& attr);

    QString getText() const { return text(); }
    bool is_required() const { return m_attr.required; }
    cst_lineedit_attr attrs() const { return m_attr; }

public slots:
    // shows the text whole, the limit raised to its length (this hides
    // QLineEdit::setText, so every text set through a cst_lineedit is kept)
    void setText(const QString& text);

signals:
    void escape_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build(const QString& text);
    bool length_limited() const { return m_attr.inputmask.isEmpty() && m_attr.maxlength > 0; }
    void on_edited();

    QString m_placeholder;
    cst_lineedit_attr m_attr;
};
