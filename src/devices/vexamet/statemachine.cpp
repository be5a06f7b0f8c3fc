/*
 * Runs a stored measurement program one step at a time: loadScenario fetches the steps for the
 * device's sensor revision, and each continue request (from the view, a device callback or a step
 * that goes on by itself) moves run()'s loop one step on. Step functions read operands from colour
 * measurements, deltas or a value stack that only grows, push their result onto that stack, and
 * return next to go on at once or wait to hold until the view or device calls back. Device
 * callbacks are connected for one operation and disconnected when they fire, on abort, or on a new
 * load. A fault thrown by an operand check, or a stop_with, emits crashed and ends the loop.
 */
#include "statemachine.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_vx1state.h"
#include "common/helpers.h"
#include "common/logcategories.h"
#include "mzlib.h"
#include "vexamet_manager.h"
#include "vexametdevice.h"
#include "vx_status.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// a chain of steps that never waits is a program that loops for ever
constexpr int max_chained_steps = 10000;

// the number truncated toward zero, held to the range of int (NaN gives 0)
int to_int(double v)
{
    // Checked first because the clamps below would turn NaN into INT_MAX: std::min(INT_MAX, NaN)
    // returns its first argument.
    if (std::isnan(v))
        return 0;
    // Clamping in double before the cast keeps the conversion defined: 3.9 gives 3, -3.9 gives -3
    // and 1e12 gives INT_MAX.
    return int(std::max(double(INT_MIN), std::min(double(INT_MAX), std::trunc(v))));
}

// Queued so a device signal runs its slot later from this object's event loop, and unique so a
// second connect for an operation already waiting adds no second call.
const Qt::ConnectionType queued_once = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

} // namespace

statemachine::statemachine(QObject* parent) : QObject(parent)
{
    // without a running manager there is no device: a program cannot start
    if (vexamet_manager::get_instance()) {
        // get_vexamet blocks, polling, until the manager is ready with a device; the error signal
        // stays connected for this object's whole life, unlike the per-operation callbacks.
        m_device = vexamet_manager::get_vexamet();
        connect(m_device, &vexametdevice::onError, this, &statemachine::onVexametError);
    }
}

statemachine::~statemachine() = default;

// --- control -----------------------------------------------------------------

void statemachine::loadScenario(int scenario_id)
{
    // Dropping the pending measurement and mode callbacks first keeps a completion from an earlier
    // program from advancing the new one.
    detach_device();
    m_steps.clear();
    m_current.reset();
    results.clear();
    m_cms.clear();
    m_deltas.clear();
    m_stack.clear();
    qCDebug(lc_devices) << "statemachine::loadScenario(int scenario_id): " << scenario_id;
    try {
        // Any exception from the database lookup, like a missing scenario or device, ends in the
        // catch below: crashed is emitted and the state flags are not touched.
        cq_scenario_ptr scenario = CDB()->get_scenario(scenario_id);
        if (!scenario || !m_device)
            throw std::invalid_argument("no such scenario");
        // the programs are stored per sensor revision as the device reports it
        const int revision = m_device->getInfoCopy().getSensorRevision();
        m_steps = CDB()->get_vx1states(scenario, revision);
        m_scenario = scenario;
    } catch (...) {
        emit crashed(QStringLiteral("Scenario ID Invalid"));
        return;
    }
    // Position 0 with m_started false makes the first continue request start a fresh measurement
    // at step index 0 rather than moving on.
    m_loaded = true;
    m_started = false;
    m_finished = false;
    m_position = 0;
    emit clearText();
}

void statemachine::continueExecution()
{
    m_continue_requested = true;
    // a request made while steps run (a view answering at once) is taken by the loop
    if (!m_running)
        run();
}

void statemachine::continueExecutionSlot()
{
    continueExecution();
}

void statemachine::ZeroStop()
{
    // Declining the stored zero simply goes on with the step after the one that asked.
    continueExecution();
}

