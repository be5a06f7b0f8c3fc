#pragma once

#include <QByteArray>
#include <QString>

// A file to send to the photometer: its name and its bytes.
class vx_file
{
public:
    vx_file() = default;
    vx_file(const QString& name, const QByteArray& bytes) : name(name), bytes(bytes) {}

    QString name;
    QByteArray bytes;
};
