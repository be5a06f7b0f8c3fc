#pragma once

#include <QMainWindow>

class centralwidget;

// The application's one top-level window. Shows the start picture until
// init() builds the panes and the screen controller; turns the back key into
// the controller's back handling.
class mainwindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit mainwindow(QWidget* parent = nullptr);
    ~mainwindow() override;
    static mainwindow* instance();

    void init();
    centralwidget* get_centralwidget() const { return m_central; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    centralwidget* m_central;
    static mainwindow* s_instance;
};