void statemachine::reuseZero()
{
    if (!m_loaded)
        return;
    // The device's stored zero is appended after any measurements already held, so later steps
    // read it like one the program took itself.
    m_cms.push_back(m_device->getInfoCopy().stored_zero);
    // Looks for the next step with function 21, a marker that does nothing when run; putting the
    // position on it makes run() continue with the step after it, skipping the steps in between.
    // With no marker ahead, the zero is appended but execution is not resumed.
    for (int s = m_position + 1; s < m_steps.size(); ++s) {
        if (m_steps[s]->function == 21) {
            m_position = s;
            continueExecution();
            return;
        }
    }
}

void statemachine::reuseZeroSlot()
{
    reuseZero();
}

void statemachine::jumpSelected(int jumpid)
{
    if (!m_loaded || !m_current)
        return;
    // fail throws outside run() here, so the fault is caught below and reported as crashed.
    try {
        const QList<int>& targets = m_current->addresses;
        if (jumpid < 0 || jumpid >= targets.size())
            fail(QStringLiteral("jump choice %1 beyond the %2 alternatives").arg(jumpid).arg(targets.size()));
        // Targets are 1-based step numbers; position b - 2 is one before index b - 1 because run()
        // increments before executing. For example b = 5 leaves position 3, and the continue runs
        // index 4, which is step 5.
        const int b = targets[jumpid];
        need_step_number(b);
        m_position = b - 2;
        qCDebug(lc_devices) << "[JumpSelected] current Step:" << m_position << "JumpID:" << jumpid << "addrvalue:" << b
                 << "JumpTo:" << b - 2;
    } catch (const fault& f) {
        emit crashed(f.text);
        return;
    }
    continueExecution();
}

void statemachine::jumpSelectedSlot(int jumpid)
{
    jumpSelected(jumpid);
}

void statemachine::skip()
{
    if (!m_loaded || !m_current)
        return;
    auto log_step = [this](int s) { qCDebug(lc_devices) << "s == " << s << " FN ID = " << m_steps[s]->function; };
    log_step(m_position);
    // a scan that finds no stopping step leaves the position where it was
    for (int s = m_position + 1; s < m_steps.size(); ++s) {
        const cq_vx1state_ptr step = m_steps[s];
        log_step(s);
        // Function 2 texts are printed while skipping and 21 markers are passed; a zero step (20)
        // stops the scan only when the device holds a valid stored zero of mode 1; function 3 or 4
        // becomes the current step with its prompt; any other function ends the scan with the
        // position unchanged.
        switch (step->function) {
        case 2:
            emit printText(step->text);
            break;
        case 21:
            break;
        case 20: {
            if (!device_ready()) {
                emit crashed(QStringLiteral("Vexamet not connected!"));
                return;
            }
            const vx_info info = m_device->getInfoCopy();
            if (info.stored_zero_valid && info.stored_zero_mode == 1) {
                // Position and current both point at the zero step, so reuseZero scans for the
                // marker after it and a plain continue resumes right after it.
                m_position = m_current_index = s;
                m_current = step;
                emit askReuseZero();
                return;
            }
            break;
        }
        case 3:
        case 4:
            m_position = m_current_index = s;
            m_current = step;
            emit printText(step->text);
            if (step->function == 3)
                emit zeroNext();
            else
                emit testNext();
            return;
        default:
            return;
        }
    }
}

void statemachine::abort()
{
    // Pending device callbacks are dropped so a late measurement cannot resume the aborted
    // program; with m_loaded false, any later continue does nothing until the next load.
    detach_device();
    m_loaded = false;
    m_started = false;
    m_finished = true;
    emit finished();
}

// --- execution ---------------------------------------------------------------

