#pragma once

#include "userdb/dovra2result.h"

#include <QList>
#include <QString>

class QSqlQuery;
class d_account;
class d_measurement;
class d_option;
class d_wtp;

// Reader of the older generation's "userdata.sqlite". The constructor opens
// the file read-only, reads every account, measurement, product and chosen
// option and converts them into user-database records, which the reader owns
// until it is destroyed. Any failure raises udb_exception after closing the
// connection and deleting what was read, so another reader can follow at once.
class dovra2import
{
public:
    explicit dovra2import(const QString& path);
    ~dovra2import();
    dovra2import(const dovra2import&) = delete;
    dovra2import& operator=(const dovra2import&) = delete;

    QList<d_account*> accounts;
    QList<d_measurement*> measurements;
    QList<d_wtp*> wtps;
    QList<d_option*> options;
    // the older file's "var_cloud_active" holds 1
    bool cloud_active = false;
    // the measurements left out, by reason
    dovra2result result;

private:
    void open();
    void importDB();
    void read_accounts(QSqlQuery& query, qint64 now);
    void read_measurements(QSqlQuery& query, const d_account& account);
    void read_wtps(QSqlQuery& query, qint64 now);
    void read_options(QSqlQuery& query);
    bool _prepare(QSqlQuery& query, const QString& sql);
    bool _exec(QSqlQuery& query, const QString& sql);
    void cleanup();

    QString m_path;
};
