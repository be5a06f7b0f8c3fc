#include "cq_model.h"

#include "d_ci18n.h"
#include "model/mdl_base.h"

#include <QDebug>

namespace {

constexpr int english = 1;

// first text of the triple, in list order; compared type, model, language
const d_ci18n* find_text(const cq_texts& texts, const QString& type, int model_id, int language)
{
    for (const auto& t : texts) {
        if (t->getC(QStringLiteral("type_id")).toString() == type
            && t->getC(QStringLiteral("model_id")).toInt() == model_id
            && t->getC(QStringLiteral("language_id")).toInt() == language)
            return t.get();
    }
    return nullptr;
}

QString deep_copy(const QString& s)
{
    return QString(s.constData(), s.size());
}

} // namespace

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
    if (language != english && find_i18n_exact(texts, type, model_id, english, out)) {
        qWarning() << msgs.fallback << language << msgs.label << model_id;
        return true;
    }
    qWarning() << msgs.missing;
    qWarning().noquote() << QString::fromUtf8(m_record->serialize(false));
    return false;
}

bool cq_model::find_i18n_exact(const cq_texts& texts, const QString& type, int model_id, int language,
                               QString* out)
{
    const d_ci18n* t = find_text(texts, type, model_id, language);
    if (t)
        *out = deep_copy(t->get_string(QStringLiteral("i18n")));
    return t;
}
