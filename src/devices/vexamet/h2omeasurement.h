#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <vector>

// One measurement stored on the photometer.
class h2omeasurement
{
public:
    h2omeasurement() = default;
    // a record line; throws requestexception unless its result code is success
    explicit h2omeasurement(const QString& line);

    // scenario, parameter and time stamp under the user database's column names
    QVariantMap getSearchMap() const;

    // seconds since 1970 on the device clock
    qint64 timestamp = 0;
    int account_id = -1;
    int scenario_id = 0;
    int parameter_id = 0;
    double value = 0.0;
    double ideal_low = 0.0;
    double ideal_high = 0.0;
    QString comment;
};

Q_DECLARE_METATYPE(h2omeasurement)
Q_DECLARE_METATYPE(std::vector<h2omeasurement>)
