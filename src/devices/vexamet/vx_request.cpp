/*
 * Sends one command and reads and checks its answer entirely in the constructor, throwing
 * requestexception for a malformed answer or, when strict, for an unsuccessful one.
 */
#include "vx_request.h"

#include "model/pacing.h"
#include "vexametexception.h"
#include "vx_connection.h"

#include <QDebug>

vx_request::vx_request(vx_connection* link, const QString& command, int timeout, const QString& argument,
                       bool counted, bool strict)
    : link(link), command(command), argument(argument), timeout(timeout + 2500), counted(counted)
{
    pacing::sleep_ms(100);
    // The stored timeout, the command timeout plus 2500 ms, affects only the link's single-byte
    // reads; the answer line uses the link's own line wait.
    link->setTimeouts(this->timeout, 5000);
    link->send(argument.isEmpty() ? command + QLatin1Char('\n')
                                  : command + QLatin1Char(' ') + argument + QLatin1Char('\n'));
    response = link->recvLn();

    if (!response.contains(QLatin1Char('x')))
        throw requestexception(QStringLiteral("response invalid (missing x)"));

    const QString unsuccessful = QStringLiteral("request ") + command + QStringLiteral(" unsuccessful (");
    const int blank = response.indexOf(QLatin1Char(' '));
    // Example: the counted answer "0x00005000 3" gives that rcode, payload "3" and three more
    // lines read. Lines are read before the strict check, so a failing code still drains them.
    if (blank >= 0) {
        rcode = response.left(blank);
        payload = response.mid(blank + 1);
        if (counted) {
            bool isNumber = false;
            const int n = payload.toInt(&isNumber, 10);
            // a count beyond what any device holds is refused like a malformed one
            if (!isNumber || n < 0 || n > vx_connection::max_counted_lines)
                throw requestexception(QStringLiteral("response invalid (expected line count (int))"));
            lines.reserve(size_t(n));
            for (int i = 0; i < n; ++i)
                lines.push_back(link->recvLn());
        }
        if (strict && rcode != vx_record::success)
            throw requestexception(unsuccessful + rcode + QLatin1Char(')'));
        return;
    }

    // With no blank the whole line is the result code, so a counted request cannot get its count.
    rcode = response;
    if (counted)
        throw requestexception(QStringLiteral("response invalid (expected line count), rcode: ") + rcode);
    if (strict && rcode != vx_record::success) {
        qWarning().noquote() << "Request failure for " + command + "\nresult:" + response;
        throw requestexception(QStringLiteral("request ") + command + QStringLiteral(" unsuccessful, raw data: (")
                               + response + QLatin1Char(')'));
    }
}
