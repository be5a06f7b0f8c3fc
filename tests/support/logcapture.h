#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Captures every log message, from every thread, while it lives, and passes
// each one on to the handler installed before it unless told to stay quiet.
// The application's debug categories ("tellamo.*") are on while it lives.
// One capture at a time.
class logcapture
{
public:
    explicit logcapture(bool pass_on = true);
    ~logcapture();
    logcapture(const logcapture&) = delete;
    logcapture& operator=(const logcapture&) = delete;

    QStringList lines() const;
    // warning, critical and fatal messages only
    QStringList warnings() const;
    // every message joined by line feeds
    QString all() const;
    // number of messages that contain text
    int count(const QString& text) const;
    void clear();
};
