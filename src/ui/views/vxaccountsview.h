#pragma once

#include "devices/vexamet/vx_info.h"
#include "devices/vexamet/vx_status.h"

#include <QList>
#include <QWidget>

#include <optional>

class cst_formwidget;
class vxaccountitem;

// The accounts stored on the connected Vexamet, one row each. The view follows
// the session by itself: it rebuilds its rows whenever the session is
// synchronised or reports changed device data, and keeps the last rows while
// the device is not synchronised. Rows are never replaced while one of them
// asks its question: the rebuild waits until the question is closed.
class vxaccountsview : public QWidget
{
    Q_OBJECT
public:
    explicit vxaccountsview(QWidget* parent);

    // the rows shown, in the device's order
    const QList<vxaccountitem*>& rows() const { return m_rows; }
    cst_formwidget* form() const { return m_form; }

    // replaces the rows with those of this snapshot
    void rebuild(const vx_info& info);

public slots:
    void on_VX_data_changed();

private slots:
    void on_VX_status(vx_status status);

private:
    // a row whose question is open, or null
    vxaccountitem* asking_row() const;
    // the snapshot that waited for a row's question, now
    void rebuild_waiting();

    cst_formwidget* m_form;
    // the snapshot that arrived while a row's question was open
    std::optional<vx_info> m_waiting;
    // the box of the current rows
    QWidget* m_page = nullptr;
    QList<vxaccountitem*> m_rows;
};
