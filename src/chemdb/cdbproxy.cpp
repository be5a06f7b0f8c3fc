/*
 * Builds one thread's localised views from the loader's records and keeps the proxy's state in
 * step with the loader's. proxy_init() connects the proxy to the loader's state_changed() and then
 * either copies at once or waits. After that, cdbloader_state_changed() drives copy_and_follow(),
 * which calls copy_data() under the loader's shared guard and takes on the state of what was
 * copied. The views are built in dependency order: units and their conversions, then parameters,
 * scenarios and finally groups. The measurement steps are never copied: get_vx1states() builds
 * them fresh from the loader on each call, and only while both the proxy and the loader are
 * complete.
 */
#include "cdbproxy.h"

#include "ccontroller.h"
#include "cdbloader.h"
#include "cq_group.h"
#include "cq_parameter.h"
#include "cq_scenario.h"
#include "cq_unit.h"
#include "cq_vx1state.h"
#include "d_vx1state.h"

#include <algorithm>

namespace {

// Shared hold of the loader's copy guard for one scope.
class copy_guard
{
public:
    // Takes the shared hold at once and gives it back in the destructor, so an early return or an
    // exception inside the scope still releases the guard. Copying is deleted so that the hold is
    // released exactly once.
    explicit copy_guard(cdbloader* loader)
        : m_loader(loader)
    {
        m_loader->lock_copy();
    }
    ~copy_guard() { m_loader->unlock_copy(); }
    copy_guard(const copy_guard&) = delete;
    copy_guard& operator=(const copy_guard&) = delete;

private:
    cdbloader* m_loader;
};

// The exception being handled, as the proxy stores it.
cdb_exception current_failure(const char* untyped)
{
    // Must be called from inside a catch handler: the bare throw rethrows the exception being
    // handled, and the handlers below turn it into the proxy's exception type, using untyped as
    // the text for anything that is neither type.
    try {
        throw;
    } catch (const cdb_exception& e) {
        return e;
    } catch (const QString& text) {
        return cdb_exception("QString exception: " + text, cdb_ex_copy);
    } catch (...) {
        return cdb_exception(untyped, cdb_ex_copy);
    }
}

// Linear scan that returns the first view with the id, so with duplicate ids the earlier one in
// list order wins; null when nothing matches or the list is empty.
template <typename T>
std::shared_ptr<T> find_by_id(const QList<std::shared_ptr<T>>& list, int id)
{
    for (const auto& view : list) {
        if (view->id == id)
            return view;
    }
    return nullptr;
}

} // namespace

cdbproxy::cdbproxy()
    : m_loader(ccontroller::get_loader())
{
}

// Announces cps_new before the views are dropped, so receivers of state_changed() see an unbound
// proxy while the lists still exist.
cdbproxy::~cdbproxy()
{
    _set_state(cps_new, true);
    clear_data();
}

void cdbproxy::_set_state(cproxystate state, bool notify)
{
    m_state = state;
    if (notify)
        emit state_changed();
}

void cdbproxy::_set_err_state(const cdb_exception& e, bool notify)
{
    m_error = e;
    _set_state(cps_error, notify);
}

// Returns a default exception once the loader object is gone, because m_loader is a guarded
// pointer that becomes null then.
cdb_exception cdbproxy::get_loader_error() const
{
    return m_loader ? m_loader->get_error() : cdb_exception();
}

// Example: a new proxy given language 2 connects once and goes quietly to cps_clearing, so the
// language check below finds it clearing and skips a second clear. A later call with language 3 on
// a loaded proxy announces clearing, drops the views and copies again in the new language.
void cdbproxy::proxy_init(int language)
{
    if (!m_loader) {
        _set_err_state(cdb_exception("cdbproxy: cdbloader not ready", cdb_ex_service), true);
        return;
    }
    if (language == 0) {
        _set_err_state(cdb_exception("cdbproxy: language id 0 is invalid", cdb_ex_service), true);
        return;
    }
    if (!m_connected) {
        connect(m_loader, &cdbloader::state_changed, this, &cdbproxy::cdbloader_state_changed);
        m_connected = true;
        _set_state(cps_clearing, false);
    }
    if (language != m_language) {
        if (m_state != cps_clearing) {
            _set_state(cps_clearing, true);
            clear_data();
        }
        m_language = language;
    }
    // Same language and already loaded: the proxy only announces again, so a caller waiting on
    // state_changed() can go on without a new copy.
    if (loaded()) {
        emit state_changed();
        return;
    }
    // Base or complete copies at once without announcing cps_base first; otherwise the proxy waits
    // for the loader's next announcement.
    switch (m_loader->get_state()) {
    case cdbl_base:
    case cdbl_complete:
        copy_and_follow(false);
        break;
    case cdbl_error:
        _set_state(cps_loader_error, true);
        break;
    case cdbl_empty:
    case cdbl_loading:
        _set_state(cps_waiting, true);
        break;
    }
}

