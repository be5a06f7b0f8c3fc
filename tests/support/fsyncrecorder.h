#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <sys/types.h>

// Every fsync of a test program that uses this class comes through it. While a
// recorder lives, each call, from any thread, is recorded with what it synced
// and the state of the watched file at that moment, and can be made to fail;
// other calls are passed on. One recorder at a time.
class fsyncrecorder
{
public:
    struct call
    {
        QByteArray path;         // what the descriptor named when it was synced
        bool folder = false;     // the descriptor is a folder
        ino_t inode = 0;         // the synced file or folder
        qint64 target_size = -1; // the watched file's size; -1 while it does not exist
        ino_t target_inode = 0;  // the watched file; 0 while it does not exist
    };
    // the errno a call is to fail with, 0 to pass it on
    using failure = std::function<int(const call&)>;

    explicit fsyncrecorder(const QByteArray& watched, failure failing = {});
    ~fsyncrecorder();
    fsyncrecorder(const fsyncrecorder&) = delete;
    fsyncrecorder& operator=(const fsyncrecorder&) = delete;

    QList<call> calls() const;
};
