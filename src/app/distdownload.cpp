/*
 * Runs an update as a chain of asynchronous steps driven by reply signals. check_remote reads
 * three version lines and reports either an offer or a failure code. start_update hashes the local
 * files on a filehash worker, and filecheck_done then requests the file list. process_files starts
 * one GET per missing or differing file, each tied to a filesaver that carries the expected
 * digest, and download_complete verifies, saves and counts those files down. m_status records the
 * current step and lets replies that finish after a failure be ignored, while every request goes
 * through get for the settings' time and size limits.
 */
#include "distdownload.h"

#include "app/zarp.h"
#include "common/logcategories.h"
#include "filehash.h"
#include "filesaver.h"
#include "model/pacing.h"
#include "updatesettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

namespace {

// Marks a reply already aborted for its size, so the warning and abort happen once even though
// both the header and the progress reports can exceed the limit.
const char* too_large_property = "tellamo_answer_too_large";

} // namespace

distdownload::distdownload(QObject* parent)
    : QObject(parent)
    , m_net(new QNetworkAccessManager(this))
{
}

QString distdownload::download_folder()
{
    return QDir::tempPath() + QStringLiteral("/tellamotemp");
}

QNetworkReply* distdownload::get(const QString& path, QObject* origin)
{
    const updatesettings settings = updatesettings::current();
    const QUrl url = settings.url(path);
    if (!url.isValid()) {
        qWarning() << "[UPD] no HTTPS update host set (setting \"update/host\")";
        return nullptr;
    }
    QNetworkRequest request(url);
    // Redirects are followed only when they do not go from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The origin travels inside the request, so download_complete can recover the filesaver from
    // reply->request() without a separate map.
    request.setOriginatingObject(origin);
    QNetworkReply* reply = m_net->get(request);
    // every request ends within the time limit
    QTimer::singleShot(pacing::scaled(settings.timeout_ms), reply, &QNetworkReply::abort);
    // and reads no more than the size limit
    const qint64 limit = settings.max_answer_bytes;
    // Example: with a limit of 1000 bytes, a Content-Length of 5000 aborts the reply before the
    // body is read. A missing header converts to 0 and never trips the limit, but downloadProgress
    // still catches the body as it grows past 1000.
    auto check_size = [reply, limit](qint64 size) {
        if (size > limit && !reply->property(too_large_property).toBool()) {
            reply->setProperty(too_large_property, true);
            qWarning() << "[UPD] answer of" << reply->url().path() << "exceeds" << limit << "bytes";
            reply->abort();
        }
    };
    // The reply is the context object, so both connections end with the reply.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check_size] {
        check_size(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [check_size](qint64 received, qint64) {
        check_size(received);
    });
    return reply;
}

QString distdownload::answer_text(QNetworkReply* r)
{
    QByteArray bytes = r->readAll();
    // Bytes after a NUL are dropped. For example, "1.2\n\0junk" becomes "1.2\n".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

void distdownload::check_remote()
{
    // With no host configured no request is made, and the failure is reported as code 3.
    QNetworkReply* reply = get(QStringLiteral("/update/version"));
    if (!reply) {
        emit update_check_failed(3);
        return;
    }
    // errorOccurred comes before finished, so the failure code is sent here and
    // process_versioncodes only returns early for the same reply, reporting it once.
    connect(reply, &QNetworkReply::errorOccurred, this, &distdownload::version_check_error);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { process_versioncodes(reply); });
}

void distdownload::version_check_error(QNetworkReply::NetworkError e)
{
    qWarning() << "[UPD] version check failed:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(e);
    // Errors from ConnectionRefused through Timeout map to 3. Anything else maps to 2, including
    // the abort from the time limit, which reports OperationCanceledError.
    emit update_check_failed(e >= QNetworkReply::ConnectionRefusedError && e <= QNetworkReply::TimeoutError ? 3 : 2);
}

