#pragma once

#include "q_umodel.h"

#include <QDateTime>
#include <QList>

class d_account;
class q_measurement;

// Screen-side object of one account revision, with the account's current
// measurement objects (not owned).
class q_account : public q_umodel
{
    Q_OBJECT
public:
    q_account();
    q_account(d_account* record, QList<q_measurement*> measurements);

    QDateTime get_revision_time_dt() const;
    QList<q_measurement*> get_measurements() const { return m_measurements; }

    // write the object into an empty record: a new entity (revision 1) or its next revision
    void d_create_new(d_account* record);
    void d_create_revision(d_account* record);
    void show_values(const mdl_base* record) override;
    // "FORENAME SURNAME", upper-cased: the key of the list sorted by name,
    // built again only once a name has changed
    QString fullname_key() const;

    Q_UMODEL_COLUMN(int, account_id)
    Q_UMODEL_COLUMN(int, revision_id)
    Q_UMODEL_COLUMN(qint64, revision_time)
    Q_UMODEL_COLUMN(QString, revision_comment)
    Q_UMODEL_COLUMN(int, delete_state)
    Q_UMODEL_GETTER(int, sync_state)
    Q_UMODEL_COLUMN(QString, surname)
    Q_UMODEL_COLUMN(QString, forename)
    Q_UMODEL_COLUMN(QString, street)
    Q_UMODEL_COLUMN(QString, zipcode)
    Q_UMODEL_COLUMN(QString, city)
    Q_UMODEL_COLUMN(QString, customerid)
    Q_UMODEL_COLUMN(QString, phone1)
    Q_UMODEL_COLUMN(QString, phone2)
    Q_UMODEL_COLUMN(QString, fax)
    Q_UMODEL_COLUMN(QString, email)
    Q_UMODEL_COLUMN(QString, country)
    Q_UMODEL_COLUMN(QString, canton)
    Q_UMODEL_COLUMN(QString, notes)
    Q_UMODEL_COLUMN(double, volume)
    Q_UMODEL_COLUMN(QString, pooltext)
    Q_UMODEL_COLUMN(QString, gps)

private:
    friend class q_umodel;
    friend class udbqdata; // takes the measurement list back before a refresh changes it
    template <class V> void columns(const V& v);

    QList<q_measurement*> m_measurements;
    // the names the key was built from (shared with the columns while they
    // hold them unchanged)
    mutable QString m_key_forename;
    mutable QString m_key_surname;
    mutable QString m_fullname_key;
};
