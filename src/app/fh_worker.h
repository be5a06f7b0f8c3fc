#pragma once

#include "fileinfo.h"

#include <QFileInfo>
#include <QMutex>
#include <QString>
#include <QThread>

#include <vector>

// Walks a folder tree on its own thread and hashes every file with SHA-256,
// leaving out hidden entries and the listed folders and files. Skip entries are
// paths as the walk builds them from the root ("./debug" below the root ".").
// The object lives in its own thread; the result is announced with done().
class fh_worker : public QThread
{
    Q_OBJECT

public:
    fh_worker(const QString& root, const std::vector<QString>& skip_dirs, const std::vector<QString>& skip_files);

    // a copy of what has been hashed so far
    std::vector<fileinfo> get_result() const;

    void check_dir(const QString& folder);
    void check_file(const QFileInfo& info);

signals:
    void done(std::vector<fileinfo> files);

protected:
    void run() override;

private:
    // SHA-256 of the file in upper-case hex; empty when it cannot be read whole
    // or the walk was interrupted meanwhile
    QString digest(const QString& path);

    QString m_root;
    std::vector<QString> m_skip_dirs;
    std::vector<QString> m_skip_files;
    mutable QMutex m_result_lock;
    std::vector<fileinfo> m_result;
};
