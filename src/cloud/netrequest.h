#pragma once

#include "model/mdl_base.h"

#include <QtGlobal>

// The kind of a cloud request.
enum requesttype : quint8 {
    rq_register = 1, // register a new account
    rq_login = 2,    // log in
    rq_getdata = 3,  // download the changes newer than a cloud timestamp
    rq_pushdata = 4, // upload local changes
};

// One request to the cloud service, sent as one compact JSON line. Table "netrequest".
class netrequest : public mdl_base
{
public:
    netrequest();
    netrequest(requesttype type, const QString& username, const QString& password, qint64 suid,
               qint64 timestamp, const QString& datab64);

    // the credential that travels in "password": lower-case hex SHA-256 of the UTF-8 password
    static QString password_hash(const QString& password);

    MDL_RECORD("netrequest")
};
