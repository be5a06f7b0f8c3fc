#pragma once

#include <QString>

// Failures of the photometer link. The QString part stays empty; the text is
// in message. Kinds: 0 link failure, 1 request failure, 2 colour computation.
class vexametexception : public QString
{
public:
    vexametexception(int kind, const QString& message) : kind(kind), message(message) {}

    int kind;
    QString message;
};

// no data within the time-out, or the link is gone
class socketexception : public vexametexception
{
public:
    explicit socketexception(const QString& message) : vexametexception(0, message) {}
};

// a malformed answer or one that reported failure
class requestexception : public vexametexception
{
public:
    explicit requestexception(const QString& message) : vexametexception(1, message) {}
};

// a colour computation failed
class huevexexception : public vexametexception
{
public:
    explicit huevexexception(const QString& message) : vexametexception(2, message) {}
};
