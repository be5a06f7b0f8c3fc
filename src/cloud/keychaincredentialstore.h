#pragma once

#include "credentialstore.h"

#include <QThread>

#include <functional>

namespace QKeychain {
class Job;
}

// The credential store of the desktop's key ring (Secret Service on Linux).
// The key ring's jobs are asynchronous; they run on a private thread so that
// the calling thread blocks without spinning an event loop of its own (a nested
// loop on the user-database worker would run its queued slots out of order).
// There is no plain-text fallback: without a key ring every call is unavailable.
class keychaincredentialstore : public credentialstore
{
public:
    explicit keychaincredentialstore(const QString& service = QStringLiteral("Tellamo"),
                                     int timeout_ms = 10000);
    ~keychaincredentialstore() override;

    result write(const QString& name, const QString& secret) override;
    result read(const QString& name, QString* secret) override;
    result remove(const QString& name) override;

private:
    // runs the job made by make on the private thread and waits for it
    result run(const std::function<QKeychain::Job*(QObject* parent)>& make, QString* secret);

    QString m_service;
    int m_timeout_ms;
    QThread m_thread;
    QObject* m_context;
};
