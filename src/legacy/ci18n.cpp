/*
 * Reads the localised names of groups, scenarios and states from the "chemistry" database by
 * record id and language. Each kind is a text_table of one statement and the wording logged for a
 * missing row. One lookup routine serves all kinds and decides between an empty result, "error", a
 * logged miss and a retry in language 1. A single process-wide instance, set by initialize() and
 * freed by deinit(), answers in its stored language.
 */
#include "ci18n.h"

#include "legacy/dbconnections.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace legacy {
namespace {

struct text_table
{
    const char* statement;
    const char* missing; // the critical line's kind word; null: silent, empty result
};

const text_table group_texts{"SELECT i18n FROM group_i18n WHERE language_id = ? AND group_id = ?",
                             "NO I18N FOUND FOR GROUP: "};
const text_table scenario_texts{"SELECT i18n FROM scenario_i18n WHERE language_id = ? AND scenario_id = ?",
                                "NO I18N FOUND FOR SCENARIO: "};
const text_table state_texts{"SELECT i18n FROM state_texts WHERE language_id = ? AND state_id = ?",
                             "NO I18N FOUND FOR STATE: "};
const text_table state_device_texts{"SELECT i18n FROM state_texts_device WHERE language_id = ? AND state_id = ?",
                                    nullptr};

// This is the language tried a second time when a lookup with fall_back finds no row.
constexpr unsigned int fallback_language = 1;

enum class outcome { found, missing, failed };

// Text is written only on found; a prepare or exec failure is logged and reported as failed.
outcome run(const text_table& table, unsigned int record_id, unsigned int language, QString* text)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("chemistry")));
    q.setForwardOnly(true);
    bool ok = q.prepare(QLatin1String(table.statement));
    if (ok) {
        q.addBindValue(language);
        q.addBindValue(record_id);
        ok = q.exec();
    }
    if (!ok) {
        qCritical().noquote() << "I18N SQL-Query failed: " + q.lastError().text();
        return outcome::failed;
    }
    if (!q.next())
        return outcome::missing;
    *text = q.value(0).toString();
    return outcome::found;
}

QString lookup(const text_table& table, unsigned int record_id, unsigned int language, bool fall_back)
{
    // Tables that have missing wording start from "error"; the device-text table starts from an
    // empty text.
    QString text = table.missing ? QStringLiteral("error") : QString();
    const outcome first = run(table, record_id, language, &text);
    // A found text or a failed query returns at once, so a failure never falls back. A miss in the
    // silent table also ends here with an empty text.
    if (first != outcome::missing || !table.missing)
        return text;
    qCritical() << table.missing << record_id << " (LID: " << language << ")";
    if (!fall_back)
        return text;
    // Example: group 7 absent in language 3 logs the miss, then retries in language 1; if the
    // retry misses or fails, the result is "error".
    if (run(table, record_id, fallback_language, &text) != outcome::found)
        return QStringLiteral("error");
    return text;
}

} // namespace

ci18n* ci18n::instance_ = nullptr;

void ci18n::initialize(unsigned int language)
{
    // Deletes any earlier instance, so pointers from earlier instance() calls must not be used
    // afterwards.
    delete instance_;
    instance_ = new ci18n(language);
}

ci18n* ci18n::instance()
{
    return instance_;
}

void ci18n::deinit()
{
    delete instance_;
    // Nulled so that a later instance() call returns null rather than freed memory.
    instance_ = nullptr;
}

// A failed query logs and returns an empty list, which looks the same as a language with no rows.
QList<device_text_entry> ci18n::get_device_texts(unsigned int language)
{
    QList<device_text_entry> out;
    QSqlQuery q(dbconnections::database(QStringLiteral("chemistry")));
    q.setForwardOnly(true);
    bool ok = q.prepare(QStringLiteral(
        "SELECT id, mz_module_id, mz_item_id, language_id, i18n FROM device_text WHERE language_id = ?"));
    if (ok) {
        q.addBindValue(language);
        ok = q.exec();
    }
    if (!ok) {
        qCritical().noquote() << "I18N DEVT SQL-Query failed: " + q.lastError().text();
        return out;
    }
    while (q.next()) {
        device_text_entry e;
        // Columns are read by name, so their order in the SELECT does not matter.
        e.id = q.value(QStringLiteral("id")).toUInt();
        e.mz_module_id = q.value(QStringLiteral("mz_module_id")).toUInt();
        e.mz_item_id = q.value(QStringLiteral("mz_item_id")).toUInt();
        e.language_id = q.value(QStringLiteral("language_id")).toUInt();
        e.i18n = q.value(QStringLiteral("i18n")).toString();
        out.append(e);
    }
    return out;
}

QString ci18n::ld_group_i(unsigned int group_id, unsigned int language)
{
    // Static forms pass fall_back false; a miss gives "error" after the log line.
    return lookup(group_texts, group_id, language, false);
}

QString ci18n::ld_scenario_i(unsigned int scenario_id, unsigned int language)
{
    return lookup(scenario_texts, scenario_id, language, false);
}

QString ci18n::ld_state_i(unsigned int state_id, unsigned int language)
{
    return lookup(state_texts, state_id, language, false);
}

QString ci18n::ld_state_device_i(unsigned int state_id, unsigned int language)
{
    // A miss here is silent and gives an empty text.
    return lookup(state_device_texts, state_id, language, false);
}

QString ci18n::ld_group(unsigned int group_id) const
{
    return lookup(group_texts, group_id, language_id, true);
}

QString ci18n::ld_scenario(unsigned int scenario_id) const
{
    return lookup(scenario_texts, scenario_id, language_id, true);
}

QString ci18n::ld_state(unsigned int state_id) const
{
    // Passes fall_back false, so a state missing in this language gives "error" with no retry.
    return lookup(state_texts, state_id, language_id, false);
}

} // namespace legacy
