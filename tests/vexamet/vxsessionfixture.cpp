#include "vxsessionfixture.h"

#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "userdb/udbcontainer.h"

#include "support/queuedspy.h"

#include <QElapsedTimer>
#include <QTest>

vxsessionfixture::vxsessionfixture(vexametsim::preset preset, udbcontainer* content)
    : sim(preset), m_content(content)
{
    sim.install();
}

vxsessionfixture::~vxsessionfixture()
{
    if (vexamet_manager::get_instance()) {
        vexamet_manager::deinit();
        vexamet_manager::set_instance(nullptr);
    }
}

bool vxsessionfixture::start()
{
    if (m_content)
        udb.write_file(m_content);
    if (!udb.load_main_proxy())
        return false;
    vexamet_manager::initialize(nullptr);
    m_device = vexamet_manager::get_vexamet();
    return true;
}

QBluetoothDeviceInfo vxsessionfixture::simulated_device()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("Vexamet"), 0);
}

bool vxsessionfixture::connect_until(vx_status status, int timeout_ms)
{
    queuedspy spy(m_device, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(simulated_device());
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        for (const QList<QVariant>& s : qAsConst(spy))
            if (s.at(0).value<vx_status>() == status)
                return true;
        spy.wait(100);
    }
    return false;
}
