#pragma once

#include "userdb/d_account.h"
#include "userdb/d_cloudshare.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// The in-memory store of the user database: five owning record lists.
// Accounts, measurements and products keep every revision ever stored.
// Serves as the worker's master, a proxy's copy, a proxy's pending batch and
// the cloud client's scratch containers. Failures are udb_exception kind 4.
class udbcontainer : public QObject
{
    Q_OBJECT

public:
    QList<d_account*> mdl_accounts;         // repomask 2
    QList<d_measurement*> mdl_measurements; // repomask 4
    QList<d_wtp*> mdl_wtps;                 // repomask 8
    QList<d_cloudshare*> mdl_cloudshares;   // repomask 16
    QList<d_option*> mdl_options;           // repomask 1

    udbcontainer();
    // deep copy of all five lists of the source
    explicit udbcontainer(udbcontainer* source);
    ~udbcontainer() override;

    void clear_data();
    bool empty() const;
    int get_repomask() const;

    // replaces the lists named by the mask with deep copies of the source's
    void reload_partial(udbcontainer* source, int repomask);

    // Called on the master: numbers the batch in place (new ids, next
    // revisions, negative provisional references). Changes nothing in the master.
    // A refused batch (kind 4) is left exactly as it was handed in.
    void prepare_commit(udbcontainer* batch);

    // next id above every id in use
    int get_accounts_nfid();
    int get_measurements_nfid();
    int get_wtps_nfid();

    // next revision above every revision of the id; kind 4 when no record carries it
    int get_account_nfrevid(int id);
    int get_measurement_nfrevid(int id);
    int get_wtp_nfrevid(int id);

    bool account_id_exists(int id) const;
    bool measurement_id_exists(int id) const;
    bool wtp_id_exists(int id) const;

    // true when a record equals the given one on the comparison columns of its kind
    bool account_data_exists(d_account* record) const;
    bool measurement_data_exists(d_measurement* record) const;
    bool wtp_data_exists(d_wtp* record) const;

    // deep copies of accounts, measurements and products: sync_state != 0 to
    // synced, 0 to unsynced
    void split_database(udbcontainer* synced, udbcontainer* unsynced);
    // hands the records of the named lists to the target without copying
    void move_data_to(udbcontainer* target, int repomask);
    // deletes the accounts, measurements and products that the other holds too,
    // and all options and cloud shares
    void remove_duplicates(udbcontainer* other);
    void sort(bool ids_ascending, bool revisions_ascending);

    QVariant get_option(QString key);

public slots:
    void clear();
};
