#pragma once

#include "support/cdbfixture.h"
#include "support/udbworkerfixture.h"

#include <QList>
#include <QString>
#include <QStringList>

class q_account;
class q_measurement;
class q_wtp;
class udbcontainer;

// Installs the English catalogue, so tests read
// the English texts that users see. False when it cannot be loaded.
bool install_english();

// English texts and the GUI thread's chemistry and user-database proxies, loaded from the
// standard chemistry fixture (scenario 12 "chlorine (free)" measures parameter
// 1 in mg/l at resolution 0.01; parameter 3 names a missing unit) plus extra
// statements, and from a user database holding content.
class reportenv
{
public:
    explicit reportenv(const QStringList& cdb_extra = {}, udbcontainer* udb_content = nullptr);
    ~reportenv();
    bool ready() const { return m_ready; }

private:
    cdbfixture m_cdb;
    udbworkerfixture m_udb;
    bool m_ready = false;
};

// Screen-side objects as the screens hand them to the writers (owned by the
// caller).
q_account* make_account(int id, const QString& forename, const QString& surname);
q_measurement* make_measurement(int id, int account_id, qint64 timestamp, double value = 7.2,
                                int scenario_id = 12, int parameter_id = 1, double low = 7.0, double high = 7.6);
q_wtp* make_product(const QString& name, int unit_id, double amount, double change, double change_amount,
                    int change_unit);

// Runs a tool and returns its standard output; empty when it failed.
QString run_tool(const QString& program, const QStringList& arguments, int* exit_code = nullptr);