void statemachine::run()
{
    // Set for the whole loop so that continueExecution calls made from signals emitted inside a
    // step only raise the flag instead of re-entering.
    m_running = true;
    int chained = 0;          // steps in a row that went on without waiting
    bool chained_on = false;  // the request comes from a step that went on by itself
    while (m_continue_requested) {
        m_continue_requested = false;
        if (!m_loaded) {
            if (!chained_on)
                qWarning() << "void statemachine::continueExecution() NOT LOADED";
            break;
        }
        // The first request after a load executes index 0 itself; every later request first moves
        // one step on.
        if (!m_started) {
            m_started = true;
            InitNewMeasurement();
            qCDebug(lc_devices) << "statemachine::continueExecution() measurement started, step = 0";
        } else {
            qCDebug(lc_devices) << "statemachine::continueExecution() step " << m_position << " => " << m_position + 1;
            ++m_position;
        }
        // Moving past the last step is reported as crashed, whether the request came from the view
        // or from a step that went on by itself.
        if (m_position >= m_steps.size()) {
            qCDebug(lc_devices) << m_position << "/" << m_steps.size();
            emit crashed(QStringLiteral("step overflow"));
            // a program whose last step went on by itself has run out of steps
            if (chained_on && !m_finished)
                emit crashed(QStringLiteral("Statemachine ran dry"));
            break;
        }
        m_current = m_steps[m_position];
        m_current_index = m_position;
        helpers::qdbg(m_current->dbg_string());

        flow f = flow::wait;
        bool stopped = false;
        // m_in_step lets guarded() pass faults to the catch below, and m_crashed_in_step records a
        // stop_with; both are reset for each step.
        m_in_step = true;
        m_crashed_in_step = false;
        try {
            f = execute(m_current);
        } catch (const fault& e) {
            emit crashed(e.text);
            stopped = true;
        }
        m_in_step = false;
        // after crashed the view ends the program: nothing further runs
        if (stopped || m_crashed_in_step)
            break;
        // A step returning next requests the following step at once; the counter stops a program
        // whose steps keep going on, such as a JumpIf that keeps jumping back, after 10000 of
        // them.
        if (f == flow::next) {
            m_continue_requested = true;
            chained_on = true;
            if (++chained > max_chained_steps) {
                emit crashed(fault_text(QStringLiteral("more than %1 steps without a wait").arg(max_chained_steps)));
                break;
            }
        } else {
            // Any step that waits resets the chain, even one whose prompt the view answered at
            // once from inside the step.
            chained = 0;
            chained_on = false;
        }
    }
    // A request raised during a step that crashed is dropped here, so nothing runs after crashed.
    m_continue_requested = false;
    m_running = false;
}

void statemachine::InitNewMeasurement()
{
    qCDebug(lc_devices) << "statemachine::InitNewMeasurement()";
    // Each start of a program begins with no stack values, measurements, deltas or results, so
    // addresses refer only to this run.
    m_stack.clear();
    m_cms.clear();
    m_deltas.clear();
    results.clear();
}

statemachine::flow statemachine::execute(cq_vx1state_ptr step)
{
    // Function numbers come from the stored program: 1 to 4 prompt the view and wait, 7 and 8 both
    // measure, 14 and 38 push a copy of the stack top, 21 is a marker that goes straight on, and
    // an unknown number stops the program through stop_with.
    switch (step->function) {
    case 1:
        emit clearText();
        emit printText(step->text);
        return flow::wait;
    case 2:
        emit printText(step->text);
        return flow::wait;
    case 3:
        emit printText(step->text);
        emit zeroNext();
        return flow::wait;
    case 4:
        emit printText(step->text);
        emit testNext();
        return flow::wait;
    case 5:
        // Functions 5, 25 and 26 differ only in the two flags passed to Result.
        return Result(false, false);
    case 6:
        return Wait();
    case 7:
        qCDebug(lc_devices) << "statemachine::MeasureInit()";
        return Measure();
    case 8:
        return Measure();
    case 9:
        return Arith("SupAdd", [](double x, double y) { return x + y; });
    case 10:
        return Arith("SupDiv", [](double x, double y) { return x / y; });
    case 11:
        return EvaluateAll("Polynom", false);
    case 12:
    case 16:
    case 17:
        return Curve(step->function);
    case 13:
        return EvaluateAll("InterLimits", true);
    case 14:
    case 38:
        pushVMemStack(QStringLiteral("InterLimits"), read_stack(0));
        return flow::next;
    case 15:
        return InitCalc();
    case 18:
    case 19:
        return First();
    case 20:
        return OneTimeZero();
    case 21:
        return flow::next;
    case 25:
        return Result(true, false);
    case 26:
        return Result(false, true);
    case 31:
        return Arith("SupSub", [](double x, double y) { return x - y; });
    case 32:
        return Arith("SupMul", [](double x, double y) { return x * y; });
    case 33:
        return Push();
    case 34:
    case 35:
        return CheckValue();
    case 36:
        return Jump();
    case 37:
        return MeasureMode();
    case 39:
        return JumpIf();
    case 40:
        return ManualFinish();
    case 41:
        return CalcCalibration();
    default:
        return stop_with(QStringLiteral("Unexpected function ID: ") + QString::number(step->function));
    }
}

