#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class mdl_base;
class d_ci18n;
class cq_group;
class cq_scenario;
class cq_parameter;
class cq_unit;
class cq_vx1state;

// Views are handed out with shared ownership: the proxy and every caller may
// hold them, and a view keeps its source record alive.
using cq_group_ptr = std::shared_ptr<cq_group>;
using cq_scenario_ptr = std::shared_ptr<cq_scenario>;
using cq_parameter_ptr = std::shared_ptr<cq_parameter>;
using cq_unit_ptr = std::shared_ptr<cq_unit>;
using cq_vx1state_ptr = std::shared_ptr<cq_vx1state>;

// The chemistry database's texts by (type, model id, language): views look a
// text up for every model they are built for, and a proxy builds some thousand
// of them in one copy. Where a list holds a triple twice, the first in list
// order counts.
class cq_texts
{
public:
    cq_texts() = default;
    // from a list of texts (implicit: views may be given a list as it is)
    cq_texts(const QList<std::shared_ptr<d_ci18n>>& list);
    cq_texts& operator<<(std::shared_ptr<d_ci18n> text);

    const d_ci18n* find(const QString& type, int model_id, int language) const;

private:
    struct key
    {
        QString type;
        int model_id;
        int language;
        bool operator==(const key& o) const
        {
            return model_id == o.model_id && language == o.language && type == o.type;
        }
    };
    friend uint qHash(const key& k, uint seed) { return qHash(k.type, seed) ^ uint(k.model_id * 31 + k.language); }

    QHash<key, std::shared_ptr<d_ci18n>> m_index;
};

// Base of the localised chemistry views: holds the loader's source record.
// A view is built and used on the thread of the proxy that made it.
class cq_model : public QObject
{
    Q_OBJECT

public:
    explicit cq_model(std::shared_ptr<mdl_base> record);

protected:
    // the record's text of column key as a copy that shares no character data
    void cpstr(const QString& key, QString* out) const;

    // Messages of one kind of localised view.
    struct i18n_msgs {
        const char* fallback; // "... using fallback for language id"
        const char* label;    // "... id" after the language
        const char* missing;  // "... found no ... translation!"
    };
    // Looks up the text of (type, model id, language), else the English one
    // with a fallback warning; logs the two misses and returns false when
    // neither exists.
    bool find_i18n(const cq_texts& texts, const QString& type, int model_id, int language,
                   const i18n_msgs& msgs, QString* out) const;
    // The text of (type, model id, language) only: no fallback, no message.
    static bool find_i18n_exact(const cq_texts& texts, const QString& type, int model_id, int language,
                                QString* out);

    std::shared_ptr<mdl_base> m_record;
};