// Queues the call by method name so that load_database() runs in the loader's thread, not the
// caller's. Throws when the loader is gone or the queued call could not be posted.
void cdbproxy::source_sqlite(const QString& path)
{
    if (!m_loader
        || !QMetaObject::invokeMethod(m_loader, "load_database", Qt::QueuedConnection, Q_ARG(QString, path)))
        throw cdb_exception("cdbproxy: failed to invoke() load_database()", cdb_ex_service);
}

void cdbproxy::copy_and_follow(bool through_base)
{
    // the state comes from what was copied, never from an earlier look at the
    // loader: a proxy is never complete over a copy of the base tables alone
    switch (copy_data()) {
    case cdbl_base:
        _set_state(cps_base, true);
        break;
    case cdbl_complete:
        // When the loader went straight to complete while the proxy waited, the proxy still
        // announces cps_base before cps_complete, so every listener sees both steps in order.
        if (through_base)
            _set_state(cps_base, true);
        _set_state(cps_complete, true);
        break;
    case cdbl_empty:
    case cdbl_loading:
        _set_state(cps_waiting, true);
        break;
    // An error result leaves the state unchanged here; a failed copy has already set cps_error.
    default:
        break;
    }
}

void cdbproxy::cdbloader_state_changed()
{
    if (!m_loader)
        return;
    // The state is read once and used for both checks below, so they agree even if the loader
    // moves on in the meantime.
    const cdblstate loader_state = m_loader->get_state();
    if (loaded() && loader_state != cdbl_empty && m_generation != m_loader->get_generation()) {
        // the loader began another load after the copy (this notification was
        // queued before it): the copy is stale, whatever the loader's state now
        _set_state(cps_clearing, true);
        clear_data();
        _set_state(cps_waiting, true);
    }
    switch (loader_state) {
    case cdbl_empty:
        if (loaded()) {
            _set_state(cps_clearing, true);
            clear_data();
        }
        _set_state(cps_waiting, true);
        break;
    // A load in progress leaves the proxy as it is; only the stale-copy check above drops views
    // from an earlier load.
    case cdbl_loading:
        break;
    // Base and complete copy only from cps_waiting, so a repeated notification does not copy
    // twice.
    case cdbl_base:
        if (m_state == cps_waiting)
            copy_and_follow(true);
        break;
    case cdbl_complete:
        if (m_state == cps_waiting)
            copy_and_follow(true);
        else if (m_state == cps_base)
            _set_state(cps_complete, true);
        break;
    case cdbl_error:
        _set_state(cps_loader_error, true);
        break;
    }
}

cdblstate cdbproxy::copy_data()
{
    // views left by an earlier failed copy are discarded, not appended to
    clear_data();
    bool failed = false;
    cdb_exception failure;
    cdblstate loader_state;
    {
        // Everything from the state check to the last view happens under one shared hold, so the
        // state, the generation and the lists all come from the same load.
        copy_guard guard(m_loader);
        loader_state = m_loader->get_state();
        if (loader_state != cdbl_base && loader_state != cdbl_complete)
            return loader_state == cdbl_error ? cdbl_error : cdbl_empty;
        m_generation = m_loader->get_generation();
        try {
            // Order matters: conversions need every unit, parameters need the units, scenarios
            // need the parameters, and groups need the full scenario list. Scenarios get the group
            // list while it is still empty and look their group up only later.
            for (const auto& record : m_loader->get_units())
                m_units.append(std::make_shared<cq_unit>(record));
            for (const cq_unit_ptr& unit : qAsConst(m_units))
                unit->init_conversions(m_units, m_loader->get_conversions());
            const cq_texts& texts = m_loader->get_texts();
            for (const auto& record : m_loader->get_parameters())
                m_parameters.append(std::make_shared<cq_parameter>(record, m_units, m_language, texts));
            for (const auto& record : m_loader->get_scenarios())
                m_scenarios.append(std::make_shared<cq_scenario>(record, m_language, texts, m_groups, m_parameters));
            for (const auto& record : m_loader->get_groups())
                m_groups->append(std::make_shared<cq_group>(record, m_language, texts, m_scenarios));
        } catch (...) {
            failed = true;
            failure = current_failure("Untyped exception in copy_data()");
        }
    }
    // The error is set only after the guard scope has closed, so slots run by state_changed()
    // never run while the loader's guard is held. Views built before the failure stay until the
    // next copy clears them.
    if (failed) {
        _set_err_state(failure, true);
        return cdbl_error;
    }
    return loader_state;
}

