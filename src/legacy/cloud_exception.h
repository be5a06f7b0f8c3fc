#pragma once

#include "common/cloud_exception_type.h"

#include <QString>

// Failure of a legacy cloud operation or of the line transport: the message is
// the QString itself (empty for every failure the service raises), the kind
// says what went wrong. Thrown by value, caught by reference.
class cloud_exception : public QString
{
public:
    explicit cloud_exception(cloud_exception_type kind) : m_kind(kind) {}

    cloud_exception_type type() const { return m_kind; }

private:
    cloud_exception_type m_kind;
};
