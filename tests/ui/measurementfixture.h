#pragma once

#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "userdb/udbcontainer.h"

#include <QDateTime>
#include <QMessageBox>
#include <QObject>

#include <memory>

class fragmeasurements;
class q_measurement;

// Accounts and measurements for the measurement screens. Times are relative to
// the moment the fixture is built.
namespace measfixture {

// one measurement record with every column set
d_measurement* measurement(int id, int account, qint64 timestamp, int scenario, int parameter, double value);
d_account* account(int id, const QString& forename, const QString& surname, const QString& customer_id);

// Three accounts: 1 Anna Berg (C-17, pool 12.5 m³) with four measurements,
// 2 bob Zeller without customer id and none, 3 Carla Moser (K9) with one.
// Account 1, newest first: 2 (a day ago, free chlorine 1.2), 4 (two days ago,
// a parameter the chemistry database lacks), 1 (three days ago, total
// chlorine 0.62), 3 (forty days ago, pH +∞).
udbcontainer* sample(qint64 now);

// stores the measurement record as a new row of the account (id and revision
// taken by the worker) and waits for the commit
bool add(d_measurement* record);

// waits until every write reached the worker and came back
bool settle(int timeout_ms = 10000);

// the measurement list, shown for the account and built to the last row
fragmeasurements* open_list(screenharness& h, int account_id);

// a fresh object of the current revision, or null
q_measurement* stored(int measurement_id);

} // namespace measfixture

// Records the escape and default buttons of every message box shown while it lives.
class boxwatch : public QObject
{
    Q_OBJECT
public:
    boxwatch();
    ~boxwatch() override;
    QList<QMessageBox::StandardButton> escapes;
    QList<QMessageBox::StandardButton> defaults;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// the window as drawn, saved for looking at when TELLAMO_SHOTS names a folder
void shoot(QWidget* w, const QString& name);
