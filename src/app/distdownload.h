#pragma once

#include "devices/vexamet/update_information.h"
#include "fileinfo.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <vector>

class QNetworkAccessManager;
class filehash;

// Talks to the update host: reads the offered versions, compares the offered
// file list with the local files by SHA-256 and downloads the files that are
// missing or differ into "tellamotemp" under the temporary folder, checking each
// against its digest. Nothing is installed or run.
//
// status: 0 idle or not newer, 1 newer version offered, 2 hashing the local
// files, 3 fetching the file list, 4 downloading, 5 every file downloaded and
// verified, -1 the download failed or there was nothing to download.
class distdownload : public QObject
{
    Q_OBJECT

public:
    explicit distdownload(QObject* parent = nullptr);

    void check_remote();
    void start_update();
    void install_update();

    int status() const { return m_status; }
    // the folder downloads are saved in
    static QString download_folder();

    // The entries of a file list ("name<TAB>digest" lines) that are missing
    // from the local files or differ from them, in list order. Lines without a
    // name are skipped. A name that would leave the download folder refuses the
    // whole list (refused set, nothing returned).
    static std::vector<fileinfo> files_to_download(const QString& list, const std::vector<fileinfo>& local_files,
                                                   bool* refused);

signals:
    void update_i_available(update_information up_info);
    void update_check_failed(int ecode);
    void download_finished();
    void download_failed();
    void download_progress(int numsaved, int total);
    // declared for callers; never emitted
    void update_available();
    void install_failed(int ecode);

private slots:
    void process_versioncodes(QNetworkReply* r);
    void filecheck_done(std::vector<fileinfo> files);
    void version_check_error(QNetworkReply::NetworkError e);
    void process_files(QNetworkReply* r);
    void download_complete(QNetworkReply* r);

private:
    // a GET with the time limit and the answer size limit of the settings;
    // null when no HTTPS update host is set
    QNetworkReply* get(const QString& path, QObject* origin = nullptr);
    // the answer as text up to its first NUL byte
    static QString answer_text(QNetworkReply* r);
    void fail_download();

    QNetworkAccessManager* m_net;
    QPointer<filehash> m_hashing;
    std::vector<fileinfo> m_local_files;
    int m_status = 0;
    int m_remaining = 0;
    int m_total = 0;
};
