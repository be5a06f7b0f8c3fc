/*
 * Stores a relative path together with its hexadecimal digest.
 */
#include "fileinfo.h"

fileinfo::fileinfo(const QString& name, const QString& hash)
    : name(name)
    , hash(hash)
{
}
