#pragma once

#include <QPlainTextEdit>

// Multi-line plain text in the form look, held to a maximum length.
//
// The bound holds for what the user types, pastes or drops. A text the program
// sets (a stored value, which may be longer) is kept whole: the bound rises to
// its length, and falls back once an edit leaves the text within the bound.
class cst_textedit : public QPlainTextEdit
{
    Q_OBJECT
public:
    cst_textedit(const QString& placeholder, const QString& text, int maxlength);
    // the bound in force: the given one, or the length of a longer stored text
    int maxlength() const { return m_maxlength; }
    void set_maxlength(int maxlength) { m_maxlength = maxlength; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    void on_text_changed();

private:
    const int m_limit;
    int m_maxlength;
    // a user's input is being handled (any other change comes from the program)
    bool m_user_input = false;
};
