/*
 * Builds a waiting indicator: an animated image label sits above a centred plain-text label.
 * start() and stop() only drive the animation, and set_subtext() replaces the text below it.
 */
#include "cst_busybox.h"

#include "ui/design.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

cst_busybox::cst_busybox(QWidget* parent, const QString& text)
    : QWidget(parent)
{
    // The movie is parented to this widget, so it is deleted with the box.
    m_movie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    auto* animation = new QLabel();
    animation->setAttribute(Qt::WA_NoSystemBackground);
    animation->setMovie(m_movie);
    m_text = new QLabel(text);
    m_text->setTextFormat(Qt::PlainText);
    // The title font is applied only when the design has set one, so the label keeps its default
    // font until then.
    if (design::font_title)
        m_text->setFont(*design::font_title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(animation, 0, Qt::AlignHCenter);
    layout->addWidget(m_text, 0, Qt::AlignHCenter);
}

void cst_busybox::start()
{
    m_movie->start();
}

void cst_busybox::stop()
{
    m_movie->stop();
}

void cst_busybox::set_subtext(const QString& text)
{
    m_text->setText(text);
}
