/*
 * Keeps a firmware file's header line unchanged, owned by its parent.
 */
#include "ota_fwfile_header.h"

ota_fwfile_header::ota_fwfile_header(QObject* parent, const QString& line)
    : QObject(parent)
    , m_text(line)
{
}
