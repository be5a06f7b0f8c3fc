#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Uploads one record of a Brivola's production-test results to the upload
// service and reports whether the service accepted it. The service address
// comes from the settings "prodtest/scheme" (default https), "prodtest/host"
// (none by default: nothing is sent) and "prodtest/port" (the scheme's default).
class postjob : public QObject
{
    Q_OBJECT

public:
    static constexpr int max_answer_bytes = 4096;

    postjob(QObject* parent, QStringList list);

    // the request address for this job's record; empty when no host is set
    QUrl address() const;
    void run();

signals:
    void post_ok();

private slots:
    void post_finished(QNetworkReply* reply);

private:
    QStringList m_list;
    QNetworkAccessManager* m_network;
};
