#pragma once

#include "ui/cst_lineedit_attr.h"

#include <QLineEdit>

// Single-line text in the form look: placeholder, required or optional border,
// a length limit or an input mask, and optional clearing on Escape.
class cst_lineedit : public QLineEdit
{
    Q_OBJECT
public:
    cst_lineedit(const QString& placeholder, bool required, const QString& text, int maxlength, bool clearonescape);
    cst_lineedit(const QString& placeholder, const QString& text, const cst_lineedit_attr& attr);

    QString getText() const { return text(); }
    bool is_required() const { return m_attr.required; }
    cst_lineedit_attr attrs() const { return m_attr; }

signals:
    void escape_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build(const QString& text);

    QString m_placeholder;
    cst_lineedit_attr m_attr;
};
