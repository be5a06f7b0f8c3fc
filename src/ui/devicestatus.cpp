#include "devicestatus.h"

namespace devicestatus {

vexametdevice* vexamet_session()
{
    // get_vexamet() waits for a manager that is being started; without one it
    // would wait forever
    return vexamet_manager::get_instance() ? vexamet_manager::get_vexamet() : nullptr;
}

vx_status vexamet_status()
{
    vexametdevice* session = vexamet_session();
    return session ? session->getStatus() : vxs_disconnected;
}

bool brivola_connected()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager && manager->isConnected();
}

} // namespace devicestatus
