/*
 * Builds a Vexamet session test environment: the constructor installs the simulator, start()
 * writes optional content, loads the user database and initializes the manager, and the destructor
 * removes the manager singleton.
 */
#include "vxsessionfixture.h"

#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/vxconnect.h"
#include "userdb/udbcontainer.h"

vxsessionfixture::vxsessionfixture(vexametsim::preset preset, udbcontainer* content)
    : sim(preset), m_content(content)
{
    sim.install();
}

vxsessionfixture::~vxsessionfixture()
{
    // The manager is torn down only if start() created it.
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

QBluetoothDeviceInfo vxsessionfixture::simulated_device() { return vxconnect::simulated_device(); }

bool vxsessionfixture::connect_until(vx_status status, int timeout_ms)
{
    return vxconnect::until(m_device, status, timeout_ms);
}
