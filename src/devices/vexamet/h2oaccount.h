#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <vector>

// One account stored on the photometer.
class h2oaccount
{
public:
    h2oaccount() = default;
    // a record line; throws requestexception unless its result code is success
    explicit h2oaccount(const QString& line);

    // the six texts under the user database's account column names
    QVariantMap getSearchMap() const;

    int id = -1;
    QString forename;
    QString surname;
    QString city;
    QString zipcode;
    QString street;
    QString customerid;
};

Q_DECLARE_METATYPE(h2oaccount)
Q_DECLARE_METATYPE(std::vector<h2oaccount>)
