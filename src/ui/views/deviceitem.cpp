/*
 * Builds one row of the device list from a Bluetooth device, a Bluetooth service, or a plain name
 * and id. Each constructor records which of the three it got and keeps that value. build then lays
 * out the icon, the shown name and the Connect button. Pressing Connect emits the kept device or
 * service description; a plain row emits nothing.
 */
#include "deviceitem.h"

#include "common/logcategories.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

deviceitem::deviceitem(QWidget* parent, const QBluetoothDeviceInfo& info, const QString& icon)
    : QWidget(parent), m_kind(kind_device), m_device(info)
{
    build(info.name(), icon);
}

deviceitem::deviceitem(QWidget* parent, const QBluetoothServiceInfo& info, const QString& icon)
    : QWidget(parent), m_kind(kind_service), m_service(info)
{
    // A service row shows the name of the device that offers the service.
    build(info.device().name(), icon);
}

deviceitem::deviceitem(QWidget* parent, const QString& name, const QString& id, const QString& icon)
    : QWidget(parent), m_kind(kind_plain), m_id(id)
{
    build(name, icon);
}

// Only a name that is blank after trimming is replaced. "  " becomes VexaMET, while " X " is kept
// as reported, spaces included.
QString deviceitem::shown_name(const QString& reported)
{
    // a Vexamet often reports no name before pairing
    return reported.trimmed().isEmpty() ? QStringLiteral("VexaMET") : reported;
}

void deviceitem::build(const QString& name, const QString& icon)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(design::color_datalist_row_bg));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    m_icon = new cst_iconlabel(icon, dyn_icon_s, 4, design::color_button_bg_normal, 0, false, true, false);
    row->addWidget(m_icon);

    auto* name_box = new QVBoxLayout();
    // a device chooses its own name: never read as markup
    m_name = new QLabel(shown_name(name));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setFont(QFont(QStringLiteral("Helvetica"), 13));
    name_box->addWidget(m_name);
    // The name column gets twice the stretch of the button column.
    row->addLayout(name_box, 2);

    auto* button_box = new QVBoxLayout();
    m_connect = new cst_toolbutton(QStringLiteral(":/images/bluetooth.png"), dyn_btn_s, QStringLiteral("Connect"),
                                   false, true);
    connect(m_connect, &cst_toolbutton::released, this, &deviceitem::conclicked);
    button_box->addWidget(m_connect);
    row->addLayout(button_box, 1);
}

void deviceitem::conclicked()
{
    qCDebug(lc_ui) << "devitem clicked" << m_kind;
    if (m_kind == kind_service)
        emit device_selected_svc(m_service);
    else if (m_kind == kind_device)
        emit device_selected(m_device);
}