void distdownload::process_versioncodes(QNetworkReply* r)
{
    // deleteLater keeps the reply alive until control returns to the event loop, so it can still
    // be read below.
    r->deleteLater();
    // a failed request has been reported by version_check_error already; an
    // error page is no version file
    if (r->error() != QNetworkReply::NoError)
        return;
    const QString text = answer_text(r);
    // A one-line or empty answer only logs a warning, and no check_failed code is emitted for it.
    if (text.isEmpty() || !text.contains(QLatin1Char('\n'))) {
        qWarning() << "update connection or response error!";
        return;
    }
    try {
        const update_information offer(versioncode(text.section(QLatin1Char('\n'), 0, 0)),
                                       versioncode(text.section(QLatin1Char('\n'), 1, 1)),
                                       firmware_versioncode(text.section(QLatin1Char('\n'), 2, 2)));
        qCDebug(lc_app) << "Remote Versions: " << offer.app_version.toString() << offer.second_version.toString()
                 << offer.firmware_version.toString();
        if (!offer.app_version.valid || !offer.second_version.valid || !offer.firmware_version.valid) {
            qWarning() << "remote version codes invalid!";
            emit update_check_failed(4);
        } else if (zarp::sw_version().olderThan(offer.app_version)) {
            m_status = 1;
            emit update_i_available(offer);
        } else {
            m_status = 0;
            emit update_check_failed(1);
        }
    } catch (...) {
        emit update_check_failed(4);
        qWarning() << "update protocol failure for result: " << text;
    }
}

void distdownload::start_update()
{
    // Only a warning: the update proceeds even without a prior check.
    if (m_status == 0)
        qWarning() << "start_update called without checking for updates";
    // m_hashing is a QPointer that becomes null once the worker is deleted, so a new start is
    // possible after the previous hashing has finished.
    if (m_hashing) {
        qWarning() << "[UPD] local files are being hashed already";
        return;
    }
    m_status = 2;
    // The skip entries are written with a "./" prefix because they are compared as exact strings
    // against paths built from the root ".".
    m_hashing = new filehash(this, QString(), {QStringLiteral("./debug"), QStringLiteral("./release")},
                             {QStringLiteral("./userdata.sqlite"), QStringLiteral("./Makefile"),
                              QStringLiteral("./Makefile.Debug"), QStringLiteral("./Makefile.Release"),
                              QStringLiteral("./files"), QStringLiteral("./version")});
    connect(m_hashing, &filehash::done, this, &distdownload::filecheck_done);
    m_hashing->run_async();
}

void distdownload::filecheck_done(std::vector<fileinfo> files)
{
    // The pointer may already be null if the worker was deleted elsewhere.
    if (m_hashing)
        m_hashing->deleteLater();
    // Kept so that process_files can compare the host's list against it after the asynchronous
    // request.
    m_local_files = std::move(files);
    m_status = 3;
    QNetworkReply* reply = get(QStringLiteral("/update/files"));
    if (!reply) {
        fail_download();
        return;
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply] { process_files(reply); });
}

void distdownload::fail_download()
{
    m_status = -1;
    emit download_failed();
}

std::vector<fileinfo> distdownload::files_to_download(const QString& list, const std::vector<fileinfo>& local_files,
                                                      bool* refused)
{
    *refused = false;
    QHash<QString, QString> local;
    local.reserve(int(local_files.size()));
    for (const fileinfo& f : local_files)
        if (!local.contains(f.name)) // the first entry of a name counts
            local.insert(f.name, f.hash);

    std::vector<fileinfo> wanted;
    // Empty lines, including those left by "\n\n", are dropped here.
    const QStringList lines = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // A line without a tab gets an empty digest, which matches no local digest, so the file is
        // wanted.
        const QString name = line.section(QLatin1Char('\t'), 0, 0);
        const QString hash = line.section(QLatin1Char('\t'), 1, 1);
        // a line without a name names no file; it must not hold back completion
        if (name.trimmed().isEmpty())
            continue;
        if (!filesaver::safe_name(name)) {
            qWarning() << "[UPD] refused file name outside the download folder:" << name;
            *refused = true;
            return {};
        }
        const auto it = local.constFind(name);
        // Example: with a local "a.dll" with digest X, the line "a.dll\tX" is skipped, "a.dll\tY"
        // is wanted, and "b.dll\tZ" is logged as required and wanted.
        if (it != local.constEnd() && it.value() == hash)
            continue;
        if (it == local.constEnd())
            qCDebug(lc_app) << "[UPD] Require: " << name;
        wanted.emplace_back(name, hash);
    }
    return wanted;
}

