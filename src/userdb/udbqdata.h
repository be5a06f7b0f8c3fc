#pragma once

#include <QList>
#include <QObject>

class udbcontainer;
class q_account;
class q_measurement;
class q_wtp;
class q_cloudshare;

// The screen-side objects of one proxy's copy: for every id the newest revision
// that is not deleted, each account with its measurement objects. Owns every
// object; the objects point at records of the container they were built from,
// so a list is rebuilt whenever the container replaces its records.
class udbqdata : public QObject
{
    Q_OBJECT
public:
    explicit udbqdata(udbcontainer* data);
    ~udbqdata() override;

    void convert_data(udbcontainer* data);
    // rebuilds the lists named by repomask from data
    void reload_partial(udbcontainer* data, int repomask);
    void clear_data();

    QList<q_account*> get_accounts() const { return m_accounts; }
    QList<q_measurement*> get_measurements() const { return m_measurements; }
    QList<q_wtp*> get_wtps() const { return m_wtps; }
    QList<q_cloudshare*> get_cloudshares() const { return m_cloudshares; }

private:
    void rebuild_accounts_measurements(udbcontainer* data);
    void rebuild_wtps(udbcontainer* data);
    void rebuild_cloudshares(udbcontainer* data);

    QList<q_account*> m_accounts;
    QList<q_measurement*> m_measurements;
    QList<q_wtp*> m_wtps;
    QList<q_cloudshare*> m_cloudshares;
};
