#pragma once

#include <QList>
#include <QString>

class q_cloudshare;

// The sharing calls of the data sharing screen. By default they go to the GUI
// thread's user-database proxy; a replacement hands in its own lists.
class sharingsource
{
public:
    virtual ~sharingsource() = default;

    // the caller owns the listed objects
    virtual QList<q_cloudshare*> get_shared_to_me();
    virtual QList<q_cloudshare*> get_shared_by_me();
    // an empty user name returns to the own database
    virtual void select_shared_account(const QString& username);
    // level 0 removes the grant
    virtual void share_data(const QString& username, int access_level);
};
