#pragma once

#include <QPlainTextEdit>

// Multi-line plain text in the form look, held to a maximum length.
class cst_textedit : public QPlainTextEdit
{
    Q_OBJECT
public:
    cst_textedit(const QString& placeholder, const QString& text, int maxlength);

private slots:
    void on_text_changed();

private:
    int m_maxlength;
};
