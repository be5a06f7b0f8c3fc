/*
 * Declares the screen-side cloud share object, which holds a user name, a share type and an access
 * level; after construction only the name can be set.
 */
#pragma once

#include "q_umodel.h"

class d_cloudshare;

// Screen-side object of one cloud share row.
class q_cloudshare : public q_umodel
{
    Q_OBJECT
public:
    q_cloudshare();
    explicit q_cloudshare(d_cloudshare* record);
    q_cloudshare(const QString& username, int sharetype, int access_level);

    QString get_username() const { return m_username; }
    void set_username(const QString& username) { m_username = username; }
    int get_sharetype() const { return m_sharetype; }
    int get_access_level() const { return m_access_level; }

private:
    // Starts empty, not null.
    QString m_username = q_umodel::initial<QString>();
    int m_sharetype = 0;
    int m_access_level = 0;
};
