/*
 * Wraps a distdownload that it owns as a Qt child. check_for_updates first asks the probe for a
 * usable network interface, then has the downloader fetch the remote versions. A newer offer is
 * stored in m_latest and re-emitted as update_available, while failures arrive through
 * check_failed. start_update and install_update connect the downloader's result signals once and
 * then forward the call.
 */
#include "appupdate.h"

#include "common/logcategories.h"
#include "distdownload.h"
#include "internetprobe.h"

#include <QtDebug>

appupdate::appupdate(QObject* parent)
    : QObject(parent)
    , m_downloader(new distdownload(this))
    , m_probe(std::make_unique<netinterfaceprobe>())
{
    connect(m_downloader, &distdownload::update_i_available, this, &appupdate::on_distd_update_available);
    connect(m_downloader, &distdownload::update_check_failed, this, &appupdate::check_failed);
}

appupdate::~appupdate() = default;

void appupdate::set_probe(std::unique_ptr<internetprobe> probe)
{
    m_probe = std::move(probe);
}

void appupdate::check_for_updates()
{
    // Once an offer is known, further checks are skipped until install_update clears the flag, so
    // the stored m_latest is not replaced meanwhile.
    if (!m_update_available && check_internet())
        m_downloader->check_remote();
}

bool appupdate::check_internet()
{
    // With no probe, for example after set_probe with null, the check fails with code 2 just as
    // with no usable interface.
    if (m_probe && m_probe->usable_interface())
        return true;
    emit check_failed(2);
    return false;
}

void appupdate::check_for_updates_mt()
{
    emit check_failed(3);
}

void appupdate::start_update()
{
    // forwarded once, however often an update is started
    connect(m_downloader, &distdownload::download_finished, this, &appupdate::download_finished, Qt::UniqueConnection);
    connect(m_downloader, &distdownload::download_failed, this, &appupdate::download_failed, Qt::UniqueConnection);
    m_downloader->start_update();
}

void appupdate::install_update()
{
    connect(m_downloader, &distdownload::install_failed, this, &appupdate::install_failed, Qt::UniqueConnection);
    m_downloader->install_update();
    // The flag is cleared whatever the downloader does, so the next check_for_updates queries the
    // host again.
    m_update_available = false;
}

void appupdate::on_distd_update_available(update_information ui)
{
    m_update_available = true;
    m_latest = ui;
    emit update_available();
    qCDebug(lc_app) << "update available!";
}
