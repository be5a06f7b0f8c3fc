#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Message types of the legacy cloud line protocol: requests below 256, answers
// from 256 on. The numbers are what travels on the wire.
enum packet_type : std::int32_t {
    PT_REGISTER = 0,
    PT_LOGIN = 1,
    PT_EXIT = 2,
    PT_GET_USERS = 3,
    PT_ADD_USER = 4,
    PT_EDIT_USER = 5,
    PT_REMOVE_USER = 6,
    PT_GET_MEASUREMENTS = 7,
    PT_ADD_MEASUREMENT = 8,
    PT_EDIT_MEASUREMENT = 9,
    PT_DELETE_MEASUREMENT = 10,
    PT_GET_TIMESTAMP = 15,
    PT_ADD_MEASUREMENT_NOACK = 16,
    PT_MALFORMED = 17,
    PT_PDF_MEASUREMENTS = 18,
    PT_PDF_ACCOUNTS = 19,
    PT_SUPERVISOR_SU = 21,
    PT_GET_SHARES = 25,
    PT_SET_SHARE = 26,
    PT_GET_MEASUREMENTS_WITH_ID = 28,

    PT_RESPONSE_OK = 256,
    PT_RESPONSE_LOGIN_FAILED = 257,
    PT_RESPONSE_OPERATION_FAILED = 258,
    PT_RESPONSE_USER_ALREADY_EXISTS = 259,
    PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED = 260,
    PT_RESPONSE_REGISTRATION_DENIED = 261,
    PT_RESPONSE_GET_USERS = 262,
    PT_RESPONSE_ADD_USER = 263,
    PT_RESPONSE_GET_MEASUREMENTS = 264,
    PT_RESPONSE_ADD_MEASUREMENT = 265,
    PT_RESPONSE_GET_SHARES = 266,
    PT_RESPONSE_LOGIN_OK = 270,
    PT_RESPONSE_TIME = 271,
    PT_RESPONSE_INVALID = 1000,
    PT_RESPONSE_GET_MEASUREMENTS_WITH_ID = 1262,
};

// One message of the legacy cloud line protocol. A request is rendered as one
// line with build(); an answer is read back in the light of the request it
// answers. Only the payload member that matches the type's form carries data.
// Nothing here throws: malformed input is logged and still yields a packet.
class packet
{
public:
    // payload forms, as get_payload() returns them
    enum payload_form { PF_NONE = 0, PF_STRING = 1, PF_LIST = 2, PF_LISTS = 3, PF_INVALID = 4 };

    packet_type type = PT_RESPONSE_INVALID;
    QString str;
    QStringList list;
    QList<QStringList> lists;

    explicit packet(packet_type t);
    packet(packet_type t, const QString& s);
    packet(packet_type t, const QStringList& l);
    packet(packet_type t, const QList<QStringList>& ls);
    // parses the answer bytes to request; of request only its type counts
    packet(const packet& request, const QByteArray& answer);

    static packet_type determine_packet_type(const packet& request, const QByteArray& answer);

    int get_payload() const;
    QByteArray build() const;

    static QByteArray base64_encode(const QByteArray& bytes);
    // characters outside the Base64 alphabet are skipped
    static QByteArray base64_decode(const QByteArray& bytes);
};
