/*
 * Shows one text as a word-wrapped plain label, with padding, styled through programbox with a
 * Minimum size policy.
 */
#include "rttext.h"

#include "ui/views/programbox.h"

#include <QLabel>
#include <QVBoxLayout>

rttext::rttext(QWidget* parent, QString text) : QWidget(parent)
{
    programbox::style(this, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    m_label = programbox::plain_label(text);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
}