// --- faults --------------------------------------------------------------------

QString statemachine::fault_text(const QString& what) const
{
    // Steps are shown 1-based: a fault at index 4 in a function 9 step reads "Program error at
    // step 5 (function 9): ..."; function 0 is shown when no step is current.
    return QStringLiteral("Program error at step %1 (function %2): %3")
        .arg(m_current_index + 1)
        .arg(m_current ? m_current->function : 0)
        .arg(what);
}

statemachine::flow statemachine::stop_with(const QString& msg)
{
    // Unlike fail, this emits crashed itself and returns normally; the flag tells run() to stop
    // once the step returns.
    m_crashed_in_step = true;
    emit crashed(msg);
    return flow::wait;
}

void statemachine::fail(const QString& what) const
{
    // The thrown fault is caught by run() during a step, by guarded() outside one, or by
    // jumpSelected().
    throw fault{fault_text(what)};
}

void statemachine::need_addresses(int n) const
{
    if (m_current->addresses.size() < n)
        fail(QStringLiteral("needs %1 addresses, has %2").arg(n).arg(m_current->addresses.size()));
}

void statemachine::need_coefficients(int n) const
{
    if (m_current->coefficients.size() < n)
        fail(QStringLiteral("needs %1 coefficients, has %2").arg(n).arg(m_current->coefficients.size()));
}

void statemachine::need_step_number(int number) const
{
    // Step numbers are 1-based, so a program of 8 steps accepts 1 to 8.
    if (number < 1 || number > m_steps.size())
        fail(QStringLiteral("jump target %1 outside the program of %2 steps").arg(number).arg(m_steps.size()));
}

bool statemachine::device_ready() const
{
    // Only a synchronised device counts; any other status makes the device steps stop the program.
    return m_device && m_device->getStatus() == vxs_synchronised;
}

void statemachine::detach_device()
{
    // Only the two per-operation callbacks are disconnected; onError stays connected.
    if (!m_device)
        return;
    disconnect(m_device, &vexametdevice::onMeasurementComplete, this, &statemachine::onMeasureDone);
    disconnect(m_device, &vexametdevice::onMeasureModeSet, this, &statemachine::onMeasureModeSet);
}

// --- value memory --------------------------------------------------------------

template <typename Read>
double statemachine::guarded(Read read)
{
    // inside a step a fault ends the step; a caller outside gets crashed and 0
    if (m_in_step)
        return read();
    try {
        return read();
    } catch (const fault& f) {
        emit crashed(f.text);
        return 0;
    }
}

double statemachine::GetValue(int address)
{
    return guarded([&] { return read_value(address); });
}

double statemachine::getVMemAt(int from_top)
{
    return guarded([&] { return read_stack(from_top); });
}

double statemachine::read_stack(int from_top)
{
    qCDebug(lc_devices) << "VMemAt " << from_top;
    // Index 0 from the top is the last value pushed: with 3 values, from_top 0 reads element 2 and
    // from_top 3 gives -1, a fault. Working in qint64 keeps from_top values near the int limits
    // from overflowing.
    const qint64 index = qint64(m_stack.size()) - 1 - from_top;
    if (index < 0 || index >= qint64(m_stack.size()))
        throw fault{QStringLiteral("memory access out of range: ") + QString::number(index)};
    const double v = m_stack[size_t(index)];
    qCDebug(lc_devices) << "statemachine::getVMemAt(int from_top): from_top = " << from_top << " = " << v;
    return v;
}

