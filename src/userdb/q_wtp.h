#pragma once

#include "q_umodel.h"

class d_wtp;

// Screen-side object of one water-treatment product revision.
class q_wtp : public q_umodel
{
    Q_OBJECT
public:
    q_wtp();
    explicit q_wtp(d_wtp* record);

    // write the object into an empty record: a new entity (revision 1) or its next revision
    void d_create_new(d_wtp* record);
    void d_create_revision(d_wtp* record);
    void show_values(const mdl_base* record) override;

    Q_UMODEL_COLUMN(int, wtp_id)
    Q_UMODEL_COLUMN(int, revision_id)
    // 64-bit like the other objects, so times after 2038 survive
    Q_UMODEL_COLUMN(qint64, revision_time)
    Q_UMODEL_COLUMN(QString, revision_comment)
    Q_UMODEL_COLUMN(int, delete_state)
    Q_UMODEL_COLUMN(int, sync_state)
    Q_UMODEL_COLUMN(int, unit_id)
    Q_UMODEL_COLUMN(int, group_id)
    Q_UMODEL_COLUMN(QString, product_name)
    Q_UMODEL_COLUMN(int, product_type)
    Q_UMODEL_COLUMN(int, product_effect)
    Q_UMODEL_COLUMN(double, product_change)
    Q_UMODEL_COLUMN(double, product_amount)
    Q_UMODEL_COLUMN(double, product_change_amount)
    Q_UMODEL_COLUMN(int, product_change_unit)

private:
    friend class q_umodel;
    template <class V> void columns(const V& v);
};
