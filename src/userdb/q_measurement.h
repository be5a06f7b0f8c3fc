/*
 * Declares the screen-side measurement object: one getter and one change-noting setter per column,
 * local-time views of its two time columns, and writers into new records.
 */
#pragma once

#include "q_umodel.h"

#include <QDateTime>

class d_measurement;

// Screen-side object of one measurement revision.
class q_measurement : public q_umodel
{
    Q_OBJECT
public:
    q_measurement();
    explicit q_measurement(d_measurement* record);

    QDateTime get_revision_time_dt() const;
    QDateTime get_timestamp_dt() const;

    // write the object into an empty record: a new entity (revision 1) or its next revision
    void d_create_new(d_measurement* record);
    void d_create_revision(d_measurement* record);
    void show_values(const mdl_base* record) override;

    // Every column here has a setter, sync_state included, so a change to any of them marks the
    // object changed.
    Q_UMODEL_COLUMN(int, measurement_id)
    Q_UMODEL_COLUMN(int, revision_id)
    Q_UMODEL_COLUMN(qint64, revision_time)
    Q_UMODEL_COLUMN(QString, revision_comment)
    Q_UMODEL_COLUMN(int, delete_state)
    Q_UMODEL_COLUMN(int, sync_state)
    Q_UMODEL_COLUMN(int, account_id)
    Q_UMODEL_COLUMN(qint64, timestamp)
    Q_UMODEL_COLUMN(int, device_type)
    Q_UMODEL_COLUMN(QString, device_serial)
    Q_UMODEL_COLUMN(int, scenario_id)
    Q_UMODEL_COLUMN(int, parameter_id)
    Q_UMODEL_COLUMN(double, value)
    Q_UMODEL_COLUMN(double, idealrange_low)
    Q_UMODEL_COLUMN(double, idealrange_high)
    Q_UMODEL_COLUMN(QString, operator_name)
    Q_UMODEL_COLUMN(QString, comment_text)

private:
    // Lets q_umodel's read_values and column visitors reach the private columns function and
    // members.
    friend class q_umodel;
    template <class V> void columns(const V& v);
};
