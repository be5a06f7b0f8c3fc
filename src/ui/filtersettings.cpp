/*
 * The constructor loads the filter fields from user-database options and saveFilter writes them
 * back, both through UDB(). Flags are stored as 0 or 1, times as seconds since the epoch in text,
 * and scenario ids as a comma-separated list.
 */
#include "filtersettings.h"

#include "common/logcategories.h"
#include "userdb/udbproxy.h"
#include "userdb/ucontroller.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>

namespace {

const QString k_active = QStringLiteral("var_opt_mfilter_active");
const QString k_range = QStringLiteral("var_opt_mfilter_rangecheck");
const QString k_recent = QStringLiteral("var_opt_mfilter_recent");
const QString k_span = QStringLiteral("var_opt_mfilter_span");
const QString k_scenarios = QStringLiteral("var_opt_mfilter_scenarios");
const QString k_recent_secs = QStringLiteral("var_opt_mfilter_recent_secs");
const QString k_begin = QStringLiteral("var_opt_mfilter_span_begin_secs");
const QString k_end = QStringLiteral("var_opt_mfilter_span_end_secs");
const QString k_ids = QStringLiteral("var_opt_mfilter_scenario_ids");

bool flag(const QString& key)
{
    // Only a stored 1 counts as on; any other value, including 2, is off.
    return UDB()->get_optioni(key, 0) == 1;
}

// the option as a 64-bit integer; 0 when its text is not one
qint64 number(const QString& key, qint64 fallback)
{
    bool ok = false;
    const qint64 v = UDB()->get_options(key, QString::number(fallback)).trimmed().toLongLong(&ok, 10);
    // The fallback is handed to get_options as text; a stored value that does not parse gives 0,
    // not the fallback.
    return ok ? v : 0;
}

} // namespace

filtersettings::filtersettings(bool empty)
{
    if (empty)
        return;
    active = flag(k_active);
    rangecheck = flag(k_range);
    recent = flag(k_recent);
    span = flag(k_span);
    scenarios = flag(k_scenarios);
    const QDateTime now = QDateTime::currentDateTime();
    // Defaults: 604800 seconds, seven days, for the recent window, and a span from one year ago to
    // now.
    recent_secs = number(k_recent_secs, 604800);
    span_begin_secs = number(k_begin, now.addYears(-1).toSecsSinceEpoch());
    span_end_secs = number(k_end, now.toSecsSinceEpoch());
    const QStringList parts =
        UDB()->get_options(k_ids, QString()).trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        bool ok = false;
        const int id = p.toInt(&ok, 10);
        if (ok)
            scenario_ids.append(id);
    }
}

void filtersettings::saveFilter()
{
    QStringList ids;
    for (int id : qAsConst(scenario_ids))
        ids << QString::number(id);
    const QString text = ids.join(QLatin1Char(','));
    // An empty id list turns the scenario filter off before it is stored.
    if (text.trimmed().isEmpty())
        scenarios = false;
    udbproxy* u = UDB();
    u->set_option(k_active, int(active));
    u->set_option(k_range, int(rangecheck));
    u->set_option(k_recent, int(recent));
    u->set_option(k_span, int(span));
    u->set_option(k_scenarios, int(scenarios));
    u->set_option(k_recent_secs, QString::number(recent_secs));
    // With the span off, the stored bounds keep their last values, so they come back when the span
    // is turned on again.
    if (span) {
        u->set_option(k_begin, QString::number(span_begin_secs));
        u->set_option(k_end, QString::number(span_end_secs));
    }
    u->set_option(k_ids, text);
    qCDebug(lc_ui) << "saving filter as:" << text;
}
