/*
 * Builds the sample accounts and measurements shared by the measurement-screen tests. Its helpers
 * write through the user database proxy and then poll until the proxy is ready again: add and
 * open_list both end in settle. boxwatch filters every event in the application while it lives to
 * record message-box buttons. shoot saves a picture only when TELLAMO_SHOTS is set.
 */
#include "measurementfixture.h"

#include "support/udbworkerfixture.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmeasurements.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QEvent>
#include <QtTest>

#include <limits>

namespace measfixture {

d_measurement* measurement(int id, int account, qint64 timestamp, int scenario, int parameter, double value)
{
    // Every record gets revision 1 plus the same device serial and operator.
    d_measurement* m = udbrecords::measurement(id, 1, account, timestamp, scenario);
    m->set(QStringLiteral("parameter_id"), parameter);
    m->set(QStringLiteral("value"), value);
    m->set(QStringLiteral("device_serial"), QStringLiteral("VX-2041-7731"));
    m->set(QStringLiteral("operator_name"), QStringLiteral("Jana Roth"));
    return m;
}

d_account* account(int id, const QString& forename, const QString& surname, const QString& customer_id)
{
    d_account* a = udbrecords::account(id, 1, forename, surname);
    a->set(QStringLiteral("customerid"), customer_id);
    return a;
}

udbcontainer* sample(qint64 now)
{
    auto* c = new udbcontainer();
    d_account* anna = account(1, QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("C-17"));
    anna->set(QStringLiteral("volume"), 12.5);
    anna->set(QStringLiteral("city"), QStringLiteral("Chur"));
    anna->set(QStringLiteral("email"), QStringLiteral("anna@berg.example"));
    anna->set(QStringLiteral("pooltext"), QStringLiteral("outdoor, liner"));
    c->mdl_accounts << anna << account(2, QStringLiteral("bob"), QStringLiteral("Zeller"), QString())
                    << account(3, QStringLiteral("Carla"), QStringLiteral("Moser"), QStringLiteral("K9"));
    // Timestamps count seconds, so a day is 86400 and now - 3 * day lies three days back.
    const qint64 day = 86400;
    c->mdl_measurements << measurement(1, 1, now - 3 * day, 421, 6, 0.62)
                        << measurement(2, 1, now - day, 422, 5, 1.2)
                        << measurement(3, 1, now - 40 * day, 43, 21, std::numeric_limits<double>::infinity())
                        << measurement(4, 1, now - 2 * day, 421, 9999, 3.0)
                        << measurement(5, 3, now - 5 * day, 426, 15, 240);
    return c;
}

bool settle(int timeout_ms)
{
    // a write is pending for 50 ms, then handed over; ready again once it came back
    QTest::qWait(80);
    return wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, timeout_ms);
}

bool add(d_measurement* record)
{
    q_measurement m(record);
    UDB()->add_measurement(&m);
    // The caller hands the record over; it is freed right after the add call, before the wait.
    delete record;
    return settle();
}

fragmeasurements* open_list(screenharness& h, int account_id)
{
    auto* s = qobject_cast<fragmeasurements*>(h.controller()->find(fc_measurements));
    // Null when the class has no screen or it could not be shown; the account id travels as the
    // view argument.
    if (!s || !h.show(fc_measurements, unsigned(account_id)))
        return nullptr;
    // the selection is an option: its commit rebuilds the list once more
    if (!settle() || !wait_until([s] { return !s->building(); }, 20000))
        return nullptr;
    return s;
}

q_measurement* stored(int measurement_id)
{
    return UDB()->get_measurement(measurement_id);
}

} // namespace measfixture

boxwatch::boxwatch()
{
    // Filtering on the application object lets every widget's events pass through here while the
    // watcher lives.
    qApp->installEventFilter(this);
}

boxwatch::~boxwatch()
{
    qApp->removeEventFilter(this);
}

bool boxwatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // standardButton maps each button back to its enum value, NoButton when it is not a
            // standard one.
            escapes << box->standardButton(box->escapeButton());
            defaults << box->standardButton(box->defaultButton());
        }
    }
    // Never consumes the event, so the box shows as usual.
    return false;
}

void shoot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    if (dir.isEmpty())
        return;
    // Posted events first, so pending layout reaches the picture.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(screenharness::save_png(w, dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}
