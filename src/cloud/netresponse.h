#pragma once

#include "model/mdl_base.h"

#include <QtGlobal>

// The kind of a cloud answer; only the low 8 bits of the number on the wire count.
enum responsetype : quint8 {
    rs_success = 1,            // "timestamp" holds the server's cloud timestamp
    rs_login_refused = 68,     // credentials refused
    rs_register_refused = 69,  // registration refused
    rs_push_refused = 72,      // push refused
};

// The answer of the cloud service to one request. Table "netresponse".
class netresponse : public mdl_base
{
public:
    netresponse();
    netresponse(responsetype type, qint64 timestamp, const QString& datab64);

    // "response_type" reduced to its low 8 bits (257 reads as rs_success)
    quint8 response_type() const;

    MDL_RECORD("netresponse")
};
