/*
 * Creates the application's main window, styles it and hands the back key to the screen
 * controller. The constructor records the window as the one returned by instance(), applies the
 * stylesheet, palette and font, and installs a centralwidget. init() must be called afterwards so
 * that the central widget builds its contents.
 */
#include "mainwindow.h"

#include "app/hostinfo.h"
#include "ui/centralwidget.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"

#include <QKeyEvent>

mainwindow* mainwindow::s_instance = nullptr;

mainwindow::mainwindow(QWidget* parent)
    : QMainWindow(parent)
{
    s_instance = this;
    setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    if (hostinfo().deviceclass == 3)
        setMinimumSize(800, 640);
    // check boxes and disabled buttons that no maker dressed read like the dressed ones
    setStyleSheet(QStringLiteral("QPushButton { background-color: ") + design::argb(design::color_button_bg_normal)
                  + QStringLiteral("; border-style: none; padding: 5px; } QPushButton:disabled { color: ")
                  + design::rgb(design::fcolor_disabled)
                  + QStringLiteral("; } QCheckBox::indicator { width: 18px; height: 18px; } ")
                  + dynamic_design::stylesheet_checkbox_indicator());
    setPalette(design::basePalette());
    if (design::font_text)
        setFont(*design::font_text);
    m_central = new centralwidget(this);
    setCentralWidget(m_central);
}

mainwindow::~mainwindow()
{
    // Only the registered window clears the pointer, so destroying an older window leaves a newer
    // instance in place.
    if (s_instance == this)
        s_instance = nullptr;
}

mainwindow* mainwindow::instance()
{
    return s_instance;
}

void mainwindow::init()
{
    m_central->init();
}

void mainwindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Back) {
        event->accept();
        // The back key is accepted even before a controller exists, so it never reaches the base
        // class handler.
        if (fragmentcontroller* c = m_central->controller())
            c->back_pressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
