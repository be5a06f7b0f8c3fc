/*
 * Builds a one-shot question box from newline-separated text: the first line is the question, and
 * each later line becomes an answer button whose release reports its zero-based index once, after
 * which the box detaches and deletes itself.
 */
#include "jumpbox.h"

#include "ui/views/programbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

jumpbox::jumpbox(QString targets) : QWidget(nullptr)
{
    programbox::style(this, QSizePolicy::Maximum, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    // empty parts stay: an answer may be blank
    const QStringList parts = targets.split(QLatin1Char('\n'));
    // split always returns at least one part, so an empty text gives a blank question and no
    // buttons.
    m_question = programbox::plain_label(parts.first());
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    auto* row = new QHBoxLayout();
    for (int i = 1; i < parts.size(); ++i) {
        // a button shows its text as it is (no mnemonic from an '&')
        QString text = parts.at(i);
        auto* button = new QPushButton(text.replace(QLatin1Char('&'), QLatin1String("&&")));
        const int index = i - 1;
        connect(button, &QPushButton::released, this, [this, button, index] { answered(button, index); });
        row->addWidget(button);
        m_answers << button;
    }
    layout->addLayout(row);
}

void jumpbox::answered(QPushButton* button, int index)
{
    // Ignores a second release that arrives before the deferred deletion.
    if (m_answered)
        return;
    m_answered = true;
    emit onJumpClick(index);
    button->setCheckable(true);
    button->setChecked(true);
    hide();
    // Detaching takes the box off its parent at once; deleteLater frees it after the current
    // event.
    setParent(nullptr);
    deleteLater();
}
