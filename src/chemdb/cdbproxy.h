#pragma once

#include "cdb_exception.h"
#include "cdbloader.h"
#include "cq_model.h"

#include <QObject>
#include <QPointer>

class cdbloader;

enum cproxystate {
    cps_new = 0,          // not bound to the loader
    cps_clearing = 1,     // bound; views being discarded or not yet built
    cps_waiting = 2,      // bound; the loader has not announced data yet
    cps_base = 4,         // groups, units, parameters and scenarios available
    cps_complete = 5,     // base views built and the loader complete: steps available
    cps_loader_error = 6, // the loader failed; the views built so far remain
    cps_error = 7,        // get_proxy_error() holds the reason
};

// One thread's entry to the chemistry data (reached through CDB()). Follows
// the loader's states and builds localised views from its records under the
// loader's copy guard. Views are shared: a caller may keep one for as long as
// it likes on this thread, and nothing is deleted twice. A proxy that is not
// ready answers with empty lists and null lookups; state_changed() tells when
// it is ready.
class cdbproxy : public QObject
{
    Q_OBJECT

public:
    cdbproxy();
    ~cdbproxy() override;

    void proxy_init(int language);
    // queues the load of the database at path on the loader thread
    void source_sqlite(const QString& path);

    cproxystate state() const { return m_state; }
    bool loaded() const { return m_state == cps_base || m_state == cps_complete; }
    int get_language() const { return m_language; }
    cdb_exception get_loader_error() const;
    cdb_exception get_proxy_error() const { return m_error; }

    const QList<cq_group_ptr>& get_groups() const { return *m_groups; }
    const QList<cq_unit_ptr>& get_units() const { return m_units; }
    const QList<cq_parameter_ptr>& get_parameters() const { return m_parameters; }
    const QList<cq_scenario_ptr>& get_scenarios() const { return m_scenarios; }
    QList<cq_group_ptr> get_groups_sort_i18n() const;

    cq_group_ptr get_group(int id) const;
    cq_unit_ptr get_unit(int id) const;
    cq_parameter_ptr get_parameter(int id) const;
    cq_scenario_ptr get_scenario(int id) const;

    // new views of one measurement program, sorted by position; empty unless complete
    QList<cq_vx1state_ptr> get_vx1states(int scenario_id, int sensor_rev);
    QList<cq_vx1state_ptr> get_vx1states(const cq_scenario_ptr& scenario, int sensor_rev);

    static QString get_db_version_str();

signals:
    void state_changed();

private slots:
    void cdbloader_state_changed();

private:
    // copies the loader's lists; the loader state they were copied in (base or
    // complete), empty when there was nothing to copy, error on a failure
    cdblstate copy_data();
    // copies and takes the state of what was copied
    void copy_and_follow(bool through_base);
    void clear_data();
    void _set_state(cproxystate state, bool notify);
    void _set_err_state(const cdb_exception& e, bool notify);

    QPointer<cdbloader> m_loader;
    cproxystate m_state = cps_new;
    int m_language = 0;
    cdb_exception m_error;
    bool m_connected = false;
    // the loader's generation that the views were copied from
    quint64 m_generation = 0;
    // shared, so that the scenarios can look their group up as long as the
    // list lives; replaced, not emptied, by a clear
    std::shared_ptr<QList<cq_group_ptr>> m_groups = std::make_shared<QList<cq_group_ptr>>();
    QList<cq_unit_ptr> m_units;
    QList<cq_parameter_ptr> m_parameters;
    QList<cq_scenario_ptr> m_scenarios;
};