void distdownload::process_files(QNetworkReply* r)
{
    r->deleteLater();
    try {
        if (r->error() != QNetworkReply::NoError) {
            qWarning() << "[UPD] file list request failed:" << r->errorString();
            fail_download();
            return;
        }
        QString text = answer_text(r);
        qCDebug(lc_app) << "processing files: " << text;
        // CRLF line ends become LF before the list is split.
        text.remove(QLatin1Char('\r'));
        text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
        // A list of a single line with no newline is rejected like an empty one.
        if (text.isEmpty() || !text.contains(QLatin1Char('\n'))) {
            qWarning() << "update connection or response error!";
            fail_download();
            return;
        }

        bool refused = false;
        const std::vector<fileinfo> wanted = files_to_download(text, m_local_files, &refused);
        // A refused list and an installation that is already up to date both end in
        // download_failed with status -1.
        if (refused || wanted.empty()) {
            fail_download();
            return;
        }

        m_status = 4;
        m_total = m_remaining = int(wanted.size());
        for (const fileinfo& f : wanted) {
            auto* saver = new filesaver(this, f.name, f.hash);
            // The name is percent-encoded except for "/", so "lib/a b.dll" requests
            // "/update/snapshot/lib/a%20b.dll" with its subfolder kept as a path segment.
            QNetworkReply* reply = get(QStringLiteral("/update/snapshot/")
                                           + QString::fromLatin1(QUrl::toPercentEncoding(f.name, "/")),
                                       saver);
            // Replies already started in this loop are aborted through the download_failed
            // connection made for each of them.
            if (!reply) {
                delete saver;
                fail_download();
                return;
            }
            // Reparenting means that the saver is deleted together with its reply.
            saver->setParent(reply); // goes with its answer
            connect(reply, &QNetworkReply::finished, this, [this, reply] { download_complete(reply); });
            // one failure stops every download still running
            connect(this, &distdownload::download_failed, reply, &QNetworkReply::abort);
        }
        emit download_progress(0, m_total);
    } catch (...) {
        qWarning() << "update protocol error!";
        fail_download();
    }
}

void distdownload::download_complete(QNetworkReply* r)
{
    r->deleteLater();
    // Replies that finish after a failure, including those aborted by it, are ignored here, so
    // they neither count down nor fail again.
    if (m_status != 4)
        return;
    const filesaver* file = dynamic_cast<const filesaver*>(r->request().originatingObject());
    if (!file || file->name.trimmed().isEmpty())
        return;
    if (r->error() != QNetworkReply::NoError) {
        qWarning() << "file download [" << file->name << "] failed:" << r->errorString();
        fail_download();
        return;
    }
    const QByteArray content = r->readAll();
    // The digest is in uppercase hex, and the comparison is case-sensitive, so the list's digests
    // must be uppercase to match.
    const QString received = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toUpper());
    if (received != file->hash) {
        qWarning() << "file download [" << file->name << "] failed (SHA256 mismatch)";
        qWarning() << "expected: " << file->hash;
        qWarning() << "received: " << received;
        qWarning() << "errcode" << r->errorString();
        fail_download();
        return;
    }
    const QString target = download_folder() + QLatin1Char('/') + file->name;
    qCDebug(lc_app) << "file target: " << target;
    QString error;
    if (!file->save(download_folder(), content, &error)) {
        qWarning() << "file download [" << file->name << "] not saved:" << error;
        fail_download();
        return;
    }
    // m_remaining reaches 0 only after each of the m_total files has been verified and saved. For
    // example, with 3 files the progress goes 1/3, 2/3, 3/3.
    --m_remaining;
    emit download_progress(m_total - m_remaining, m_total);
    qCDebug(lc_app) << "saved" << file->name << " / remaining: " << m_remaining;
    if (m_remaining == 0) {
        qCDebug(lc_app) << "all downloads complete";
        m_status = 5;
        emit download_finished();
    }
}

void distdownload::install_update()
{
    // Only logs the state: nothing is copied or run here.
    if (m_status == 5)
        qCDebug(lc_app) << "Installing Update....";
    else
        qWarning() << "updates must be downloaded first";
}
