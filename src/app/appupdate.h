#pragma once

#include "devices/vexamet/update_information.h"

#include <QObject>

#include <memory>

class distdownload;
class internetprobe;

// The software-update client: checks the update host for a newer version and
// downloads the files that differ from the local installation (distdownload).
// Nothing in the application creates it.
//
// ecode of check_failed: 1 not newer, 2 no usable network interface or another
// network error (including the time-out), 3 connection refused, closed, host not
// found or timed out, also every check_for_updates_mt(); 4 no valid version file.
class appupdate : public QObject
{
    Q_OBJECT

public:
    explicit appupdate(QObject* parent = nullptr);
    ~appupdate() override;

    // replaces the network-interface probe that check_internet() asks
    void set_probe(std::unique_ptr<internetprobe> probe);

    bool check_internet();
    void check_for_updates_mt();
    void start_update();
    void install_update();

    bool is_update_available_late_check() const { return m_update_available; }
    update_information get_latest_update_available() const { return m_latest; }
    distdownload* get_downloader() const { return m_downloader; }

public slots:
    void check_for_updates();
    void on_distd_update_available(update_information ui);

signals:
    void check_failed(int ecode);
    void update_available();
    void download_finished();
    void download_failed();
    void install_failed(int ecode);

private:
    update_information m_latest;
    bool m_update_available = false;
    distdownload* m_downloader;
    std::unique_ptr<internetprobe> m_probe;
};