// The group list is replaced rather than emptied. Scenarios hold it only weakly, so a scenario a
// caller still keeps finds no group once the old list has no other owner.
void cdbproxy::clear_data()
{
    m_groups = std::make_shared<QList<cq_group_ptr>>();
    m_units.clear();
    m_parameters.clear();
    m_scenarios.clear();
}

// Sorts a copy by upper-cased name and leaves the proxy's list in copy order. The stable sort
// keeps names that are equal when upper-cased, such as "pH" and "PH", in their original order.
QList<cq_group_ptr> cdbproxy::get_groups_sort_i18n() const
{
    QList<cq_group_ptr> sorted = *m_groups;
    std::stable_sort(sorted.begin(), sorted.end(), [](const cq_group_ptr& a, const cq_group_ptr& b) {
        return a->get_name().toUpper() < b->get_name().toUpper();
    });
    return sorted;
}

cq_group_ptr cdbproxy::get_group(int id) const { return find_by_id(*m_groups, id); }
cq_unit_ptr cdbproxy::get_unit(int id) const { return find_by_id(m_units, id); }
cq_parameter_ptr cdbproxy::get_parameter(int id) const { return find_by_id(m_parameters, id); }
cq_scenario_ptr cdbproxy::get_scenario(int id) const { return find_by_id(m_scenarios, id); }

QList<cq_vx1state_ptr> cdbproxy::get_vx1states(int scenario_id, int sensor_rev)
{
    QList<cq_vx1state_ptr> steps;
    // a proxy keeps its state when the service is shut down under it
    if (m_state != cps_complete || !m_loader)
        return steps;
    bool failed = false;
    cdb_exception failure;
    {
        copy_guard guard(m_loader);
        // The loader is checked again under the guard, because it may have begun another load
        // since the proxy became complete; in that case no steps are returned.
        if (m_loader->get_state() != cdbl_complete)
            return steps;
        try {
            const cq_texts& texts = m_loader->get_texts();
            // Each call builds new step views from the matching records. Nothing is cached, so
            // every call reflects the proxy's current language and parameters.
            for (const auto& record : m_loader->get_vx1states()) {
                if (record->get_int(QStringLiteral("scenario_id")) == scenario_id
                    && record->get_int(QStringLiteral("sensor_rev")) == sensor_rev)
                    steps.append(std::make_shared<cq_vx1state>(record, m_language, texts, m_parameters));
            }
            // The stable sort keeps records with equal positions in the loader's order.
            std::stable_sort(steps.begin(), steps.end(),
                             [](const cq_vx1state_ptr& a, const cq_vx1state_ptr& b) {
                                 return a->position < b->position;
                             });
        } catch (...) {
            failed = true;
            failure = current_failure("Untyped exception in get_vx1states()");
        }
    }
    // A failure returns no partial list and puts the proxy into cps_error, set after the guard has
    // been released.
    if (failed) {
        steps.clear();
        _set_err_state(failure, true);
    }
    return steps;
}

QList<cq_vx1state_ptr> cdbproxy::get_vx1states(const cq_scenario_ptr& scenario, int sensor_rev)
{
    // A null scenario gives an empty list.
    return scenario ? get_vx1states(scenario->id, sensor_rev) : QList<cq_vx1state_ptr>();
}

QString cdbproxy::get_db_version_str()
{
    // A constant string that does not depend on the loaded database.
    return QStringLiteral("1.10.0.256");
}
