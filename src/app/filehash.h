#pragma once

#include "fh_worker.h"
#include "fileinfo.h"

#include <QObject>

#include <vector>

// SHA-256 of every file below a root folder, computed on a worker thread.
class filehash : public QObject
{
    Q_OBJECT

public:
    filehash(QObject* parent, const QString& root, const std::vector<QString>& skip_dirs,
             const std::vector<QString>& skip_files);
    ~filehash() override;

    // starts the walk unless it is running; the result arrives through done()
    void run_async();
    // runs the walk and waits for it; when it takes too long the walk is
    // stopped and what was hashed until then is returned
    std::vector<fileinfo> run();

signals:
    void done(std::vector<fileinfo> files);

private slots:
    void worker_done(std::vector<fileinfo> files);

private:
    fh_worker m_worker;
};
