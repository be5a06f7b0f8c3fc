#pragma once

#include "vx_file.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class vx_connection;

// Sends one file to the photometer by YModem over the serial link: the start
// command, block 0 with name and size, 1024-byte data blocks, EOT and the end
// block, then reads the device's result text.
class YModem : public QObject
{
    Q_OBJECT

public:
    // Reads the file whole; an empty name sends the path's file name. Throws
    // model_exception kind 5 when it cannot be read.
    YModem(QObject* parent, vx_connection* link, const QString& path, const QString& name);
    // throws model_exception kind 5 for an empty file
    YModem(QObject* parent, vx_connection* link, const vx_file& file);

    // the device's result text; throws vexametexception on failure
    QString transfer();
    // progress() signals a transfer gives (one fewer for a size that is a multiple of 1024)
    int num_packets() const;

signals:
    void progress();

private:
    void send(const QByteArray& bytes);

    QString m_name;
    QByteArray m_bytes;
    vx_connection* m_link;
};
