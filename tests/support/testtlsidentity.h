#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A TLS key and certificate made by `openssl` for one test server: self-signed,
// or signed by another identity; valid for "localhost" and 127.0.0.1. The PEM
// files stay in a temporary folder while the object lives.
class testtlsidentity
{
public:
    // false with error() on failure
    bool generate(const testtlsidentity* issuer = nullptr);

    QString error() const { return m_error; }
    QSslCertificate certificate() const { return m_certificate; }
    QSslKey key() const { return m_key; }
    QString certificate_path() const;
    QString key_path() const;

private:
    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
};
