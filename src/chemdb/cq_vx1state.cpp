/*
 * Builds the view of one measurement-program step from its record. The constructor copies the
 * scalar columns and flattens the attached address, coefficient and substring lists, each stored
 * as a list of maps. The instruction text is looked up once through find_i18n. The parameter is
 * resolved on first use from the list handed in, and then cached.
 */
#include "cq_vx1state.h"

#include "cq_parameter.h"
#include "d_vx1state.h"

#include <QDebug>

namespace {

// the entry `key` of every map in the column's list, in list order
QVariantList entries(const d_vx1state& record, const QString& column, const QString& key)
{
    // A map without the key yields an invalid QVariant, which the constructor turns into 0, 0.0 or
    // an empty string.
    QVariantList out;
    for (const QVariant& element : record.get(column).toList())
        out.append(element.toMap().value(key));
    return out;
}

// "a, b, c": every element followed by ", ", the last separator removed
QString joined(const QStringList& items)
{
    // Example: {"3", "7"} builds "3, 7, " and the chop leaves "3, 7"; an empty list gives an empty
    // string.
    QString s;
    for (const QString& item : items)
        s += item + QStringLiteral(", ");
    if (s.size() > 2)
        s.chop(2);
    return s;
}

} // namespace

cq_vx1state::cq_vx1state(std::shared_ptr<d_vx1state> record, int language, const cq_texts& texts,
                         const QList<cq_parameter_ptr>& parameters)
    : cq_model(record)
    , language(language)
    , scenario_id(record->get_int(QStringLiteral("scenario_id")))
    , sensor_rev(record->get_int(QStringLiteral("sensor_rev")))
    , position(record->get_int(QStringLiteral("position")))
    , function(record->get_int(QStringLiteral("function")))
    , parameter_id(record->get_int(QStringLiteral("parameter_id")))
    , text_template_id(record->get_int(QStringLiteral("text_template_id")))
    , m_parameters(parameters)
{
    for (const QVariant& v : entries(*record, QStringLiteral("addresses"), QStringLiteral("value")))
        addresses.append(v.toInt());
    for (const QVariant& v : entries(*record, QStringLiteral("coefficients"), QStringLiteral("value")))
        coefficients.append(v.toDouble());
    for (const QVariant& v : entries(*record, QStringLiteral("substrings"), QStringLiteral("token")))
        substrings.append(v.toString());
    load_i18n(texts);
}

void cq_vx1state::load_i18n(const cq_texts& texts)
{
    // Steps without a template, and steps whose text is already set, are skipped, so a second call
    // does no second lookup.
    if (text_template_id == 0 || !text.isEmpty())
        return;
    static const i18n_msgs msgs{"cq_vx1state using fallback for language id", "template id",
                                "cq_vx1state found no state translation!"};
    find_i18n(texts, QStringLiteral("texttemplates"), text_template_id, language, msgs, &text);
}

cq_parameter_ptr cq_vx1state::get_parameter()
{
    if (parameter_id == 0)
        return nullptr;
    if (m_parameter)
        return m_parameter;
    // The first parameter with a matching id is cached; a miss is logged and, as nothing gets
    // cached, searched for again on the next call.
    for (const cq_parameter_ptr& p : qAsConst(m_parameters)) {
        if (p->id == parameter_id)
            return m_parameter = p;
    }
    qCritical() << "vx1state: parameter not found, id:" << parameter_id;
    return nullptr;
}

QString cq_vx1state::dbg_string() const
{
    QStringList addrs, cffs, tokens;
    for (int a : addresses)
        addrs << QString::number(a);
    for (double c : coefficients)
        cffs << QString::number(c, 'g', 6);
    for (const QString& t : substrings)
        tokens << QLatin1Char('\'') + t + QLatin1Char('\'');
    // The three strings go through one multi-argument arg() call, so a '%' followed by a digit
    // inside a token is not substituted again.
    return QStringLiteral("[sc:%1 sr:%2 pos:%3 fn:%4 para:%5 templ:%6 addrs:{%7} cffs:{%8} tokens:{%9}]")
        .arg(scenario_id)
        .arg(sensor_rev)
        .arg(position)
        .arg(function)
        .arg(parameter_id)
        .arg(text_template_id)
        .arg(joined(addrs), joined(cffs), joined(tokens));
}
