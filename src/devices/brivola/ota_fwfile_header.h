#pragma once

#include <QObject>
#include <QString>

// The header line of a cyacd firmware file, kept as read.
class ota_fwfile_header : public QObject
{
    Q_OBJECT

public:
    ota_fwfile_header(QObject* parent, const QString& line);

    QString text() const { return m_text; }

private:
    QString m_text;
};
