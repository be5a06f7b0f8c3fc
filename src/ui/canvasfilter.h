#pragma once

#include <QObject>

class QWidget;

// Reports resizes of the widget it watches; never consumes an event.
class canvasfilter : public QObject
{
    Q_OBJECT
public:
    canvasfilter(QObject* parent, QWidget* watched);

signals:
    void onResizeEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
