#pragma once

#include "cdb_exception.h"
#include "cq_model.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

#include <atomic>
#include <memory>

class QSqlQuery;
class d_ci18n;
class d_conversion;
class d_group;
class d_language;
class d_parameter;
class d_scenario;
class d_text_template;
class d_unit;
class d_vx1state;

enum cdblstate {
    cdbl_empty = 0,    // nothing loaded
    cdbl_loading = 1,  // load in progress
    cdbl_base = 2,     // every list but the steps is complete
    cdbl_complete = 3, // the steps are complete too
    cdbl_error = 4,    // get_error() holds the reason
};

// Reads the chemistry database into record lists on its own thread and
// announces its progress with state_changed(). Other threads read the lists
// only between lock_copy() and unlock_copy(), and only what the current state
// declares complete. Records are shared: a view keeps the record it was built
// from alive, so a later load never frees a record that a view still uses.
class cdbloader : public QObject
{
    Q_OBJECT

public:
    template <typename T> using records = QList<std::shared_ptr<T>>;

    cdbloader();
    ~cdbloader() override;

    cdblstate get_state() const { return cdblstate(m_state.load(std::memory_order_acquire)); }
    cdb_exception get_error() const;
    // counts the loads begun; lists copied under one generation belong together
    quint64 get_generation() const { return m_generation.load(std::memory_order_acquire); }

    // shared hold of the copy guard, for readers of the lists
    void lock_copy() { m_guard.lockForRead(); }
    void unlock_copy() { m_guard.unlock(); }

    // Empties every list while holding the guard exclusively; false when the
    // guard stayed held by a reader for more than 500 ms (state 4).
    bool clear_data();

    // complete from state 2 on
    const records<d_ci18n>& get_ci18n() const { return m_ci18n; }
    // the same texts by (type, model id, language), built once per load
    const cq_texts& get_texts() const { return m_texts; }
    const records<d_conversion>& get_conversions() const { return m_conversions; }
    const records<d_unit>& get_units() const { return m_units; }
    const records<d_parameter>& get_parameters() const { return m_parameters; }
    const records<d_scenario>& get_scenarios() const { return m_scenarios; }
    const records<d_group>& get_groups() const { return m_groups; }
    const records<d_language>& get_languages() const { return m_languages; }
    const records<d_text_template>& get_texttemplates() const { return m_texttemplates; }
    // complete from state 3 on
    const records<d_vx1state>& get_vx1states() const { return m_vx1states; }

public slots:
    void load_database(const QString& filepath);

signals:
    void state_changed();

private:
    void read_all(const QString& filepath);
    void _prepare(QSqlQuery& query, const QString& sql);
    void _exec(QSqlQuery& query, const QString& sql);
    template <typename T>
    void read_table(records<T>& list, const QString& order_by, bool partial);
    void read_languages();
    void read_ci18n();
    void read_conversions();
    void read_units();
    void read_scenarios();
    void read_texttemplates();
    void read_groups();
    void read_parameters();
    void read_vx1states();
    QHash<int, QVariantList> read_children(const QString& head, const QString& tail,
                                           const QString& name);
    void _set_state(cdblstate state, bool notify);
    void _set_err_state(const cdb_exception& e, bool notify);

    mutable QMutex m_error_mutex;
    cdb_exception m_error;
    std::atomic<int> m_state{cdbl_empty};
    std::atomic<quint64> m_generation{0};
    QReadWriteLock m_guard;
    records<d_language> m_languages;
    records<d_group> m_groups;
    records<d_conversion> m_conversions;
    records<d_unit> m_units;
    records<d_parameter> m_parameters;
    records<d_text_template> m_texttemplates;
    records<d_scenario> m_scenarios;
    records<d_vx1state> m_vx1states;
    records<d_ci18n> m_ci18n;
    cq_texts m_texts;
};
