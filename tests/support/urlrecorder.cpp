/*
 * Registers itself as the QDesktopServices handler for four URL schemes, records and signals each
 * URL handed to handle_url(), and unregisters the handlers on destruction.
 */
#include "urlrecorder.h"

#include <QDesktopServices>

namespace {
const char* const schemes[] = {"file", "http", "https", "mailto"};
}

urlrecorder::urlrecorder(QObject* parent)
    : QObject(parent)
{
    for (const char* s : schemes)
        QDesktopServices::setUrlHandler(QLatin1String(s), this, "handle_url");
}

urlrecorder::~urlrecorder()
{
    for (const char* s : schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(s));
}

void urlrecorder::handle_url(const QUrl& url)
{
    m_urls.append(url);
    emit opened(url);
}
