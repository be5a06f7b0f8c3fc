#pragma once

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The column names of one kind of record, sorted by UTF-16 code units. Made
// once per distinct column list and shared, never changed, by every record of
// the kind, so a record holds only its values.
class mdl_layout
{
public:
    // the one layout of these names (sorted, duplicates dropped); thread-safe
    static const mdl_layout* of(const QStringList& names);

    int size() const { return m_names.size(); }
    const QString& name(int i) const { return m_names.at(i); }
    const QStringList& names() const { return m_names; }
    // position of the name, or -1
    int index_of(const QString& name) const;

private:
    explicit mdl_layout(const QStringList& sorted) : m_names(sorted) {}
    QStringList m_names;
};

// A record's columns: a layout plus one value per column, in the layout's
// order. Implicitly shared with atomic counts, like the framework's own
// containers: a copy shares the values until either side writes, so a copy
// handed to another thread never changes under it. Offers the part of the map
// interface the records use (name look-up, iteration in name order).
class mdl_fields
{
    struct data : QSharedData
    {
        const mdl_layout* layout = nullptr;
        QVector<QVariant> values;
        data() = default;
        // a clone owns its values outright: no storage stays shared below it
        data(const data& other)
            : QSharedData(other), layout(other.layout), values(other.values.cbegin(), other.values.cend())
        {
        }
    };

public:
    class const_iterator
    {
    public:
        const_iterator(const mdl_fields* f, int i) : m_f(f), m_i(i) {}
        const QString& key() const { return m_f->d->layout->name(m_i); }
        const QVariant& value() const { return m_f->d->values.at(m_i); }
        const QVariant& operator*() const { return value(); }
        const_iterator& operator++() { ++m_i; return *this; }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const mdl_fields* m_f;
        int m_i;
    };

    class iterator
    {
    public:
        iterator(mdl_fields* f, int i) : m_f(f), m_i(i) {}
        const QString& key() const { return m_f->d->layout->name(m_i); }
        QVariant& value() const { return m_f->writable()->values[m_i]; }
        QVariant& operator*() const { return value(); }
        iterator& operator++() { ++m_i; return *this; }
        bool operator==(const iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const iterator& o) const { return m_i != o.m_i; }

    private:
        mdl_fields* m_f;
        int m_i;
    };

    // no columns; shares one empty storage until a column is inserted
    mdl_fields();
    // every listed column, each holding value
    mdl_fields(const QStringList& names, const QVariant& value);

    int size() const { return d->values.size(); }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    bool contains(const QString& key) const { return index_of(key) >= 0; }
    int index_of(const QString& key) const { return d->layout ? d->layout->index_of(key) : -1; }
    QStringList keys() const { return d->layout ? d->layout->names() : QStringList(); }
    const QVariant& at(int i) const { return d->values.at(i); }
    // the value at i, for writing: detaches first
    QVariant& ref(int i) { return writable()->values[i]; }
    // a known key takes the value; an unknown one becomes a new column
    void insert(const QString& key, const QVariant& value);
    // a private copy of the values when they are shared
    void detach();
    bool isDetached() const { return d->ref.loadRelaxed() == 1; }
    const mdl_layout* layout() const { return d->layout; }

    const_iterator constFind(const QString& key) const;
    const_iterator constBegin() const { return const_iterator(this, 0); }
    const_iterator constEnd() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    iterator begin();
    iterator end() { return iterator(this, size()); }

    bool operator==(const mdl_fields& other) const;
    bool operator!=(const mdl_fields& other) const { return !(*this == other); }

private:
    // The storage, made private first when shared. The acquire load orders
    // this thread's writes after another thread's reads that ended with its
    // release of the storage.
    data* writable()
    {
        if (d->ref.loadAcquire() != 1)
            d.detach();
        return d.data();
    }

    QSharedDataPointer<data> d;
};
