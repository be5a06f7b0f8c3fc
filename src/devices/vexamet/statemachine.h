#pragma once

#include "chemdb/cq_model.h"
#include "mresult.h"
#include "mz_cm.h"
#include "mz_cm_delta.h"
#include "vx_codes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class vexametdevice;

// Runs the measurement program of one method on the Vexamet, step by step:
// shows texts and prompts through signals, starts device measurements,
// combines the colour measurements in a value stack and reports results.
// Lives on the GUI thread; the device object is reached only through its
// queued operations and its queued signals.
class statemachine : public QObject
{
    Q_OBJECT

public:
    explicit statemachine(QObject* parent = nullptr);
    ~statemachine() override;

    // appended by the result steps; the view sets `saved`
    std::vector<mresult> results;

    bool isFinished() const { return m_finished; }
    bool isStarted() const { return m_started; }
    cq_scenario_ptr getScenario() const { return m_scenario; }
    std::vector<mz_cm>* get_spectradata() { return &m_cms; }

    void loadScenario(int scenario_id);
    void continueExecution();
    // answers askReuseZero() with reuse
    void reuseZero();
    // answers jump() with the index of the chosen alternative
    void jumpSelected(int jumpid);
    void ZeroStop();

    // 2048 and above: the value stack from the top; below: a register of a
    // colour measurement (lists 0-31) or a delta (lists 32-63)
    double GetValue(int address);
    double getVMemAt(int from_top);
    void pushVMemStack(double value);
    void pushVMemStack(const QString& name, double value);

public slots:
    void continueExecutionSlot();
    void reuseZeroSlot();
    void jumpSelectedSlot(int jumpid);
    void skip();
    void abort();

    void onVexametError(vx_error e);
    void onMeasureDone();
    void onMeasureModeSet(int mode);
    void onVexametCalcCalibrationDone();

signals:
    void clearText();
    void askReuseZero();
    void printText(const QString& text);
    void zeroNext();
    void testNext();
    void uiwait(int seconds);
    void jump(const QString& targets);
    void result(int rindex);
    void finished();
    void crashed(const QString& msg);

private:
    // what a step leaves behind: go on at once, or wait for an answer
    enum class flow { next, wait };
    struct fault
    {
        QString text;
    };

    // executes steps until one waits; steps that go on at once run in this
    // loop, not in nested calls
    void run();
    flow execute(cq_vx1state_ptr step);
    // the next step's index for an external or chained continue; false when stopped
    bool advance(bool chained);
    void InitNewMeasurement();
    void finish_with(const char* what);
    void detach_device();
    // a step that cannot go on: crashed, and nothing further runs
    flow stop_with(const QString& msg);
    [[noreturn]] void fail(const QString& what) const;
    QString fault_text(const QString& what) const;
    bool device_ready() const;

    // operand checks: a program step with fewer operands is an error of the program
    void need_addresses(int n) const;
    void need_coefficients(int n) const;
    void need_step_number(int number) const;
    template <typename Read>
    double guarded(Read read);
    double read_value(int address);
    double read_stack(int from_top);
    const mz_cm& measurement(int number) const;

    flow Result(bool a, bool b);
    flow Wait();
    flow Measure();
    flow Arith(const char* name, double (*op)(double, double));
    flow EvaluateAll(const char* name, bool push_top);
    flow Curve(int function);
    flow InitCalc();
    flow First();
    flow OneTimeZero();
    flow Push();
    flow CheckValue();
    flow Jump();
    flow MeasureMode();
    flow JumpIf();
    flow ManualFinish();
    flow CalcCalibration();

    vexametdevice* m_device = nullptr;
    bool m_loaded = false;
    bool m_started = false;
    bool m_finished = false;
    int m_position = 0;
    cq_scenario_ptr m_scenario;
    QList<cq_vx1state_ptr> m_steps;
    cq_vx1state_ptr m_current;
    int m_current_index = 0;
    std::vector<mz_cm> m_cms;
    std::vector<mz_cm_delta> m_deltas;
    std::vector<double> m_stack;

    // run() is on the stack; continue requests are taken by its loop
    bool m_running = false;
    bool m_continue_requested = false;
    bool m_in_step = false;
    bool m_crashed_in_step = false;
};
