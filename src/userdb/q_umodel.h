#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class mdl_base;
class mdl_layout;

// Accessor pair and member of one column of a screen-side object. Texts start
// empty (not null), numbers at 0.
#define Q_UMODEL_GETTER(type, name)                                          \
public:                                                                      \
    type get_##name() const { return m_##name; }                            \
                                                                             \
private:                                                                     \
    type m_##name = q_umodel::initial<type>();

#define Q_UMODEL_COLUMN(type, name)                                          \
public:                                                                      \
    void set_##name(const type& v) { m_##name = v; note_change(); }         \
    Q_UMODEL_GETTER(type, name)

// Base of the screen-side objects: a copy of every column of one user-record
// revision, taken at construction. The source record is not owned; it stays
// null for objects built empty. Changes reach the database only when the proxy
// has the object write itself into a new record.
class q_umodel : public QObject
{
    Q_OBJECT
public:
    explicit q_umodel(mdl_base* record);

    // the source record's column value; a null QVariant without a record
    QVariant get(const QString& key) const;
    // replaces *out by an unshared copy of the record's text column key
    void cpstr(const QString& key, QString* out) const;
    mdl_base* get_data() const { return m_record; }
    // true once a setter has run: the object no longer mirrors its record
    bool changed_since_built() const { return m_changed; }
    // The list in which the first change of this object is noted, so that the
    // owner finds its changed objects without visiting every object.
    void set_change_list(QVector<q_umodel*>* list) { m_changes = list; }
    // Shows the column values of record (a revision of this object's id),
    // keeping this object's revision, time and sync columns; the object still
    // counts as built from its own record. A null record is ignored.
    virtual void show_values(const mdl_base*) {}

    template <class T> static T initial() { return T(); }

protected:
    // Column visitors: each object lists its columns once (columns(visitor)) and
    // the same list reads a record into the members and writes them back.
    // Reads the columns in the order they are visited; positions, when given,
    // holds the place of each visited key in the record's layout (-1 for a key
    // the layout lacks, which is then looked up by name and refused there).
    struct reader
    {
        const mdl_base* rec;
        const int* positions = nullptr;
        mutable int next = 0;
        void operator()(const QString& key, int& v) const;
        void operator()(const QString& key, qint64& v) const;
        void operator()(const QString& key, double& v) const;
        void operator()(const QString& key, QString& v) const;
        // the next visited value through its position; null when unknown
        const QVariant* value() const;
    };
    // notes the place of each visited key in a layout
    struct locator
    {
        const mdl_layout* layout;
        QVector<int>* positions;
        template <class T> void operator()(const QString& key, const T&) const { positions->append(place(key)); }
        int place(const QString& key) const;
    };

    // Reads every column of record into obj. The keys' places in the record's
    // layout are found once per kind of object, layout and thread, instead of
    // by name for every column of every object.
    template <class Obj> static void read_columns(Obj& obj, const mdl_base* record)
    {
        thread_local const mdl_layout* layout = nullptr;
        thread_local QVector<int> positions;
        const mdl_layout* now = layout_of(record);
        if (now != layout || positions.isEmpty()) {
            positions.clear();
            obj.columns(locator{now, &positions});
            layout = now;
        }
        obj.columns(reader{record, positions.constData()});
    }
    struct writer
    {
        mdl_base* rec;
        void operator()(const QString& key, const int& v) const;
        void operator()(const QString& key, const qint64& v) const;
        void operator()(const QString& key, const double& v) const;
        // texts are written trimmed
        void operator()(const QString& key, const QString& v) const;
    };

    // Writes an object's columns (texts trimmed) into an empty record with the
    // given revision and the current time, then detaches the record so it can
    // cross to the worker thread. A null record is ignored.
    template <class Obj, class R> static void write_record(Obj& obj, R* record, int revision_id)
    {
        if (!record)
            return;
        obj.columns(writer{record});
        finish_record(record, revision_id);
    }

    template <class Obj> static void read_values(Obj& obj, const mdl_base* record)
    {
        if (!record)
            return;
        const auto revision = obj.m_revision_id;
        const auto time = obj.m_revision_time;
        const auto sync = obj.m_sync_state;
        read_columns(obj, record);
        obj.m_revision_id = revision;
        obj.m_revision_time = time;
        obj.m_sync_state = sync;
    }

    bool m_changed = false;

    void note_change()
    {
        if (!m_changed && m_changes)
            m_changes->append(this);
        m_changed = true;
    }

private:
    static void finish_record(mdl_base* rec, int revision_id);
    static const mdl_layout* layout_of(const mdl_base* rec);

    mdl_base* m_record;
    QVector<q_umodel*>* m_changes = nullptr;
};

template <> inline QString q_umodel::initial<QString>() { return QString(QLatin1String("")); }