double statemachine::read_value(int address)
{
    // Address 2048 is the stack top, 2049 the value below it, and so on.
    if (address >= 2048) {
        const double v = read_stack(address - 2048);
        qCDebug(lc_devices) << "statemachine::GetValue(int address): address = " << address << " = " << v;
        return v;
    }
    if (address < 0)
        fail(QStringLiteral("address %1 invalid").arg(address));
    // Below 2048 an address splits into a list and one of 32 registers: 77 is list 2, register 13,
    // the second lab_ component of the third stored measurement. Lists 32 to 63 (addresses 1024 to
    // 2047) select the deltas instead.
    const int list = address / 32;
    const int reg = address % 32;
    mz_cm cm;
    if (list < 32) {
        helpers::qdbg(QStringLiteral("Selecting CM ID") + QString::number(list));
        if (size_t(list) >= m_cms.size())
            fail(QStringLiteral("address %1 reads colour measurement %2, %3 stored")
                     .arg(address)
                     .arg(list + 1)
                     .arg(m_cms.size()));
        cm = m_cms[size_t(list)];
    } else {
        helpers::qdbg(QStringLiteral("Selecting DELTA CM ID") + QString::number(list - 32));
        if (size_t(list - 32) >= m_deltas.size())
            fail(QStringLiteral("address %1 reads delta %2, %3 stored").arg(address).arg(list - 31).arg(m_deltas.size()));
        // The same register layout serves deltas, so a delta is read through an mz_cm built from
        // it.
        cm = mz_cm(&m_deltas[size_t(list - 32)]);
    }
    qCDebug(lc_devices) << "GetValue: register = " << reg << " listnr = " << list;
    double v = 0;
    // Registers 0-5 read spectra_[0..5], 6-8 xyzbig_, 9-11 yxY_, 12-14 lab_, 15-17 luv_ and 18
    // spectra_[6]; registers 19 to 31 read 0 without a fault.
    if (reg <= 5) {
        v = cm.spectra_[reg];
        qCDebug(lc_devices) << QStringLiteral("cm.spectra_[%1];").arg(reg);
    } else if (reg <= 8) {
        v = cm.xyzbig_[reg - 6];
        qCDebug(lc_devices) << QStringLiteral("cm.xyzbig_[%1];").arg(reg - 6);
    } else if (reg <= 11) {
        v = cm.yxY_[reg - 9];
        qCDebug(lc_devices) << QStringLiteral("cm.yxY_[%1];").arg(reg - 9);
    } else if (reg <= 14) {
        v = cm.lab_[reg - 12];
        qCDebug(lc_devices) << QStringLiteral("cm.lab_[%1];").arg(reg - 12);
    } else if (reg <= 17) {
        v = cm.luv_[reg - 15];
        qCDebug(lc_devices) << QStringLiteral("cm.luv_[%1];").arg(reg - 15);
    } else if (reg == 18) {
        v = cm.spectra_[6];
        qCDebug(lc_devices) << "cm.spectra_[6];";
    }
    qCDebug(lc_devices) << "statemachine::GetValue(int address): address = " << address << " = " << v;
    return v;
}

void statemachine::pushVMemStack(double value)
{
    m_stack.push_back(value);
    qCDebug(lc_devices) << "pushing " << value << " to memory stack";
}

void statemachine::pushVMemStack(const QString& name, double value)
{
    // The name only labels the log line.
    m_stack.push_back(value);
    qCDebug(lc_devices).noquote() << name + QStringLiteral(": pushing ") << value << " to memory stack";
}

const mz_cm& statemachine::measurement(int number) const
{
    // Measurement numbers are 1-based: number 1 is the first stored colour measurement.
    if (number < 1 || size_t(number) > m_cms.size())
        fail(QStringLiteral("measurement %1 not stored, %2 stored").arg(number).arg(m_cms.size()));
    return m_cms[size_t(number - 1)];
}

