/*
 * Moves HOME to a fresh temporary folder and unsets XDG_CONFIG_HOME, so QStandardPaths places
 * Documents under it. The destructor puts back the old values.
 */
#include "testhome.h"

#include <QDir>
#include <QStandardPaths>

testhome::testhome()
    : m_old_home(qgetenv("HOME"))
    , m_old_xdg_config(qgetenv("XDG_CONFIG_HOME"))
    , m_had_xdg_config(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    // without user-dirs.dirs the Documents folder is $HOME/Documents
    qunsetenv("XDG_CONFIG_HOME");
    // Made here, so documents() names a folder that already exists.
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
}

testhome::~testhome()
{
    qputenv("HOME", m_old_home);
    if (m_had_xdg_config)
        qputenv("XDG_CONFIG_HOME", m_old_xdg_config);
}

QString testhome::documents() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
