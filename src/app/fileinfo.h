#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// One hashed file: its path relative to the hashed root and the SHA-256 of its
// content as 64 upper-case hexadecimal characters.
class fileinfo
{
public:
    fileinfo() = default;
    fileinfo(const QString& name, const QString& hash);

    QString name;
    QString hash;
};

Q_DECLARE_METATYPE(fileinfo)
Q_DECLARE_METATYPE(std::vector<fileinfo>)
