/*
 * Builds screen-side cloud share objects in three ways: empty, from a record, or from given values
 * with no record behind them.
 */
#include "q_cloudshare.h"

#include "d_cloudshare.h"

q_cloudshare::q_cloudshare()
    : q_umodel(nullptr)
{
}

q_cloudshare::q_cloudshare(d_cloudshare* record)
    : q_umodel(record)
{
    // No positions are given, so each column is looked up by name.
    const reader r{record};
    r(QStringLiteral("username"), m_username);
    r(QStringLiteral("sharetype"), m_sharetype);
    r(QStringLiteral("access_level"), m_access_level);
}

q_cloudshare::q_cloudshare(const QString& username, int sharetype, int access_level)
    : q_umodel(nullptr)
    , m_username(username)
    , m_sharetype(sharetype)
    , m_access_level(access_level)
{
}
