#pragma once

#include <QString>

// One field of a data row: its text and a one-byte flag for its user.
struct listfield
{
    QString text;
    quint8 flag = 0;
};
