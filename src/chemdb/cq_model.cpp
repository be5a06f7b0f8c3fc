/*
 * Indexes the database texts by type, model id and language, and gives the localised views their
 * shared lookups. cq_texts keeps the first text of each triple. cq_model holds a view's source
 * record and looks its texts up either exactly or with an English fallback that logs warnings.
 */
#include "cq_model.h"

#include "d_ci18n.h"
#include "model/mdl_base.h"

#include <QDebug>

namespace {

// The language id that find_i18n() falls back to.
constexpr int english = 1;

QString deep_copy(const QString& s)
{
    // Builds a new string from the characters, so the result shares no data with the record's
    // string.
    return QString(s.constData(), s.size());
}

} // namespace

cq_texts::cq_texts(const QList<std::shared_ptr<d_ci18n>>& list)
{
    m_index.reserve(list.size());
    for (const auto& t : list)
        *this << t;
}

cq_texts& cq_texts::operator<<(std::shared_ptr<d_ci18n> text)
{
    const key k{text->getC(QStringLiteral("type_id")).toString(), text->getC(QStringLiteral("model_id")).toInt(),
                text->getC(QStringLiteral("language_id")).toInt()};
    // A duplicate triple is ignored, so the first text in list order stays.
    if (!m_index.contains(k))
        m_index.insert(k, std::move(text));
    return *this;
}

const d_ci18n* cq_texts::find(const QString& type, int model_id, int language) const
{
    // Null when the triple is absent; the pointer stays valid only as long as this index holds the
    // text.
    return m_index.value(key{type, model_id, language}).get();
}

cq_model::cq_model(std::shared_ptr<mdl_base> record)
    : m_record(std::move(record))
{
}

void cq_model::cpstr(const QString& key, QString* out) const
{
    *out = deep_copy(m_record->get_string(key));
}

bool cq_model::find_i18n(const cq_texts& texts, const QString& type, int model_id, int language,
                         const i18n_msgs& msgs, QString* out) const
{
    if (find_i18n_exact(texts, type, model_id, language, out))
        return true;
    // Requests for English skip this retry. For example, language 3 without its own text takes the
    // language 1 text and logs a warning with the language and the model id.
    if (language != english && find_i18n_exact(texts, type, model_id, english, out)) {
        qWarning() << msgs.fallback << language << msgs.label << model_id;
        return true;
    }
    // When both lookups miss, the whole record is logged so the untranslated model can be found.
    qWarning() << msgs.missing;
    qWarning().noquote() << QString::fromUtf8(m_record->serialize(false));
    return false;
}

bool cq_model::find_i18n_exact(const cq_texts& texts, const QString& type, int model_id, int language,
                               QString* out)
{
    const d_ci18n* t = texts.find(type, model_id, language);
    if (t)
        *out = deep_copy(t->get_string(QStringLiteral("i18n")));
    return t;
}
