#pragma once

#include <QString>

// A four-part version number written a.b.c.d (device database and application
// versions). Only a version whose first part is above 0 parses as valid.
class versioncode
{
public:
    versioncode() = default;
    // valid unless all four parts are 0
    versioncode(int a, int b, int c, int d);
    // the form a.b.c.d; a missing or non-numeric part reads 0
    explicit versioncode(const QString& text);

    QString toString() const;

    // An invalid other is never newer; an invalid this is older than any valid
    // other; otherwise the parts decide from left to right.
    bool olderThan(const versioncode& other) const;
    bool operator<(const versioncode& other) const { return olderThan(other); }

    bool valid = false;
    int part[4] = {0, 0, 0, 0};

protected:
    // decimal integer value of a text, 0 when it is empty or not a number
    static int number(const QString& text);
};
