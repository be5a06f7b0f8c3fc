#pragma once

#include "packet.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Signal-driven face of the legacy cloud line protocol: one builder per request,
// which renders it and hands the bytes out through request_send, and the slot
// recv_response, which gathers received bytes until an answer is complete, reads
// it against the last request sent and raises the signal of its type.
class protocol : public QObject
{
    Q_OBJECT

public:
    explicit protocol(QObject* parent = nullptr);

    void request_register(const QStringList& fields);
    void request_login(const QStringList& fields);
    void request_exit();
    void request_get_users();
    void request_add_user(const QStringList& fields);
    void request_edit_user(const QStringList& fields);
    void request_remove_user(const QStringList& fields);
    void request_get_measurements();
    void request_add_measurement(const QStringList& fields);
    void request_edit_measurement(const QStringList& fields);
    void request_delete_measurement(const QStringList& fields);
    void request_get_timestamp();
    void request_add_measurement_noack(const QStringList& fields);
    void request_malformed();
    void request_pdf_measurements(const QStringList& fields);
    void request_pdf_accounts(const QStringList& fields);
    void request_supervisor_su(const QString& user);
    void request_get_shares();
    void request_set_share(const QStringList& fields);

    // keeps p as the request that the next answers are read against, and
    // raises the signal request_send with its bytes
    void request_send(const packet& p);

    // a number as the protocol carries it: "inf", "-inf", or a decimal number in
    // the C locale; anything else is 0
    static double from_protocol_double(const QString& text);

    const packet& last_request() const { return m_last_request; }

signals:
    void recv_response_ok();
    void recv_response_login_failed();
    void recv_response_login_ok(QString str);
    void recv_response_time(QString str);
    void recv_response_operation_failed();
    void recv_response_user_already_exists();
    void recv_response_register_confirmation_required();
    void recv_response_register_registration_denied();
    void recv_response_get_users(QList<QStringList> rows);
    void recv_response_add_user(QStringList fields);
    void recv_response_get_measurements(QList<QStringList> rows);
    void recv_response_add_measurement(QStringList fields);
    void recv_response_get_shares(QStringList fields);
    void request_send(QByteArray bytes);

public slots:
    void recv_response(const QByteArray& bytes);

private:
    bool buffer_complete() const;

    packet m_last_request{PT_RESPONSE_INVALID};
    QByteArray m_buffer;
};
