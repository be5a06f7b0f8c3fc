#pragma once

#include "devices/vexamet/vx_status.h"

#include <QList>
#include <QWidget>

class cst_formwidget;
class vx_info;
class vxaccountitem;

// The accounts stored on the connected Vexamet, one row each. The view follows
// the session by itself: it rebuilds its rows whenever the session is
// synchronised or reports changed device data, and keeps the last rows while
// the device is not synchronised.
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
    cst_formwidget* m_form;
    // the box of the current rows
    QWidget* m_page = nullptr;
    QList<vxaccountitem*> m_rows;
};
