#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's URL handler while it lives: every URL the
// application opens with QDesktopServices::openUrl for the schemes file, http,
// https and mailto is recorded instead of opened. The handlers are removed when
// the recorder ends.
class urlrecorder : public QObject
{
    Q_OBJECT
public:
    explicit urlrecorder(QObject* parent = nullptr);
    ~urlrecorder() override;

    QList<QUrl> urls() const { return m_urls; }
    int count() const { return m_urls.size(); }
    QUrl last() const { return m_urls.isEmpty() ? QUrl() : m_urls.last(); }
    void clear() { m_urls.clear(); }

signals:
    void opened(const QUrl& url);

public slots:
    void handle_url(const QUrl& url);

private:
    QList<QUrl> m_urls;
};
