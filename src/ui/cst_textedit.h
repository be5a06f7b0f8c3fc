#pragma once

#include <QPlainTextEdit>

// Multi-line plain text in the form look, held to a maximum length.
class cst_textedit : public QPlainTextEdit
{
    Q_OBJECT
public:
    cst_textedit(const QString& placeholder, const QString& text, int maxlength);
    int maxlength() const { return m_maxlength; }
    // a text loaded from storage may be longer than what may be typed: the
    // form raises the limit to it, so loading cuts nothing
    void set_maxlength(int maxlength) { m_maxlength = maxlength; }

private slots:
    void on_text_changed();

private:
    int m_maxlength;
};
