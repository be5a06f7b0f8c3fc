/*
 * Each request builder wraps its fields in a packet of one fixed type and passes it to
 * request_send, which keeps it as the last request and emits the built line. Received bytes go to
 * recv_response, which gathers them in a buffer until buffer_complete matches. It then parses the
 * whole buffer as the answer to that last request, clears the buffer and emits the signal of the
 * answer's type. The answer's type depends on the request, so the request must be sent through
 * request_send before its answer arrives.
 */
#include "protocol.h"

#include <QDebug>
#include <QLocale>

#include <limits>

protocol::protocol(QObject* parent)
    : QObject(parent)
{
}

void protocol::request_register(const QStringList& fields) { request_send(packet(PT_REGISTER, fields)); }
void protocol::request_login(const QStringList& fields) { request_send(packet(PT_LOGIN, fields)); }
void protocol::request_exit() { request_send(packet(PT_EXIT)); }
void protocol::request_get_users() { request_send(packet(PT_GET_USERS)); }
void protocol::request_add_user(const QStringList& fields) { request_send(packet(PT_ADD_USER, fields)); }
void protocol::request_edit_user(const QStringList& fields) { request_send(packet(PT_EDIT_USER, fields)); }
void protocol::request_remove_user(const QStringList& fields) { request_send(packet(PT_REMOVE_USER, fields)); }
void protocol::request_get_measurements() { request_send(packet(PT_GET_MEASUREMENTS)); }
void protocol::request_add_measurement(const QStringList& fields) { request_send(packet(PT_ADD_MEASUREMENT, fields)); }
void protocol::request_edit_measurement(const QStringList& fields) { request_send(packet(PT_EDIT_MEASUREMENT, fields)); }
void protocol::request_delete_measurement(const QStringList& fields)
{
    request_send(packet(PT_DELETE_MEASUREMENT, fields));
}
void protocol::request_get_timestamp() { request_send(packet(PT_GET_TIMESTAMP)); }
void protocol::request_add_measurement_noack(const QStringList& fields)
{
    request_send(packet(PT_ADD_MEASUREMENT_NOACK, fields));
}
void protocol::request_malformed() { request_send(packet(PT_MALFORMED)); }
void protocol::request_pdf_measurements(const QStringList& fields) { request_send(packet(PT_PDF_MEASUREMENTS, fields)); }
void protocol::request_pdf_accounts(const QStringList& fields) { request_send(packet(PT_PDF_ACCOUNTS, fields)); }
void protocol::request_supervisor_su(const QString& user) { request_send(packet(PT_SUPERVISOR_SU, user)); }
void protocol::request_get_shares() { request_send(packet(PT_GET_SHARES)); }
void protocol::request_set_share(const QStringList& fields) { request_send(packet(PT_SET_SHARE, fields)); }

void protocol::request_send(const packet& p)
{
    // Stored before the emit, so an answer handled while the signal's slots run is already read
    // against p.
    m_last_request = p;
    emit request_send(p.build());
}

double protocol::from_protocol_double(const QString& text)
{
    // The infinities are matched by exact text first; every other text goes to the C locale
    // parser.
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    QLocale c = QLocale::c();
    // With group separators rejected, "1,000" fails to parse and yields 0 rather than 1000.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    // Any text the C locale rejects yields 0.0, so a failed parse cannot be told apart from a real
    // zero.
    return ok ? value : 0.0;
}

// The completion test of the answers: it recognises an answer by its closing
// line or status word, not by a line feed, so "OK|" completes a buffer before its
// line feed has arrived and a lone "AREQ" line does not complete it.
bool protocol::buffer_complete() const
{
    // The endsWith tests make a row answer wait for its closing "OK" line, while the contains
    // tests match their status anywhere in the buffer.
    return m_buffer.endsWith("OK\n") || m_buffer.contains("OK|") || m_buffer.endsWith("OF\n")
           || m_buffer.contains("LF\n") || m_buffer.contains("UAE|");
}

void protocol::recv_response(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    if (!buffer_complete())
        return;
    // The request decides the type: to a PT_LOGIN request, "OK|abc\n" gives PT_RESPONSE_LOGIN_OK
    // with str "abc", taken from field 1; the same bytes after PT_ADD_USER give
    // PT_RESPONSE_ADD_USER instead.
    const packet answer(m_last_request, m_buffer);
    // One completed answer consumes the whole buffer, including any bytes received behind it.
    m_buffer.clear();
    switch (answer.type) {
    case PT_RESPONSE_OK:
        emit recv_response_ok();
        break;
    case PT_RESPONSE_LOGIN_FAILED:
        emit recv_response_login_failed();
        break;
    case PT_RESPONSE_LOGIN_OK:
        emit recv_response_login_ok(answer.str);
        break;
    case PT_RESPONSE_TIME:
        emit recv_response_time(answer.str);
        break;
    case PT_RESPONSE_OPERATION_FAILED:
        emit recv_response_operation_failed();
        break;
    case PT_RESPONSE_USER_ALREADY_EXISTS:
        emit recv_response_user_already_exists();
        break;
    case PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED:
        emit recv_response_register_confirmation_required();
        break;
    case PT_RESPONSE_REGISTRATION_DENIED:
        emit recv_response_register_registration_denied();
        break;
    case PT_RESPONSE_GET_USERS:
        emit recv_response_get_users(answer.lists);
        break;
    case PT_RESPONSE_ADD_USER:
        emit recv_response_add_user(answer.list);
        break;
    case PT_RESPONSE_GET_MEASUREMENTS:
        emit recv_response_get_measurements(answer.lists);
        break;
    case PT_RESPONSE_ADD_MEASUREMENT:
        emit recv_response_add_measurement(answer.list);
        break;
    case PT_RESPONSE_GET_SHARES:
        emit recv_response_get_shares(answer.list);
        break;
    // Answer types with no signal here, such as PT_RESPONSE_INVALID and
    // PT_RESPONSE_GET_MEASUREMENTS_WITH_ID, reach this branch and are only logged.
    default:
        //% "This should never happen"
        qCritical().noquote() << qtTrId("desktop_model_error_invariant_invalid");
        break;
    }
}
