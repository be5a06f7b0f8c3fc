// The one-line text forms of accounts and measurements that move between
// customer databases as files. Every field is written as "text"; with no
// escaping, so a reader tells the two kinds apart by their count of ";" alone.
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/protocol/netfields.h"

namespace legacy {
namespace {

class line_writer
{
public:
    line_writer& operator<<(const QString& text)
    {
        m_line += QLatin1Char('"');
        m_line += text;
        m_line += QLatin1String("\";");
        return *this;
    }
    QString finish()
    {
        m_line += QLatin1Char('\n');
        return m_line;
    }

private:
    QString m_line;
};

// Numbers in the C locale, whatever the default locale is.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The fields of a trimmed line cut at every ";"; a field beyond the last one
// reads as an empty text, and one that does not convert as 0. The fields are
// views into the line, so only the texts kept are copied.
class line_reader
{
public:
    explicit line_reader(const QString& trimmed)
        : m_line(trimmed)
        , m_fields(QStringView(m_line).split(QLatin1Char(';')))
    {
    }

    // the field without one quote at each end; inner spaces are kept
    QStringView field(int i) const
    {
        QStringView f = i < m_fields.size() ? m_fields.at(i) : QStringView();
        if (f.startsWith(QLatin1Char('"')))
            f = f.mid(1);
        if (f.endsWith(QLatin1Char('"')))
            f.chop(1);
        return f;
    }
    QString text(int i) const { return field(i).toString(); }
    quint32 number(int i) const { return field(i).toUInt(nullptr, 10); }
    double real(int i) const { return field(i).toDouble(); }
    QDateTime time(int i) const { return QDateTime::fromSecsSinceEpoch(number(i)); }

private:
    const QString m_line;
    const QList<QStringView> m_fields;
};

// Lines of nine characters or fewer cannot hold a record.
bool too_short(const QString& trimmed)
{
    return trimmed.size() <= 9;
}

} // namespace

QString account::to_CSV_string() const
{
    line_writer w;
    w << netfields::unsigned_text(id) << surname << forename << street << zipcode << city << customer_id << phone1
      << phone2 << fax << email << country << canton << notes << fixed(poolsize, 1) << poolnotes << gps;
    return w.finish();
}

std::shared_ptr<account> account::from_CSV(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (too_short(trimmed))
        return {};
    const line_reader f(trimmed);
    auto a = std::make_shared<account>();
    a->id = f.number(0);
    a->surname = f.text(1);
    a->forename = f.text(2);
    a->street = f.text(3);
    a->zipcode = f.text(4);
    a->city = f.text(5);
    a->customer_id = f.text(6);
    a->phone1 = f.text(7);
    a->phone2 = f.text(8);
    a->fax = f.text(9);
    a->email = f.text(10);
    a->country = f.text(11);
    a->canton = f.text(12);
    a->notes = f.text(13);
    a->poolsize = f.real(14);
    a->poolnotes = f.text(15);
    a->gps = f.text(16);
    return a;
}

QString measurement::to_CSV_string() const
{
    line_writer w;
    w << netfields::unsigned_text(id) << netfields::unsigned_text(account_id) << netfields::seconds_text(timestamp)
      << dev_serial << netfields::unsigned_text(scenario_id) << netfields::unsigned_text(parameter_id)
      << fixed(value, 2) << fixed(ideal_low, 2) << fixed(ideal_high, 2) << netfields::seconds_text(last_edited)
      << operator_app << comment;
    return w.finish();
}

std::shared_ptr<measurement> measurement::from_CSV(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (too_short(trimmed))
        return {};
    const line_reader f(trimmed);
    auto m = std::make_shared<measurement>();
    m->id = f.number(0);
    m->account_id = f.number(1);
    m->timestamp = f.time(2);
    m->dev_serial = f.text(3);
    m->scenario_id = f.number(4);
    m->parameter_id = f.number(5);
    m->value = f.real(6);
    m->ideal_low = f.real(7);
    m->ideal_high = f.real(8);
    m->last_edited = f.time(9);
    m->operator_app = f.text(10);
    m->comment = f.text(11);
    return m;
}

} // namespace legacy
