#include "logcapture.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QPair>
#include <QVector>

#include <atomic>

namespace {

struct capture_state
{
    // read by categories that register on other threads; the first member, as
    // GCC 12 with -fPIC warns of a false overflow in its load behind the mutex
    std::atomic<QLoggingCategory::CategoryFilter> previous_filter{nullptr};
    QMutex lock;
    QVector<QPair<QtMsgType, QString>> messages;
    QtMessageHandler previous = nullptr;
    int filter_users = 0; // captures alive; the first installs the filter, the last removes it
    bool pass_on = true;
};

capture_state& state()
{
    static capture_state s;
    return s;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    capture_state& s = state();
    QtMessageHandler previous;
    bool pass_on;
    {
        QMutexLocker l(&s.lock);
        s.messages.append(qMakePair(type, msg));
        previous = s.previous;
        pass_on = s.pass_on;
    }
    if (pass_on && previous)
        previous(type, context, msg);
}

// The application's debug lines are off by default; a capture reads them.
void debug_on(QLoggingCategory* category)
{
    if (const QLoggingCategory::CategoryFilter previous = state().previous_filter)
        previous(category);
    if (qstrncmp(category->categoryName(), "tellamo.", 8) == 0)
        category->setEnabled(QtDebugMsg, true);
}

QStringList collect(bool warnings_only)
{
    capture_state& s = state();
    QMutexLocker l(&s.lock);
    QStringList out;
    for (const auto& m : qAsConst(s.messages)) {
        if (!warnings_only || m.first == QtWarningMsg || m.first == QtCriticalMsg || m.first == QtFatalMsg)
            out << m.second;
    }
    return out;
}

} // namespace

logcapture::logcapture(bool pass_on)
{
    capture_state& s = state();
    // other threads' messages read the previous handler under the lock
    QMutexLocker l(&s.lock);
    s.messages.clear();
    s.pass_on = pass_on;
    s.previous = qInstallMessageHandler(&handler);
    if (s.filter_users++ == 0)
        s.previous_filter = QLoggingCategory::installFilter(&debug_on);
}

logcapture::~logcapture()
{
    capture_state& s = state();
    {
        QMutexLocker l(&s.lock);
        if (--s.filter_users == 0)
            QLoggingCategory::installFilter(s.previous_filter);
    }
    qInstallMessageHandler(s.previous);
}

QStringList logcapture::lines() const { return collect(false); }
QStringList logcapture::warnings() const { return collect(true); }
QString logcapture::all() const { return lines().join(QLatin1Char('\n')); }
int logcapture::count(const QString& text) const { return lines().filter(text).size(); }

void logcapture::clear()
{
    QMutexLocker l(&state().lock);
    state().messages.clear();
}