// --- step functions ----------------------------------------------------------

statemachine::flow statemachine::Result(bool a, bool b)
{
    qCDebug(lc_devices).noquote() << QStringLiteral("statemachine::Result(bool a, bool b): a/b = %1/%2")
                              .arg(a ? QStringLiteral("true") : QStringLiteral("false"),
                                   b ? QStringLiteral("true") : QStringLiteral("false"));
    // Both checks run before anything changes, so a result step that faults records nothing.
    if (m_cms.empty())
        fail(QStringLiteral("no colour measurement stored"));
    const cq_parameter_ptr parameter = m_current->get_parameter();
    if (!parameter)
        fail(QStringLiteral("parameter %1 unknown").arg(m_current->parameter_id));
    // The result value is the top of the stack, left there by the steps before.
    double value = read_stack(0);
    // the first measurement of the program is the zero that later programs may reuse
    m_device->setStoredZero(m_cms.front());

    bool in_range = true;
    // A value outside the parameter's limits is recorded as minus or plus infinity and counts as
    // out of range; a value equal to a limit is in range.
    if (value < parameter->limit_min) {
        value = -std::numeric_limits<double>::infinity();
        in_range = false;
    } else if (value > parameter->limit_max) {
        value = std::numeric_limits<double>::infinity();
        in_range = false;
    }
    mresult r;
    r.parameter_id = m_current->parameter_id;
    r.scenario_id = m_scenario ? m_scenario->id : 0;
    r.value = value;
    results.push_back(r);
    // With a set and the value in range (function 25) the result is only recorded: no result
    // signal, no finish, and the program waits for a continue.
    if (in_range && a)
        return flow::wait;
    emit result(int(results.size()) - 1);
    // Otherwise the view gets the index of the new record; the program finishes when b is set
    // (function 26), on the last step, or on any out-of-range value.
    if (b || m_position == m_steps.size() - 1 || !in_range) {
        m_finished = true;
        qCDebug(lc_devices) << "statemachine finished";
        emit finished();
    }
    return flow::wait;
}

statemachine::flow statemachine::Wait()
{
    // A wait step without a coefficient falls back to 10 seconds; otherwise the first coefficient
    // is truncated, so 2.9 waits 2.
    if (m_current->coefficients.isEmpty()) {
        qWarning() << "MISSING WAIT TIME FOR WAIT-STATE";
        emit uiwait(10);
    } else {
        emit uiwait(to_int(m_current->coefficients.first()));
    }
    return flow::wait;
}

statemachine::flow statemachine::Measure()
{
    qCDebug(lc_devices) << "statemachine::Measure()";
    if (!device_ready())
        return stop_with(QStringLiteral("Vexamet connection lost!"));
    // Connected just before the request, so this measurement's completion resumes the program
    // once, and the slot disconnects itself.
    connect(m_device, &vexametdevice::onMeasurementComplete, this, &statemachine::onMeasureDone, queued_once);
    m_device->measure();
    return flow::wait;
}

statemachine::flow statemachine::Arith(const char* name, double (*op)(double, double))
{
    // Operands are read, never removed: with addresses 2048 and 2049 the two top values are
    // combined and the result goes on top of them.
    need_addresses(2);
    const double x = read_value(m_current->addresses[0]);
    const double y = read_value(m_current->addresses[1]);
    pushVMemStack(QString::fromLatin1(name), op(x, y));
    return flow::next;
}

statemachine::flow statemachine::EvaluateAll(const char* name, bool push_top)
{
    // Every address is read so that an invalid one stops the step, but the values are not used;
    // the pushed value is a copy of the stack top (function 13) or the constant 0.1 (function 11).
    for (int address : m_current->addresses)
        read_value(address);
    pushVMemStack(QString::fromLatin1(name), push_top ? read_stack(0) : 0.1);
    return flow::next;
}

