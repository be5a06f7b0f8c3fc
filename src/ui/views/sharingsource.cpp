/*
 * The default implementations pass each sharing call unchanged to the user-database proxy from
 * UDB(); a subclass overrides these virtual methods to answer differently.
 */
#include "sharingsource.h"

#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

QList<q_cloudshare*> sharingsource::get_shared_to_me()
{
    return UDB()->get_shared_to_me();
}

QList<q_cloudshare*> sharingsource::get_shared_by_me()
{
    return UDB()->get_shared_by_me();
}

void sharingsource::select_shared_account(const QString& username)
{
    UDB()->select_shared_account(username);
}

void sharingsource::share_data(const QString& username, int access_level)
{
    UDB()->share_data(username, access_level);
}
