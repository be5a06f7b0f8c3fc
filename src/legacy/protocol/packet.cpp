#include "common/logcategories.h"
#include "packet.h"

#include <QDebug>
#include <QVector>

#include <cstring>

namespace {

QString invalid_packet_text()
{
    //% "invalid packet"
    return qtTrId("desktop_model_fatal_invalid_packet");
}

// payload form of a type, -1 for a number that is no message type
int form_of(int type)
{
    switch (type) {
    case PT_EXIT:
    case PT_GET_USERS:
    case PT_GET_MEASUREMENTS:
    case PT_GET_TIMESTAMP:
    case PT_MALFORMED:
    case PT_GET_SHARES:
    case PT_GET_MEASUREMENTS_WITH_ID:
    case PT_RESPONSE_OK:
    case PT_RESPONSE_LOGIN_FAILED:
    case PT_RESPONSE_OPERATION_FAILED:
    case PT_RESPONSE_USER_ALREADY_EXISTS:
    case PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED:
    case PT_RESPONSE_REGISTRATION_DENIED:
        return packet::PF_NONE;
    case PT_SUPERVISOR_SU:
    case PT_RESPONSE_LOGIN_OK:
    case PT_RESPONSE_TIME:
        return packet::PF_STRING;
    case PT_REGISTER:
    case PT_LOGIN:
    case PT_ADD_USER:
    case PT_EDIT_USER:
    case PT_REMOVE_USER:
    case PT_ADD_MEASUREMENT:
    case PT_EDIT_MEASUREMENT:
    case PT_DELETE_MEASUREMENT:
    case PT_ADD_MEASUREMENT_NOACK:
    case PT_PDF_MEASUREMENTS:
    case PT_PDF_ACCOUNTS:
    case PT_SET_SHARE:
    case PT_RESPONSE_ADD_USER:
    case PT_RESPONSE_ADD_MEASUREMENT:
    case PT_RESPONSE_GET_SHARES:
        return packet::PF_LIST;
    case PT_RESPONSE_GET_USERS:
    case PT_RESPONSE_GET_MEASUREMENTS:
    case PT_RESPONSE_GET_MEASUREMENTS_WITH_ID:
        return packet::PF_LISTS;
    case PT_RESPONSE_INVALID:
        return packet::PF_INVALID;
    default:
        return -1;
    }
}

// Which list positions a request of form 2 sends, and which of them in Base64.
// A fixed layout sends exactly count fields (empty ones where the list is
// shorter); count -1 sends every entry of the list, all in Base64.
struct field_layout
{
    int count;
    quint32 base64_positions;
};

constexpr quint32 bit(int k) { return quint32(1) << k; }

field_layout layout_of(int type)
{
    switch (type) {
    case PT_EDIT_USER:
    case PT_REMOVE_USER:
        return {17, bit(16) - 1};
    case PT_ADD_MEASUREMENT:
        return {11, bit(2) | bit(9) | bit(10)};
    case PT_EDIT_MEASUREMENT:
    case PT_DELETE_MEASUREMENT:
        return {12, bit(2) | bit(9) | bit(10)};
    case PT_SET_SHARE:
        return {2, bit(0)};
    default:
        return {-1, ~quint32(0)};
    }
}

void append_field(QByteArray& out, const QString& text, bool base64)
{
    const QByteArray utf8 = text.toUtf8();
    out += base64 ? utf8.toBase64() : utf8;
    out += '|';
}

// One text of an answer: UTF-8 up to its first NUL byte.
QString text_of(const char* data, int size)
{
    const void* nul = std::memchr(data, '\0', size_t(size));
    if (nul)
        size = int(static_cast<const char*>(nul) - data);
    return QString::fromUtf8(data, size);
}

QString base64_text_of(const char* data, int size)
{
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromRawData(data, size));
    return text_of(bytes.constData(), bytes.size());
}

// A line of an answer, [begin, end) without its line feed, cut at its first NUL
// byte: the rest of a line behind a NUL is not read.
struct line_view
{
    const char* begin;
    const char* end;

