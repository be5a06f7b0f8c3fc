#pragma once

#include "ui/fragmentcontroller.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The main window's content: the start picture first, then the left pane
// (main menu) and the main pane (current screen) with the screen controller.
class centralwidget : public QWidget
{
    Q_OBJECT
public:
    explicit centralwidget(QWidget* parent);

    // Starts reading the start picture on a thread of its own: decoding and
    // scaling it take longer than the rest of the window's first build. The
    // next centralwidget takes the picture; without this it reads it itself.
    // Both are called on the GUI thread.
    static void prepare_start_picture();
    // waits for a prepared picture no window took, and drops it
    static void drop_start_picture();

    void init();

    fragmentcontroller* controller() const { return m_controller; }
    QWidget* leftpane() const { return m_leftpane; }
    QWidget* mainpane() const { return m_mainpane; }
    // the start picture, until init()
    QLabel* start_picture() const { return m_start_label; }

private:
    QVBoxLayout* m_start_layout = nullptr;
    QLabel* m_start_label = nullptr;
    QWidget* m_leftpane = nullptr;
    QVBoxLayout* m_leftlayout = nullptr;
    QWidget* m_mainpane = nullptr;
    QVBoxLayout* m_mainlayout = nullptr;
    fragmentcontroller* m_controller = nullptr;
};
