#pragma once

#include "vx_record.h"

#include <QString>

#include <vector>

class vx_connection;

// One command and its answer on the photometer link. The constructor sends the
// command, reads the answer (and the lines of a counted answer) and checks it;
// the caller then reads rcode, payload and lines.
class vx_request
{
public:
    // strict requests throw requestexception for any result code but success
    vx_request(vx_connection* link, const QString& command, int timeout, const QString& argument, bool counted,
               bool strict);

    // the answer line as read
    QString toString() const { return response; }
    bool ok() const { return rcode == vx_record::success; }

    vx_connection* link;
    QString command;
    QString argument;
    int timeout;
    bool counted;
    QString response;
    QString rcode;
    QString payload;
    std::vector<QString> lines;
};