    int size() const { return int(end - begin); }
    bool equals(const char* word) const
    {
        const size_t n = std::strlen(word);
        return size_t(size()) == n && std::memcmp(begin, word, n) == 0;
    }
};

line_view make_line(const char* begin, const char* end)
{
    const void* nul = std::memchr(begin, '\0', size_t(end - begin));
    return {begin, nul ? static_cast<const char*>(nul) : end};
}

line_view first_line(const QByteArray& answer)
{
    const char* b = answer.constData();
    const char* e = b + answer.size();
    const void* lf = std::memchr(b, '\n', size_t(e - b));
    return make_line(b, lf ? static_cast<const char*>(lf) : e);
}

// Calls f(k, begin, end) for every field of the line, split at "|"; a line that
// ends with "|" has a last, empty field. Returns the number of fields.
template <typename F>
int for_each_field(const line_view& line, F f)
{
    int k = 0;
    const char* p = line.begin;
    for (;;) {
        const void* sep = std::memchr(p, '|', size_t(line.end - p));
        const char* fe = sep ? static_cast<const char*>(sep) : line.end;
        f(k++, p, fe);
        if (!sep)
            return k;
        p = fe + 1;
    }
}

// The bytes of one field of a row answer and the text made of them.
struct field_bytes
{
    const char* begin = nullptr;
    int size = -1;
    QString text;

    bool equals(const char* b, int n) const { return n == size && std::memcmp(b, begin, size_t(n)) == 0; }
};

// Field rules of the row answers: which fields are Base64, from which index on
// a field is more than the rows carry (logged, but kept).
struct row_rules
{
    bool user_rows;
    int log_from;

    bool base64(int k) const { return user_rows ? k >= 1 : (k == 3 || k >= 10); }
};

row_rules rules_of(int type)
{
    switch (type) {
    case PT_RESPONSE_GET_USERS:
        return {true, 17};
    case PT_RESPONSE_GET_MEASUREMENTS:
        return {false, 11};
    default:
        return {false, 12};
    }
}

} // namespace

packet::packet(packet_type t)
    : type(t)
{
}

packet::packet(packet_type t, const QString& s)
    : type(t)
    , str(s)
{
}

packet::packet(packet_type t, const QStringList& l)
    : type(t)
    , list(l)
{
}

packet::packet(packet_type t, const QList<QStringList>& ls)
    : type(t)
    , lists(ls)
{
}

packet::packet(const packet& request, const QByteArray& answer)
    : type(determine_packet_type(request, answer))
{
    switch (get_payload()) {
    case PF_NONE:
        break;
    case PF_STRING:
        for_each_field(first_line(answer), [this](int k, const char* b, const char* e) {
            if (k == 1)
                str = text_of(b, int(e - b));
        });
        break;
    case PF_LIST: {
        QString fields[2];
        const int n = for_each_field(first_line(answer), [&fields](int k, const char* b, const char* e) {
            if (k == 1 || k == 2)
                fields[k - 1] = text_of(b, int(e - b));
        });
        if (n != 3)
            qCritical().noquote() << invalid_packet_text();
        list << fields[0] << fields[1];
        break;
    }
    case PF_LISTS: {
        const row_rules rules = rules_of(type);
        const char* p = answer.constData();
        const char* end = p + answer.size();
        // A field that repeats the same column of the row before shares that
        // row's text: serials, operators, ranges and empty comments repeat
        // down a long answer, and each text of its own costs an allocation.
        QVector<field_bytes> previous;
        for (bool more = true; more;) {
            const void* lf = std::memchr(p, '\n', size_t(end - p));
            const char* le = lf ? static_cast<const char*>(lf) : end;
            const line_view line = make_line(p, le);
            more = lf != nullptr;
            p = more ? le + 1 : end;
            if (line.size() == 0 || line.equals("OK"))
                continue;
            QStringList row;
            row.reserve(previous.size());
            for_each_field(line, [&row, &rules, &previous](int k, const char* b, const char* e) {
                if (k >= rules.log_from)
                    qCritical().noquote() << invalid_packet_text();
                const int size = int(e - b);
                if (k < previous.size() && previous[k].equals(b, size)) {
                    row << previous[k].text;
                    return;
                }
                const QString text = rules.base64(k) ? base64_text_of(b, size) : text_of(b, size);
                if (k >= previous.size())
                    previous.resize(k + 1);
                previous[k] = {b, size, text};
                row << text;
            });
            lists << row;
        }
        break;
    }
    default:
        //% "This should never happen"
        qCritical().noquote() << qtTrId("desktop_model_fatal_invariant_invalid");
        break;
    }
}

