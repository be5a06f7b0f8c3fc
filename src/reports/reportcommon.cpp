/*
 * Gathers the helpers the report writers share: options read from the user database with a
 * fallback, report files written to a temporary file in the target's folder and then renamed over
 * the target, removal of control characters, grouping of measurements by account, name lookups in
 * the chemistry data, and the journal's localised labels. A staged_file keeps only its first
 * failure in m_error, and each later step checks ok() before acting, so a caller can run write and
 * then commit and read a single reason at the end.
 */
#include "reportcommon.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "ui/design.h"
#include "userdb/ucontroller.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/udbproxy.h"
#include "common/partfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reportcommon {

const QString page_break =
    QStringLiteral("<p style=\"page-break-after:always;\"></p><p><!-- pagebreak --></p>");
const QString spacer = QStringLiteral("<p>&nbsp;</p>");

// The stored value is converted to text, so any value that converts to an empty string also falls
// back to the default.
QString option(const QString& key, const QString& default_value)
{
    const QString value = UDB()->get_option(key, QVariant()).toString();
    return value.isEmpty() ? default_value : value;
}

namespace {

// Reads errno at the moment of the call, so it must run right after the failing system call and
// before anything else that may change errno.
QString sys_reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

staged_file::staged_file(const QString& path, const char* writer)
{
    // a link is followed to the file it names, as far as the chain goes
    QString target = QFileInfo(path).absoluteFilePath();
    // Up to 40 links are followed; beyond that the chain fails with the system's text for ELOOP.
    // Each symLinkTarget result is absolute, so a relative link resolves from the link's own
    // folder.
    for (int hops = 0; QFileInfo(target).isSymLink(); ++hops) {
        if (hops == 40) {
            errno = ELOOP;
            fail(sys_reason());
            return;
        }
        target = QFileInfo(target).symLinkTarget();
    }
    const QByteArray native = QFile::encodeName(target);
    // Splits at the last '/': "/data/r.pdf" gives folder "/data" and leaf "r.pdf", while "/r.pdf"
    // has its cut at 0 and gets folder "/".
    const int cut = native.lastIndexOf('/');
    m_dir = cut <= 0 ? QByteArray("/") : native.left(cut);
    m_leaf = native.mid(cut + 1);

    bool existing = false;
    mode_t mode = 0666;
    struct stat st;
    // A missing target is accepted and leads to a new file; an existing target must be a regular
    // file that the user may write.
    if (::stat(native.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            fail(sys_reason());
            return;
        }
        // the user's own right to change the file, not the real user's
        if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0) {
            fail(sys_reason());
            return;
        }
        // Keeps the existing file's permission, setuid, setgid and sticky bits for the
        // replacement.
        mode = st.st_mode & 07777;
        existing = true;
    }
    // The folder stays open, so the temporary file is created, renamed and removed relative to
    // this one descriptor.
    m_dirfd = ::open(m_dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirfd < 0) {
        fail(sys_reason());
        return;
    }
    m_fd = partfile::create(m_dirfd, m_leaf, writer, 0600, &m_temp);
    if (m_fd < 0) {
        fail(sys_reason());
        return;
    }
    // the old file's mode, or that of a new file under the umask
    if (!existing) {
        // umask can only be read by setting it, so it is set to 0 and restored at once; e.g. a
        // mask of 022 turns 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(m_fd, mode) != 0)
        fail(sys_reason());
}

// The temporary file is unlinked before the folder descriptor closes, because unlinkat needs that
// descriptor.
staged_file::~staged_file()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temp.isEmpty())
        ::unlinkat(m_dirfd, m_temp.constData(), 0);
    if (m_dirfd >= 0)
        ::close(m_dirfd);
}

QByteArray staged_file::temporary_path() const
{
    return m_temp.isEmpty() ? QByteArray() : m_dir + '/' + m_temp;
}

// Only the first reason is kept, since later steps fail because of it; returning false lets
// callers write return fail(...).
bool staged_file::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason.isEmpty() ? QStringLiteral("unknown failure") : reason;
    return false;
}

bool staged_file::write(const QByteArray& bytes)
{
    if (!ok() || m_fd < 0)
        return fail(QStringLiteral("the file is not open"));
    // fail runs only when write_all reports a failure, so errno is read straight after that call.
    return partfile::write_all(m_fd, bytes) || fail(sys_reason());
}

bool staged_file::commit()
{
    if (!ok())
        return false;
    // a writer that wrote through its own handle: open again to sync
    if (m_fd < 0)
        m_fd = ::openat(m_dirfd, m_temp.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0)
        return fail(sys_reason());
    // m_fd is cleared before the call, so the destructor never closes this descriptor again,
    // whether the commit succeeds or not.
    const int fd = m_fd;
    m_fd = -1;
    if (!partfile::commit(m_dirfd, fd, m_temp, m_leaf))
        return fail(sys_reason());
    // Set only after a successful commit, so after any failure the destructor removes the
    // temporary file.
    m_committed = true;
    return true;
}

bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error)
{
    // When the write or the commit fails, the staged_file's destructor removes the temporary file
    // as the function returns.
    staged_file file(path, "report");
    // The commit runs only after a successful write.
    const bool ok = file.write(bytes) && file.commit();
    if (!ok && error)
        *error = file.error();
    return ok;
}

QFont report_base_font()
{
    // the design's report font exists once the window's fonts are set up
    return design::font_report_base ? *design::font_report_base : QFont(QStringLiteral("Noto Sans"), 7);
}

QString printable(const QString& text)
{
    const auto is_control = [](QChar c) {
        const ushort u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || (u >= 0x7f && u <= 0x9f);
    };
    // Text without any control unit is returned as it is, with no copy built.
    if (std::none_of(text.cbegin(), text.cend(), is_control))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!is_control(c))
            out += c;
    }
    return out;
}

QString esc(const QString& text)
{
    return printable(text).toHtmlEscaped();
}

QList<account_rows> group_by_account(const QList<q_account*>& accounts,
                                     const QList<q_measurement*>& measurements)
{
    // One pass buckets the measurements by account id while keeping list order within each bucket;
    // a measurement whose account is not in accounts ends up in no group.
    QHash<int, QList<q_measurement*>> by_account;
    for (q_measurement* m : measurements)
        by_account[m->get_account_id()].append(m);

    const QDateTime now = QDateTime::currentDateTime();
    QList<account_rows> out;
    for (q_account* a : accounts) {
        const auto it = by_account.constFind(a->get_account_id());
        if (it == by_account.constEnd())
            continue;
        account_rows rows;
        rows.account = a;
        rows.measurements = *it;
        // The sentinels are always replaced, because a group exists only with at least one
        // measurement: e.g. measurements at 09:00 and 11:00 give first 09:00 and last 11:00, and a
        // single measurement gives both.
        rows.first = now.addYears(10);
        rows.last = QDateTime::fromSecsSinceEpoch(0);
        for (q_measurement* m : qAsConst(rows.measurements)) {
            const QDateTime t = m->get_timestamp_dt();
            if (t < rows.first)
                rows.first = t;
            if (t > rows.last)
                rows.last = t;
        }
        out.append(rows);
    }
    return out;
}

QString account_name(const q_account* account)
{
    if (!account)
        return QString();
    // An account with neither name set still yields a single blank.
    return account->get_forename() + QLatin1Char(' ') + account->get_surname();
}

QString method_name(int scenario_id)
{
    const cq_scenario_ptr scenario = CDB()->get_scenario(scenario_id);
    return scenario ? scenario->name : QString();
}

QString unit_name(int parameter_id)
{
    const cq_parameter_ptr parameter = CDB()->get_parameter(parameter_id);
    if (!parameter)
        return QString();
    const cq_unit_ptr unit = parameter->get_unit();
    return unit ? unit->get_name() : QString();
}

QString label_row(const QString& label, const QString& value, int font_size)
{
    // %1 appears twice and both places get the font size; label and value are inserted unescaped,
    // so callers pass text already made safe, e.g. by esc().
    return QStringLiteral("<tr><td width=\"120\"><font size=\"%1\">%2</font></td>"
                          "<td><font size=\"%1\">%3</font></td></tr>")
        .arg(QString::number(font_size), label, value);
}

// Each label is looked up in the translations when a journal_labels is built; the //% lines give
// the source text for each id.
journal_labels::journal_labels()
{
    //% "Measurement-Journal"
    title = qtTrId("desktop_report_measurement_journal");
    //% "Date of Report:"
    date_of_report = qtTrId("desktop_report_date_of_report");
    //% "Selected Timeframe:"
    timeframe = qtTrId("desktop_report_selected_timeframe");
    //% "Account:"
    account = qtTrId("desktop_report_selected_account");
    //% "Date"
    date = qtTrId("desktop_report_date");
    //% "Time"
    time = qtTrId("desktop_report_time");
    //% "S/N"
    serial = qtTrId("desktop_report_serial");
    //% "Operator"
    op = qtTrId("desktop_report_operator");
    //% "Parameter"
    parameter = qtTrId("desktop_report_parameter");
    //% "Result"
    result = qtTrId("desktop_report_result");
    //% "Unit"
    unit = qtTrId("desktop_report_unit");
    //% "Status"
    status = qtTrId("desktop_report_status");
}

} // namespace reportcommon
