#include "repository.h"

#include <QDateTime>
#include <QDebug>

#include <cstring>

namespace legacy {

void log_not_supported()
{
    //% "this feature is not supported"
    qCritical().noquote() << qtTrId("desktop_model_fatal_feature_not_supported");
}

namespace {

char* put_digits(char* p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        p[i] = char('0' + value % 10);
    return p + width;
}

// The ISO text with milliseconds of a local or UTC time, as QDateTime writes
// it (yyyy-MM-ddThh:mm:ss.zzz, "Z" behind a UTC time), without its printf
// formatting: each downloaded measurement binds two of them. Other times go
// the general way.
QString iso_text(const QDateTime& t)
{
    const Qt::TimeSpec spec = t.timeSpec();
    if (!t.isValid() || (spec != Qt::LocalTime && spec != Qt::UTC))
        return t.toString(Qt::ISODateWithMs);
    const QDate date = t.date();
    const QTime time = t.time();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999 || !time.isValid())
        return t.toString(Qt::ISODateWithMs);
    char text[24];
    char* p = put_digits(text, year, 4);
    *p++ = '-';
    p = put_digits(p, month, 2);
    *p++ = '-';
    p = put_digits(p, day, 2);
    *p++ = 'T';
    p = put_digits(p, time.hour(), 2);
    *p++ = ':';
    p = put_digits(p, time.minute(), 2);
    *p++ = ':';
    p = put_digits(p, time.second(), 2);
    *p++ = '.';
    p = put_digits(p, time.msec(), 3);
    if (spec == Qt::UTC)
        *p++ = 'Z';
    return QString::fromLatin1(text, int(p - text));
}

// The texts of recently bound numbers, by type and bits: ranges and the ids
// of accounts, scenarios and parameters repeat from row to row, and each
// conversion of its own formats and allocates anew.
class number_texts
{
public:
    template <class N>
    const QString& text(const QVariant& v, N n)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &n, sizeof n);
        const int type = v.userType();
        entry& e = m_entries[(bits * 0x9E3779B97F4A7C15ull + quint64(type)) >> 58];
        if (e.type != type || e.bits != bits || e.text.isNull())
            e = {type, bits, v.toString()};
        return e.text;
    }

private:
    struct entry
    {
        int type = 0;
        quint64 bits = 0;
        QString text;
    };
    entry m_entries[64];
};

thread_local number_texts recent_numbers;

} // namespace

QString bind_text(const QVariant& v)
{
    if (v.isNull())
        return v.toString();
    switch (v.userType()) {
    case QMetaType::QDateTime:
        return iso_text(*static_cast<const QDateTime*>(v.constData()));
    case QMetaType::Double:
        return recent_numbers.text(v, *static_cast<const double*>(v.constData()));
    case QMetaType::UInt:
        return recent_numbers.text(v, *static_cast<const uint*>(v.constData()));
    case QMetaType::Int:
        return recent_numbers.text(v, *static_cast<const int*>(v.constData()));
    default:
        return v.toString();
    }
}

} // namespace legacy
