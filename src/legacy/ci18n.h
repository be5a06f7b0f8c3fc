#pragma once

#include <QList>
#include <QString>

namespace legacy {

// One row of the device texts of a language.
struct device_text_entry
{
    quint32 id = 0;
    quint32 mz_module_id = 0;
    quint32 mz_item_id = 0;
    quint32 language_id = 0;
    QString i18n;
};

// Localised texts of the legacy chemistry data, read from the calling thread's
// "chemistry" connection. The process-wide instance answers in its language;
// the class functions in the language they are given.
class ci18n
{
public:
    explicit ci18n(unsigned int language) : language_id(language) {}

    static void initialize(unsigned int language);
    static ci18n* instance();
    static void deinit();

    static QList<device_text_entry> get_device_texts(unsigned int language);
    static QString ld_group_i(unsigned int group_id, unsigned int language);
    static QString ld_scenario_i(unsigned int scenario_id, unsigned int language);
    static QString ld_state_i(unsigned int state_id, unsigned int language);
    static QString ld_state_device_i(unsigned int state_id, unsigned int language);
    static QString ld_state_template_i(unsigned int, unsigned int) { return QString(); }

    // group and scenario fall back to language 1; state does not
    QString ld_group(unsigned int group_id) const;
    QString ld_scenario(unsigned int scenario_id) const;
    QString ld_state(unsigned int state_id) const;
    QString ld_state_template(unsigned int) const { return QString(); }

    quint32 language_id;

private:
    static ci18n* instance_;
};

} // namespace legacy