statemachine::flow statemachine::Curve(int function)
{
    const QList<int>& addresses = m_current->addresses;
    const QList<double>& coefficients = m_current->coefficients;
    // Function 17 needs only its first coefficient, truncated and passed as a whole number beside
    // the remaining coefficients; functions 12 and 16 need one coefficient plus three per address,
    // so two addresses need 7.
    if (function == 17) {
        qCDebug(lc_devices) << "POLYINTERPOLATION";
        need_coefficients(1);
    } else {
        need_coefficients(1 + 3 * addresses.size());
    }
    QList<double> values;
    for (int address : addresses)
        values.append(read_value(address));
    if (function == 12)
        pushVMemStack(QStringLiteral("Pow"), mzlib::power(values, coefficients));
    else if (function == 16)
        pushVMemStack(QStringLiteral("Exponential"), mzlib::exponential(values, coefficients));
    else
        pushVMemStack(mzlib::polyinter(values, coefficients.mid(1), to_int(coefficients.first())));
    return flow::next;
}

statemachine::flow statemachine::InitCalc()
{
    // The two addresses are 1-based measurement numbers, not value addresses.
    need_addresses(2);
    const int m0 = m_current->addresses[0];
    const int m1 = m_current->addresses[1];
    qCDebug(lc_devices) << "statemachine::InitCalc(), indeces:" << m0 - 1 << ", " << m1 - 1;
    const mz_cm& a = measurement(m0);
    const mz_cm& b = measurement(m1);
    // Each call adds two deltas, the difference and then the ratio of the same pair; after the
    // first InitCalc, lists 32 (addresses 1024-1055) and 33 (1056-1087) read them.
    m_deltas.emplace_back(&a, &b, mz_cm_delta::difference);
    m_deltas.emplace_back(&a, &b, mz_cm_delta::ratio);
    return flow::next;
}

statemachine::flow statemachine::First()
{
    // All addresses are read, so each must be valid, but only the first value is pushed.
    need_addresses(1);
    QList<double> values;
    for (int address : m_current->addresses)
        values.append(read_value(address));
    pushVMemStack(values.first());
    return flow::next;
}

statemachine::flow statemachine::OneTimeZero()
{
    qCDebug(lc_devices) << "statemachine::OneTimeZero()";
    if (!device_ready())
        return stop_with(QStringLiteral("Vexamet not connected!"));
    // The mode comes from a single address, otherwise 1; a missing, invalid or other-mode stored
    // zero lets the program go on and take its own zero.
    const int mode = m_current->addresses.size() == 1 ? m_current->addresses.first() : 1;
    const vx_info info = m_device->getInfoCopy();
    if (!info.stored_zero_valid || info.stored_zero_mode != mode)
        return flow::next;
    // The view answers with reuseZero, which jumps past the next 21 marker, or with ZeroStop,
    // which goes on with the next step.
    emit askReuseZero();
    return flow::wait;
}

statemachine::flow statemachine::Push()
{
    // Coefficients are pushed in order, so the last ends on top; a step without coefficients
    // pushes nothing.
    for (double c : m_current->coefficients)
        pushVMemStack(QStringLiteral("Push"), c);
    return flow::next;
}

statemachine::flow statemachine::CheckValue()
{
    need_addresses(2);
    // Both addresses are stack addresses (2048 and up); the second is read only to check that it
    // exists. With 2048 and 2049 the stack needs two values and its top is pushed again.
    const double v = read_stack(m_current->addresses[0] - 2048);
    read_stack(m_current->addresses[1] - 2048);
    pushVMemStack(v);
    return flow::next;
}

statemachine::flow statemachine::Jump()
{
    need_addresses(1);
    // The step's text lists the alternatives for the view; the answer comes back through
    // jumpSelected as an index into this step's addresses.
    emit jump(m_current->text);
    return flow::wait;
}

statemachine::flow statemachine::MeasureMode()
{
    if (!device_ready())
        return stop_with(QStringLiteral("Vexamet not connected!"));
    need_coefficients(1);
    // onMeasureModeSet disconnects itself and continues once the device confirms the mode.
    connect(m_device, &vexametdevice::onMeasureModeSet, this, &statemachine::onMeasureModeSet, queued_once);
    m_device->setMeasureMode(to_int(m_current->coefficients.first()));
    return flow::wait;
}