packet_type packet::determine_packet_type(const packet& request, const QByteArray& answer)
{
    if (!answer.contains('\n')) {
        qWarning() << "invalid package recieved";
        return PT_RESPONSE_INVALID;
    }
    line_view status{nullptr, nullptr};
    const line_view line = first_line(answer);
    status.begin = line.begin;
    const void* sep = std::memchr(line.begin, '|', size_t(line.size()));
    status.end = sep ? static_cast<const char*>(sep) : line.end;

    const int t = request.type;
    const bool ok = status.equals("OK");
    if (ok && (t == PT_LOGIN || t == PT_SUPERVISOR_SU))
        return PT_RESPONSE_LOGIN_OK;
    if (ok && t == PT_GET_TIMESTAMP)
        return PT_RESPONSE_TIME;
    if (ok && t == PT_ADD_USER)
        return PT_RESPONSE_ADD_USER;
    if (ok && t == PT_ADD_MEASUREMENT)
        return PT_RESPONSE_ADD_MEASUREMENT;
    if (ok && t == PT_GET_SHARES)
        return PT_RESPONSE_GET_SHARES;
    if (t == PT_REGISTER) {
        if (ok)
            return PT_RESPONSE_LOGIN_OK;
        if (status.equals("AREQ"))
            return PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED;
        if (status.equals("RD"))
            return PT_RESPONSE_REGISTRATION_DENIED;
        if (status.equals("UAE"))
            return PT_RESPONSE_USER_ALREADY_EXISTS;
    }
    if (t == PT_GET_USERS)
        return PT_RESPONSE_GET_USERS;
    if (t == PT_GET_MEASUREMENTS)
        return PT_RESPONSE_GET_MEASUREMENTS;
    if (t == PT_GET_MEASUREMENTS_WITH_ID)
        return PT_RESPONSE_GET_MEASUREMENTS_WITH_ID;
    if (ok)
        return PT_RESPONSE_OK;
    if (status.equals("OF"))
        return PT_RESPONSE_OPERATION_FAILED;
    if (status.equals("LF"))
        return PT_RESPONSE_LOGIN_FAILED;
    if (status.equals("UAE"))
        return PT_RESPONSE_USER_ALREADY_EXISTS;
    if (status.equals("AREQ"))
        return PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED;
    if (status.equals("RD"))
        return PT_RESPONSE_REGISTRATION_DENIED;
    return PT_RESPONSE_INVALID;
}

int packet::get_payload() const
{
    const int form = form_of(type);
    if (form < 0) {
        qWarning().noquote() << invalid_packet_text();
        return PF_INVALID;
    }
    return form;
}

QByteArray packet::build() const
{
    QByteArray out = QByteArray::number(int(type));
    out += '|';
    const int form = get_payload();
    switch (form) {
    case PF_NONE:
        break;
    case PF_STRING:
        append_field(out, str, true);
        break;
    case PF_LIST: {
        const field_layout layout = layout_of(type);
        const int count = layout.count < 0 ? list.size() : layout.count;
        for (int k = 0; k < count; ++k)
            append_field(out, k < list.size() ? list.at(k) : QString(),
                         k >= 32 || (layout.base64_positions & bit(k)));
        break;
    }
    case PF_LISTS:
        qCritical() << "building QList<QStringList> packet not supported";
        break;
    default:
        qCDebug(lc_legacy) << "packet payload form" << form;
        //% "This should never happen"
        qCritical().noquote() << qtTrId("desktop_model_error_invariant_invalid");
        break;
    }
    out += '\n';
    return out;
}

QByteArray packet::base64_encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

QByteArray packet::base64_decode(const QByteArray& bytes)
{
    return QByteArray::fromBase64(bytes);
}
