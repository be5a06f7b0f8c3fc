#pragma once

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>

class q_account;
class q_measurement;

// Pieces the report writers share.
namespace reportcommon {

// A report option of the calling thread's user database, or the writer's own
// default while it is unset (absent or empty). Reading does not store the
// default, so writers with different defaults for one key stay independent.
QString option(const QString& key, const QString& default_value);

// A report file written beside its target and renamed over it once complete.
// Every writer follows the same rule: a symbolic link is written through to
// the file it names; a target that is no plain file, or one the user may not
// write, is refused and stays as it was. Errors are the system's reasons.
// The temporary file is named by the partfile rule for writer.
class staged_file
{
public:
    staged_file(const QString& path, const char* writer);
    ~staged_file(); // removes the temporary file unless committed
    staged_file(const staged_file&) = delete;
    staged_file& operator=(const staged_file&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // the temporary file, for writers that open it themselves
    QByteArray temporary_path() const;
    bool write(const QByteArray& bytes);
    // puts the content on the disk and renames it over the target
    bool commit();

private:
    bool fail(const QString& reason);

    int m_dirfd = -1;
    int m_fd = -1;
    QByteArray m_dir, m_leaf, m_temp;
    bool m_committed = false;
    QString m_error;
};

// Writes bytes through a staged_file; false with the system's reason
// otherwise, and an existing file stays as it was.
bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error);

// Default font of every rendered report.
QFont report_base_font();

// Text from a record, a device or the chemistry data without the control
// characters that would cut or break a report (NUL among them): every C0 and
// C1 control and DEL goes, tab and line breaks (LF, CR) stay.
QString printable(const QString& text);

// Text from a record, a device or the chemistry data, made safe for HTML
// (printable() first, then escaped).
QString esc(const QString& text);

// One account's measurements, in the order of the measurement list, with the
// time frame they cover: the beginning starts at now + 10 years and the end at
// the epoch; a strictly earlier or later measurement moves them.
struct account_rows
{
    q_account* account = nullptr;
    QList<q_measurement*> measurements;
    QDateTime first;
    QDateTime last;
};
// The accounts in list order with their measurements; accounts without
// measurements are left out. The measurement list is grouped once.
QList<account_rows> group_by_account(const QList<q_account*>& accounts,
                                     const QList<q_measurement*>& measurements);

// forename, a blank, surname
QString account_name(const q_account* account);
// localised name of the method, empty when the chemistry data lack it
QString method_name(int scenario_id);
// unit name of the parameter, empty when the parameter or its unit is missing
QString unit_name(int parameter_id);

// The journal's title, information labels and column labels, looked up once.
struct journal_labels
{
    journal_labels();
    QString title, date_of_report, timeframe, account, date, time, serial, op, parameter, result, unit,
        status;
};

// A table row of a label cell 120 px wide and a value cell, both at the font size.
QString label_row(const QString& label, const QString& value, int font_size);

// Paragraph that starts a new page in Qt's rich-text engine.
extern const QString page_break;
extern const QString spacer;

} // namespace reportcommon