statemachine::flow statemachine::JumpIf()
{
    need_addresses(3);
    // compared as whole numbers, truncated toward zero
    const double x = std::trunc(read_value(m_current->addresses[0]));
    const double y = std::trunc(read_value(m_current->addresses[1]));
    // Truncation happens before comparing: 2.9 against 2.1 compares 2 with 2 and jumps.
    if (x <= y) {
        const int target = m_current->addresses[2];
        need_step_number(target);
        // Target step number t becomes position t - 2; the step returns next, so run() moves one
        // on and executes index t - 1, step t.
        m_position = target - 2;
        qCDebug(lc_devices) << "statemchine::JumpIf called: jumping to step " << m_position;
    } else {
        qCDebug(lc_devices) << "statemchine::JumpIf called: not jumping";
    }
    return flow::next;
}

statemachine::flow statemachine::ManualFinish()
{
    // Ends the program the way abort does, but leaves the device callbacks connected.
    qWarning() << "statemachine is executing manual scenario!";
    m_loaded = false;
    m_started = false;
    m_finished = true;
    emit finished();
    return flow::wait;
}

statemachine::flow statemachine::CalcCalibration()
{
    qCDebug(lc_devices) << "statemachine::CalcCalibration";
    if (!device_ready())
        return stop_with(QStringLiteral("Vexamet connection lost!"));
    // Six addresses are needed; their values come first in the list sent to the device, followed
    // by every coefficient.
    if (m_current->addresses.size() <= 5)
        return stop_with(QStringLiteral("Database error: GCD not enough addresses"));
    QList<double> values;
    for (int k = 0; k < 6; ++k)
        values.append(read_value(m_current->addresses[k]));
    values.append(m_current->coefficients);
    // Completion of the calibration arrives through the measurement-complete signal, so
    // onMeasureDone appends the device's measurements and continues.
    connect(m_device, &vexametdevice::onMeasurementComplete, this, &statemachine::onMeasureDone, queued_once);
    m_device->calCalibrate(values);
    return flow::wait;
}

// --- device callbacks ----------------------------------------------------------

void statemachine::onMeasureDone()
{
    // Disconnecting first means one completion resumes one waiting step; a later completion
    // without a new request is ignored.
    disconnect(m_device, &vexametdevice::onMeasurementComplete, this, &statemachine::onMeasureDone);
    // Every measurement in the device's info copy is appended, in order, after those already
    // stored.
    const std::vector<mz_cm> measured = m_device->getInfoCopy().colour_measurements;
    qCDebug(lc_devices) << "Measurement done, saving " << measured.size() << " colormeasurements";
    for (const mz_cm& cm : measured) {
        m_cms.push_back(cm);
        helpers::qdbg(cm.toString());
    }
    continueExecution();
}

void statemachine::onMeasureModeSet(int)
{
    disconnect(m_device, &vexametdevice::onMeasureModeSet, this, &statemachine::onMeasureModeSet);
    continueExecution();
}

void statemachine::onVexametCalcCalibrationDone()
{
    continueExecution();
}

void statemachine::onVexametError(vx_error e)
{
    // Errors outside a running program are ignored, as are error codes other than these three.
    if (!m_started || m_finished)
        return;
    QString text;
    switch (e) {
    case vxe_protocol:
        text = QStringLiteral("Vexamet device protocol failure (check for updates)");
        break;
    case vxe_measurement:
        text = QStringLiteral("Vexamet device failed to execute measurement");
        break;
    case vxe_colour:
        text = QStringLiteral("Color conversion failed");
        break;
    default:
        return;
    }
    // The program is ended before crashed is emitted, so a view reacting to crashed already sees
    // it finished.
    detach_device();
    m_loaded = false;
    m_started = false;
    m_finished = true;
    emit finished();
    emit crashed(text);
}
