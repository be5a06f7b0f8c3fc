#pragma once

#include "cloud/credentialstore.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

// The credential store of the tests: entries in memory, and a switch that makes
// the store unavailable as a missing or locked key ring would be. Thread-safe,
// since the worker uses it on its own thread while the test inspects it.
class memorycredentialstore : public credentialstore
{
public:
    result write(const QString& name, const QString& secret) override;
    result read(const QString& name, QString* secret) override;
    result remove(const QString& name) override;

    // a store holding a cloud credential, installed as the current one: an
    // active cloud stays logged in when the user database loads
    static std::shared_ptr<memorycredentialstore> install_logged_in();

    void set_available(bool available);
    bool contains(const QString& name) const;
    QString value(const QString& name) const;
    int size() const;
    void clear();

private:
    mutable QMutex m_mutex;
    bool m_available = true;
    QHash<QString, QString> m_entries;
};
