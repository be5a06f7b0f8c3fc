#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points HOME (and with it the Documents folder) at a fresh temporary folder for
// the lifetime of the object, and restores the old environment afterwards.
class testhome
{
public:
    testhome();
    ~testhome();
    testhome(const testhome&) = delete;
    testhome& operator=(const testhome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // the Documents folder under the temporary home (created)
    QString documents() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_old_home;
    QByteArray m_old_xdg_config;
    bool m_had_xdg_config;
};
