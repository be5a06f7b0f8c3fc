#pragma once

#include "cloud/credentialstore.h"

#include <QHash>
#include <QMutex>
#include <QString>

// The credential store of the tests: entries in memory, and a switch that makes
// the store unavailable as a missing or locked key ring would be. Thread-safe,
// since the worker uses it on its own thread while the test inspects it.
class memorycredentialstore : public credentialstore
{
public:
    result write(const QString& name, const QString& secret) override;
    result read(const QString& name, QString* secret) override;
    result remove(const QString& name) override;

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
