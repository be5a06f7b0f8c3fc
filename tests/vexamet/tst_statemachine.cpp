/*
 * Drives the statemachine interpreter against a simulated Vexamet session, with small programs
 * written as rows into a temporary chemistry database. initTestCase writes every table row and
 * named program under its own scenario id, loads the database through the controller and brings
 * the simulated device to synchronised. Each test builds a fresh statemachine and an smdriver that
 * records its signals as event strings; with autorun off the test answers each stop itself.
 * Spectra queued on the simulator are consumed one per device measurement, and outcomes are read
 * back from the events, the value stack, the stored colour measurements and the commands the
 * simulator received. The session and database are shared by all tests, so a stored zero carries
 * from one test to the next unless reset.
 */
#include "arrivals.h"
#include "smdriver.h"
#include "smprograms.h"
#include "vxsessionfixture.h"

#include "support/cdbfixture.h"
#include "support/logcapture.h"

#include "app/metatypes.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_scenario.h"
#include "devices/vexamet/mz_cm_delta.h"
#include "devices/vexamet/statemachine.h"
#include "devices/vexamet/vexametdevice.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// The interpreter over the simulated Vexamet with small programs written into
// a chemistry fixture: every function id, the value memory, jumps, the
// program faults and the device's answers.
class tst_statemachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void function_ids_data();
    void function_ids();
    void program_faults_data();
    void program_faults();
    void result_steps_data();
    void result_steps();
    void zero_and_test_into_deltas();
    void answers_given_at_once();
    void address_map();
    void value_stack_out_of_range();
    void load_and_control();
    void abandoned_measurement();
    void skip_data();
    void skip();
    void jump_back_to_the_first_step();
    void one_time_zero_data();
    void one_time_zero();
    void device_steps();
    void device_errors_data();
    void device_errors();
    void disconnected_device_data();
    void disconnected_device();

private:
    // runs the program with the driver until it finishes or crashes
    void run(statemachine& sm, smdriver& driver, int scenario);
    // the value stack from the top, read until the first read out of range
    static QList<double> stack_of(statemachine& sm);
    void reset_stored_zero();

    // Simulated device session, created in initTestCase once the database is complete and
    // destroyed first in cleanupTestCase.
    std::unique_ptr<vxsessionfixture> m_vx;
    // Builds the SQLite chemistry file that the controller loads.
    cdbfixture m_cdb;
};

namespace {

// texts of the fixture's extra templates
const char* const fill = "Fill the cuvette";
const char* const insert_zero = "Insert the zero sample";
const char* const insert_test = "Insert the test sample";
const char* const which_way = "Which way?";
// Ids 50 to 53 in this order; initTestCase inserts template rows and language-1 texts under the
// same ids, in the order fill, insert_zero, insert_test, which_way, so both must stay aligned.
enum { t_fill = 50, t_zero, t_test, t_which };

// zero and test spectra the simulator answers, in this order
const QList<double> zero_spectra{1000, 1000, 1000, 1000, 1000, 1000, 1000};
// Channel 6 is 950, which value_stack_out_of_range reads back through register 18.
const QList<double> test_spectra{900, 800, 700, 600, 500, 400, 950};

// One program and what it must produce: the events in order, the value stack afterwards, and how
// many spectra the simulator must hand out.
struct program_case
{
    const char* name;
    // Brace form {function, addresses, coefficients, parameter, template}, as the fault texts
    // about addresses, coefficients and parameters show; trailing parts may be left out.
    QList<smstep> steps;
    int measurements; // device measurements the program takes
    QStringList events;
    QList<double> stack; // top first
    // Answers the driver gives to jump questions, used in order.
    QList<int> jump_choices = {};
    int stored = -1; // colour measurements kept, when not one per device measurement
};

// Event text the driver records for a print of the given template text.
QString P(const char* text)
{
    return QStringLiteral("print:") + QLatin1String(text);
}
QString C(const QString& text)
{
    return QStringLiteral("crashed:") + text;
}
const QString F = QStringLiteral("finished");

// Same expected value as the exponential row in tst_mzlib, for program case 16.
double exponential_of_half()
{
    return 1 + 2 * std::pow(std::pow(2.71828182846, 1.0), 0.5);
}

// Built once on first use; row n becomes scenario 1000 + n, so the row order fixes every id and
// must be the same when initTestCase writes the programs and when the test reads them.
const QList<program_case>& function_cases()
{
    static const QList<program_case> cases = [] {
        QList<program_case> c;
        c << program_case{"1 print after clear", {{1, {}, {}, 0, t_fill}, {40}}, 0,
                          {QStringLiteral("clear"), P(fill), F}, {}};
        c << program_case{"2 print", {{2, {}, {}, 0, t_fill}, {40}}, 0, {P(fill), F}, {}};
        c << program_case{"3 zero prompt", {{3, {}, {}, 0, t_zero}, {40}}, 0,
                          {P(insert_zero), QStringLiteral("zero"), F}, {}};
        c << program_case{"4 test prompt", {{4, {}, {}, 0, t_test}, {40}}, 0,
                          {P(insert_test), QStringLiteral("test"), F}, {}};
        // Function 8 measures first, because a result step refuses to run without a stored colour
        // measurement.
        c << program_case{"5 result", {{8}, {33, {}, {4.5}}, {5, {}, {}, 1}, {40}}, 1,
                          {QStringLiteral("result:0"), F}, {4.5}};
        // 120.9 seconds are reported as 120; without a time the wait is 10.
        c << program_case{"6 wait truncated", {{6, {}, {120.9}}, {40}}, 0, {QStringLiteral("wait:120"), F}, {}};
        c << program_case{"6 wait without time", {{6}, {40}}, 0, {QStringLiteral("wait:10"), F}, {}};
        c << program_case{"7 measure init", {{7}, {40}}, 1, {F}, {}};
        c << program_case{"8 measure", {{8}, {8}, {40}}, 2, {F}, {}};
        // Push puts its last value on top, so {3, 2} leaves 2 at 2048 and 3 at 2049; add pushes 2
        // + 3 = 5 above them.
        c << program_case{"9 add", {{33, {}, {3, 2}}, {9, {2048, 2049}}, {40}}, 0, {F}, {5, 2, 3}};
        // Divide is 2048 over 2049, 2 / 3; with 0 below, 2 / 0 pushes infinity rather than
        // faulting.
        c << program_case{"10 divide", {{33, {}, {3, 2}}, {10, {2048, 2049}}, {40}}, 0, {F}, {2.0 / 3.0, 2, 3}};
        c << program_case{"10 divide by zero", {{33, {}, {0, 2}}, {10, {2048, 2049}}, {40}}, 0, {F},
                          {std::numeric_limits<double>::infinity(), 2, 0}};
        c << program_case{"11 polynom", {{33, {}, {3, 2}}, {11, {2048, 2049}}, {40}}, 0, {F}, {0.1, 2, 3}};
        // Power follows the mzlib rule: 3 with {1, 2, 2, 1} gives 33.
        c << program_case{"12 power", {{33, {}, {3}}, {12, {2048}, {1, 2, 2, 1}}, {40}}, 0, {F}, {33, 3}};
        c << program_case{"13 interlimits", {{33, {}, {3, 2}}, {13, {2049}}, {40}}, 0, {F}, {2, 2, 3}};
        c << program_case{"14 log", {{33, {}, {3, 2}}, {14}, {40}}, 0, {F}, {2, 2, 3}};
        // Measurements 1 and 2 make the deltas; 1058 reads channel 2 of the ratio, 700 / 1000 =
        // 0.7, and 1024 channel 0 of the difference, 1000 − 900 = 100, which ends on top.
        c << program_case{"15 difference and ratio",
                          {{8}, {8}, {15, {1, 2}}, {18, {1058}}, {18, {1024}}, {40}}, 2, {F}, {100, 0.7}};
        c << program_case{"16 exponential", {{33, {}, {0.5}}, {16, {2048}, {1, 2, 1, 0}}, {40}}, 0, {F},
                          {exponential_of_half(), 0.5}};
        // With 2 in front of the mzlib row's {4, 0, 10, 100}, the result at 0.5 is that row's
        // 4.75.
        c << program_case{"17 polynomial", {{33, {}, {0.5}}, {17, {2048}, {2, 4, 0, 10, 100}}, {40}}, 0, {F},
                          {4.75, 0.5}};
        // Pushes the value at the first address, 2049, which holds 3.
        c << program_case{"18 first value", {{33, {}, {3, 2}}, {18, {2049, 2048}}, {40}}, 0, {F}, {3, 2, 3}};
        c << program_case{"19 first value", {{33, {}, {3, 2}}, {19, {2049, 2048}}, {40}}, 0, {F}, {3, 2, 3}};
        // No stored zero of mode 7, so the offer emits nothing and the program goes on to the
        // print.
        c << program_case{"20 no stored zero of the mode", {{20, {7}}, {2, {}, {}, 0, t_fill}, {40}}, 0,
                          {P(fill), F}, {}};
        c << program_case{"21 continue marker", {{21}, {2, {}, {}, 0, t_fill}, {40}}, 0, {P(fill), F}, {}};
        c << program_case{"25 result in range", {{8}, {33, {}, {4.5}}, {25, {}, {}, 1}, {40}}, 1, {}, {4.5}};
        c << program_case{"26 result and finish", {{8}, {33, {}, {4.5}}, {26, {}, {}, 1}, {40}}, 1,
                          {QStringLiteral("result:0"), F}, {4.5}};
        c << program_case{"31 subtract", {{33, {}, {3, 2}}, {31, {2048, 2049}}, {40}}, 0, {F}, {-1, 2, 3}};
        c << program_case{"32 multiply", {{33, {}, {3, 2}}, {32, {2048, 2049}}, {40}}, 0, {F}, {6, 2, 3}};
        c << program_case{"33 push", {{33, {}, {1.5, 2.5}}, {40}}, 0, {F}, {2.5, 1.5}};
        c << program_case{"34 check value", {{33, {}, {3, 2}}, {34, {2049, 2048}}, {40}}, 0, {F}, {3, 2, 3}};
        c << program_case{"35 check value", {{33, {}, {3, 2}}, {35, {2049, 2048}}, {40}}, 0, {F}, {3, 2, 3}};
        // Choice 1 picks the second address, 3, so the zero text at step 3 is printed and the fill
        // print at step 2 is passed over.
        c << program_case{"36 jump question",
                          {{36, {4, 3}, {}, 0, t_which}, {2, {}, {}, 0, t_fill}, {2, {}, {}, 0, t_zero}, {40}},
                          0, {QStringLiteral("jump:") + which_way, P(insert_zero), F}, {}, {1}};
        c << program_case{"37 measure mode", {{37, {}, {2}}, {40}}, 0, {F}, {}};
        c << program_case{"38 interlimits", {{33, {}, {3, 2}}, {38}, {40}}, 0, {F}, {2, 2, 3}};
        // Target 4 is the fourth step, the finish: the fill print at step 3 is skipped with 2.9 at
        // 2048 and 2.1 at 2049, and printed with 3.5 and 2.
        c << program_case{"39 jump taken (2.9 and 2.1)",
                          {{33, {}, {2.1, 2.9}}, {39, {2048, 2049, 4}}, {2, {}, {}, 0, t_fill}, {40}}, 0, {F},
                          {2.9, 2.1}};
        c << program_case{"39 jump not taken",
                          {{33, {}, {2, 3.5}}, {39, {2048, 2049, 4}}, {2, {}, {}, 0, t_fill}, {40}}, 0,
                          {P(fill), F}, {3.5, 2}};
        c << program_case{"40 manual finish", {{40}, {2, {}, {}, 0, t_fill}}, 0, {F}, {}};
        // The calibration computation adds a colour measurement from the device's answer without a
        // new spectrum, so two are stored for one measurement; address 32, channel 0 of the
        // second, reads 1 from the payload "1 2 3 4 5 6".
        c << program_case{"41 calibration computation", {{8}, {41, {0, 1, 2, 3, 4, 5}, {7.5}}, {18, {32}}, {40}},
                          1, {F}, {1}, {}, 2};
        // Ids the interpreter does not know crash with that id, after the push before them has
        // run.
        for (int id : {0, 22, 23, 24, 27, 28, 29, 30, 42}) {
            // program_case keeps only a char pointer, so the generated names are held in this
            // static list for as long as the table exists.
            static QList<QByteArray> names;
            names << "unknown " + QByteArray::number(id);
            c << program_case{names.last().constData(), {{33, {}, {1}}, {id}, {40}}, 0,
                              {C(QStringLiteral("Unexpected function ID: ") + QString::number(id))}, {1}};
        }
        return c;
    }();
    return cases;
}

// Crash text for a program fault, naming the one-based step and its function id.
QString fault(int step, int function, const QString& what)
{
    return C(QStringLiteral("Program error at step %1 (function %2): %3").arg(step).arg(function).arg(what));
}

const QList<program_case>& fault_cases()
{
    static const QList<program_case> cases = [] {
        QList<program_case> c;
        // Each colour measurement occupies 32 addresses, so 38 is register 6 of measurement 2, and
        // with none stored the read faults.
        c << program_case{"colour measurement not stored", {{33, {}, {1}}, {18, {38}}, {40}}, 0,
                          {fault(2, 18, "address 38 reads colour measurement 2, 0 stored")}, {1}};
        c << program_case{"delta not stored", {{8}, {18, {1058}}, {40}}, 1,
                          {fault(2, 18, "address 1058 reads delta 2, 0 stored")}, {}};
        c << program_case{"negative address", {{33, {}, {1}}, {9, {2048, -1}}, {40}}, 0,
                          {fault(2, 9, "address -1 invalid")}, {1}};
        c << program_case{"add with one address", {{33, {}, {1}}, {9, {2048}}, {40}}, 0,
                          {fault(2, 9, "needs 2 addresses, has 1")}, {1}};
        c << program_case{"first value without address", {{33, {}, {1}}, {19}, {40}}, 0,
                          {fault(2, 19, "needs 1 addresses, has 0")}, {1}};
        c << program_case{"power short of coefficients", {{33, {}, {1}}, {12, {2048}, {1, 2, 2}}, {40}}, 0,
                          {fault(2, 12, "needs 4 coefficients, has 3")}, {1}};
        c << program_case{"exponential of two values short", {{33, {}, {1}}, {16, {2048, 2048}, {1, 2, 1, 0}}, {40}},
                          0, {fault(2, 16, "needs 7 coefficients, has 4")}, {1}};
        c << program_case{"polynomial without coefficients", {{33, {}, {1}}, {17, {2048}}, {40}}, 0,
                          {fault(2, 17, "needs 1 coefficients, has 0")}, {1}};
        c << program_case{"measure mode without mode", {{37}, {40}}, 0,
                          {fault(1, 37, "needs 1 coefficients, has 0")}, {}};
        c << program_case{"conditional jump without target", {{33, {}, {1, 1}}, {39, {2048, 2049}}, {40}}, 0,
                          {fault(2, 39, "needs 3 addresses, has 2")}, {1, 1}};
        // Steps count from 1, so a three-step program accepts targets 1 to 3 only.
        c << program_case{"conditional jump past the end", {{33, {}, {1, 1}}, {39, {2048, 2049, 4}}, {40}}, 0,
                          {fault(2, 39, "jump target 4 outside the program of 3 steps")}, {1, 1}};
        c << program_case{"conditional jump to step 0", {{33, {}, {1, 1}}, {39, {2048, 2049, 0}}, {40}}, 0,
                          {fault(2, 39, "jump target 0 outside the program of 3 steps")}, {1, 1}};
        c << program_case{"difference of a missing measurement", {{8}, {15, {1, 2}}, {40}}, 1,
                          {fault(2, 15, "measurement 2 not stored, 1 stored")}, {}};
        // Measurement numbers are one-based too, so 0 is refused just as a missing 2 is.
        c << program_case{"difference of measurement 0", {{8}, {15, {0, 1}}, {40}}, 1,
                          {fault(2, 15, "measurement 0 not stored, 1 stored")}, {}};
        c << program_case{"result without colour measurement", {{33, {}, {1}}, {5, {}, {}, 1}, {40}}, 0,
                          {fault(2, 5, "no colour measurement stored")}, {1}};
        c << program_case{"result of an unknown parameter", {{8}, {33, {}, {1}}, {5, {}, {}, 99}, {40}}, 1,
                          {fault(3, 5, "parameter 99 unknown")}, {1}};
        // With one alternative, choice 5 is refused after the question has been shown.
        c << program_case{"jump choice beyond the alternatives",
                          {{36, {3}, {}, 0, t_which}, {2, {}, {}, 0, t_fill}, {40}}, 0,
                          {QStringLiteral("jump:") + which_way, fault(1, 36, "jump choice 5 beyond the 1 alternatives")},
                          {}, {5}};
        c << program_case{"jump choice outside the program",
                          {{36, {7}, {}, 0, t_which}, {2, {}, {}, 0, t_fill}, {40}}, 0,
                          {QStringLiteral("jump:") + which_way,
                           fault(1, 36, "jump target 7 outside the program of 3 steps")},
                          {}, {0}};
        c << program_case{"jump question without alternatives", {{36, {}, {}, 0, t_which}, {40}}, 0,
                          {fault(1, 36, "needs 1 addresses, has 0")}, {}};
        // a backward loop with no wait ends instead of running for ever
        c << program_case{"endless loop", {{33, {}, {1, 0}}, {21}, {39, {2048, 2049, 2}}, {40}}, 0,
                          {fault(3, 39, "more than 10000 steps without a wait")}, {0, 1}};
        // With nothing pushed, reading 2048 indexes entry -1 of the stack and crashes as a memory
        // error, not as a program fault.
        c << program_case{"empty stack in a step", {{9, {2048, 2049}}, {40}}, 0,
                          {C(QStringLiteral("memory access out of range: -1"))}, {}};
        c << program_case{"check value of a missing entry", {{33, {}, {1}}, {34, {2048, 2049}}, {40}}, 0,
                          {C(QStringLiteral("memory access out of range: -1"))}, {1}};
        // Six addresses are needed; the shortfall comes back through the database error text
        // rather than as a program fault.
        c << program_case{"calibration computation with five addresses", {{8}, {41, {0, 1, 2, 3, 4}}, {40}}, 1,
                          {C(QStringLiteral("Database error: GCD not enough addresses"))}, {}};
        c << program_case{"computing past the end", {{33, {}, {1}}, {21}}, 0,
                          {C(QStringLiteral("step overflow")), C(QStringLiteral("Statemachine ran dry"))}, {1}};
        // The print stops the program; the continue that follows finds no further step.
        c << program_case{"continue after the last step", {{2, {}, {}, 0, t_fill}}, 0,
                          {P(fill), C(QStringLiteral("step overflow"))}, {}};
        return c;
    }();
    return cases;
}

// One result step for parameter 1 over a pushed value; recorded is the value the result keeps, and
// last leaves off the closing finish step.
struct result_case
{
    const char* name;
    int function;
    double value;
    bool last;
    QStringList events;
    double recorded;
    bool ends_here; // the result step finished the program, not the step after it
};

const QList<result_case>& result_cases()
{
    const double inf = std::numeric_limits<double>::infinity();
    // Limits are inclusive: 10.0 and 0.0 are kept as they are, while 10.01 is recorded as +inf and
    // -0.5 as -inf, and those rows end the program at the result step.
    const QStringList rf{QStringLiteral("result:0"), F};
    // parameter 1 measures from 0 to 10
    static const QList<result_case> cases{
        {"5 inside", 5, 4.5, false, rf, 4.5, false},
        {"5 on the upper limit", 5, 10.0, false, rf, 10.0, false},
        {"5 on the lower limit", 5, 0.0, false, rf, 0.0, false},
        {"5 above", 5, 10.01, false, rf, inf, true},
        {"5 below", 5, -0.5, false, rf, -inf, true},
        {"5 as the last step", 5, 4.5, true, rf, 4.5, true},
        {"25 inside, silent until continued", 25, 4.5, false, {F}, 4.5, false},
        {"25 above", 25, 11.0, false, rf, inf, true},
        {"26 inside", 26, 4.5, false, rf, 4.5, true},
    };
    return cases;
}

// the driver's jump answers and the simulator's spectra for a table row
void prepare(smdriver& driver, vexametsim& sim, const program_case& c)
{
    driver.jump_choices = c.jump_choices;
    for (int n = 0; n < c.measurements; ++n)
        sim.queue_spectra({n == 0 ? zero_spectra : test_spectra});
}

// Each table has its own block of ids; they stay apart while every table has fewer than 500 rows,
// since the named programs start at 3500.
int function_scenario(int row)
{
    return 1000 + row;
}
int fault_scenario(int row)
{
    return 2000 + row;
}
int result_scenario(int row)
{
    return 3000 + row;
}

// further programs, each with its own scenario id
enum {
    // Consecutive ids from 3500, each written by named_programs except sc_only_rev1, which
    // initTestCase writes for sensor revision 1 only.
    sc_part_example = 3500,
    sc_address_map,
    sc_one_value,
    sc_one_cm,
    sc_only_rev1,
    sc_skip_to_test,
    sc_skip_to_end,
    sc_skip_to_zero,
    sc_jump_first,
    sc_store_zero,
    sc_zero_offer,
    sc_zero_offer_two_modes,
    sc_zero_offer_no_marker,
    sc_device_steps,
    sc_wait_at_print,
    sc_measure,
    sc_offer,
    sc_mode,
    sc_gcd,
};

QMap<int, QList<smstep>> named_programs()
{
    QMap<int, QList<smstep>> p;
    // Mode 0, an offer of a mode-1 zero, the zero prompt and measure init, then a test prompt, a
    // 120 s wait, a measurement, the deltas, reads of 1058 and 38, and the finish.
    p[sc_part_example] = {{37, {}, {0}}, {1, {}, {}, 0, t_fill}, {20, {1}}, {3, {}, {}, 0, t_zero}, {7},
                          {1, {}, {}, 0, t_fill}, {21}, {2, {}, {}, 0, t_fill}, {2, {}, {}, 0, t_fill},
                          {4, {}, {}, 0, t_test}, {6, {}, {120}}, {8}, {15, {1, 2}}, {18, {1058}}, {18, {38}}, {40}};
    p[sc_address_map] = {{8}, {8}, {15, {1, 2}}, {40}};
    p[sc_one_value] = {{33, {}, {1}}, {40}};
    p[sc_one_cm] = {{8}, {40}};
    // Each skip program opens with a 30 s wait, where the test calls skip.
    p[sc_skip_to_test] = {{6, {}, {30}}, {2, {}, {}, 0, t_fill}, {21}, {4, {}, {}, 0, t_test},
                          {2, {}, {}, 0, t_which}, {40}};
    p[sc_skip_to_end] = {{6, {}, {30}}, {2, {}, {}, 0, t_fill}, {21}};
    p[sc_skip_to_zero] = {{6, {}, {30}}, {20, {1}}, {3, {}, {}, 0, t_zero}, {40}};
    p[sc_jump_first] = {{2, {}, {}, 0, t_fill}, {36, {1, 4}, {}, 0, t_which}, {2, {}, {}, 0, t_zero}, {40}};
    // Measures in mode 1 and ends at result step 26, leaving that measurement as the stored zero
    // for later offers.
    p[sc_store_zero] = {{37, {}, {1}}, {8}, {33, {}, {1}}, {26, {}, {}, 1}};
    p[sc_zero_offer] = {{20, {1}}, {3, {}, {}, 0, t_zero}, {8}, {21}, {2, {}, {}, 0, t_fill}, {40}};
    p[sc_zero_offer_two_modes] = {{20, {2, 3}}, {3, {}, {}, 0, t_zero}, {8}, {21}, {2, {}, {}, 0, t_fill}, {40}};
    p[sc_zero_offer_no_marker] = {{20, {1}}, {2, {}, {}, 0, t_fill}, {40}};
    // Mode 2, one measurement, then a calibration computation over registers 0 to 5 with
    // coefficient 7.5.
    p[sc_device_steps] = {{37, {}, {2}}, {8}, {41, {0, 1, 2, 3, 4, 5}, {7.5}}, {40}};
    p[sc_wait_at_print] = {{2, {}, {}, 0, t_fill}, {2, {}, {}, 0, t_zero}, {40}};
    p[sc_measure] = {{8}, {40}};
    p[sc_offer] = {{20}, {40}};
    p[sc_mode] = {{37, {}, {1}}, {40}};
    p[sc_gcd] = {{41, {0, 1, 2, 3, 4, 5}}, {40}};
    return p;
}

} // namespace

void tst_statemachine::initTestCase()
{
    register_metatypes();
    QStringList extra{
        "INSERT INTO text_templates VALUES (50, 0), (51, 0), (52, 0), (53, 0)",
        QStringLiteral("INSERT INTO ci18n (type_id, language_id, model_id, i18n) VALUES"
                       " ('texttemplates', 1, 50, '%1'), ('texttemplates', 1, 51, '%2'),"
                       " ('texttemplates', 1, 52, '%3'), ('texttemplates', 1, 53, '%4')")
            .arg(fill, insert_zero, insert_test, which_way),
    };
    // One counter is passed to every smprogram_rows call below.
    int id = 1000;
    for (int n = 0; n < function_cases().size(); ++n)
        extra << smprogram_rows(function_scenario(n), 2, function_cases()[n].steps, id);
    for (int n = 0; n < fault_cases().size(); ++n)
        extra << smprogram_rows(fault_scenario(n), 2, fault_cases()[n].steps, id);
    for (int n = 0; n < result_cases().size(); ++n) {
        const result_case& r = result_cases()[n];
        // Measure, push the value, then the result step for parameter 1; the finish step is
        // appended unless the row tests a result as the last step.
        QList<smstep> p{{8}, {33, {}, {r.value}}, {r.function, {}, {}, 1}};
        if (!r.last)
            p << smstep{40};
        extra << smprogram_rows(result_scenario(n), 2, p, id);
    }
    const QMap<int, QList<smstep>> named = named_programs();
    for (auto it = named.begin(); it != named.end(); ++it)
        extra << smprogram_rows(it.key(), 2, it.value(), id);
    // a program the device's sensor revision (2) does not find
    extra << smprogram_rows(sc_only_rev1, 1, {{40}}, id);
    // An empty path means the fixture could not build the file.
    const QString path = m_cdb.create(QStringLiteral("cdb.sqlite"), extra);
    QVERIFY(!path.isEmpty());
    ccontroller::initialize();
    CDB()->proxy_init(1);
    CDB()->source_sqlite(path);
    // The controller loads in the background; scenario lookups need the complete state, so this
    // waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(CDB()->state(), cps_complete, 10000);

    m_vx = std::make_unique<vxsessionfixture>();
    QVERIFY(m_vx->start());
    // Tests begin only once the simulated session is synchronised.
    QVERIFY(m_vx->connect_until(vxs_synchronised));
    // device_steps reads 6 from the last channel of this payload in the measurement the
    // calibration computation adds.
    m_vx->sim.set_colour_payload(QStringLiteral("1 2 3 4 5 6"));
}

void tst_statemachine::cleanupTestCase()
{
    m_vx.reset();
    ccontroller::exit();
    ccontroller::shutdown();
}

void tst_statemachine::run(statemachine& sm, smdriver& driver, int scenario)
{
    // Loading emits a clear, so the events are emptied after it and before the first continue.
    sm.loadScenario(scenario);
    driver.events.clear();
    sm.continueExecution();
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 10000);
    // nothing follows the end
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QList<double> tst_statemachine::stack_of(statemachine& sm)
{
    QSignalSpy crashed(&sm, &statemachine::crashed);
    QList<double> out;
    // A fresh spy, so crashes from earlier in the test do not cut the read short; 100 reads bound
    // the loop.
    for (int n = 0; n < 100; ++n) {
        const double v = sm.getVMemAt(n);
        // The read that goes out of range still returns a value; it is dropped here.
        if (crashed.count())
            break;
        out << v;
    }
    return out;
}

void tst_statemachine::reset_stored_zero()
{
    // a calibration forgets the stored zero
    arrivals done(m_vx->device(), &vexametdevice::onCalibrationComplete);
    m_vx->device()->calibrate();
    QTRY_COMPARE_WITH_TIMEOUT(done.count, 1, 10000);
    QVERIFY(!m_vx->device()->getInfoCopy().stored_zero_valid);
}

void tst_statemachine::function_ids_data()
{
    QTest::addColumn<int>("row");
    for (int n = 0; n < function_cases().size(); ++n)
        QTest::newRow(function_cases()[n].name) << n;
}

void tst_statemachine::function_ids()
{
    QFETCH(int, row);
    const program_case& c = function_cases()[row];
    statemachine sm;
    smdriver driver(&sm);
    prepare(driver, m_vx->sim, c);
    sm.loadScenario(function_scenario(row));
    driver.events.clear();
    sm.continueExecution();
    // Only the silent in-range result 25 has an empty event list.
    if (c.events.isEmpty()) {
        // a result step that waits silently: the program goes on when asked
        QTRY_COMPARE(int(sm.results.size()), 1);
        QCoreApplication::processEvents();
        QCOMPARE(driver.events, QStringList());
        QVERIFY(!sm.isFinished());
        sm.continueExecution();
        QTRY_COMPARE(driver.events, QStringList{F});
    } else {
        // Waiting for the full list and then processing events again catches any event emitted
        // after the last expected one.
        QTRY_COMPARE_WITH_TIMEOUT(driver.events, c.events, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(driver.events, c.events);
    }
    // Stored colour measurements normally equal device measurements; the calibration row sets its
    // own count.
    QCOMPARE(int(sm.get_spectradata()->size()), c.stored < 0 ? c.measurements : c.stored);
    // Every queued spectrum must have been consumed.
    QCOMPARE(m_vx->sim.queued_spectra(), 0);
    QCOMPARE(stack_of(sm), c.stack);
}

void tst_statemachine::program_faults_data()
{
    QTest::addColumn<int>("row");
    for (int n = 0; n < fault_cases().size(); ++n)
        QTest::newRow(fault_cases()[n].name) << n;
}

void tst_statemachine::program_faults()
{
    QFETCH(int, row);
    const program_case& c = fault_cases()[row];
    statemachine sm;
    smdriver driver(&sm);
    prepare(driver, m_vx->sim, c);
    run(sm, driver, fault_scenario(row));
    QCOMPARE(driver.events, c.events);
    // A faulted program records no result.
    QVERIFY(sm.results.empty());
    QCOMPARE(stack_of(sm), c.stack);
    QCOMPARE(m_vx->sim.queued_spectra(), 0);
}

void tst_statemachine::result_steps_data()
{
    QTest::addColumn<int>("row");
    for (int n = 0; n < result_cases().size(); ++n)
        QTest::newRow(result_cases()[n].name) << n;
}

void tst_statemachine::result_steps()
{
    QFETCH(int, row);
    const result_case& c = result_cases()[row];
    statemachine sm;
    smdriver driver(&sm);
    m_vx->sim.queue_spectra({zero_spectra});
    // Only the "25 inside" row starts with finished.
    if (c.events.first() == F) {
        // in range with a true: no signal, the program waits for the next continue
        sm.loadScenario(result_scenario(row));
        driver.events.clear();
        sm.continueExecution();
        QTRY_COMPARE(int(sm.results.size()), 1);
        QCoreApplication::processEvents();
        QCOMPARE(driver.events, QStringList());
        QVERIFY(!sm.isFinished());
        sm.continueExecution();
    } else {
        run(sm, driver, result_scenario(row));
    }
    QTRY_COMPARE(driver.events, c.events);
    QCOMPARE(int(sm.results.size()), 1);
    const mresult& r = sm.results[0];
    QCOMPARE(r.parameter_id, 1);
    QCOMPARE(r.scenario_id, result_scenario(row));
    QCOMPARE(r.value, c.recorded);
    QVERIFY(!r.saved);
    QVERIFY(sm.isFinished());
    // a finish by the result step keeps the program loaded and started
    QCOMPARE(sm.isStarted(), c.ends_here);
    // the zero measurement of the program is kept for the next one
    const vx_info info = m_vx->device()->getInfoCopy();
    QVERIFY(info.stored_zero_valid);
    // 1000 is channel 0 of the zero spectrum queued above.
    QCOMPARE(info.stored_zero.spectra_[0], 1000.0);
}

void tst_statemachine::zero_and_test_into_deltas()
{
    // Reset first, so the offer at step 3 finds no valid zero.
    reset_stored_zero();
    statemachine sm;
    smdriver driver(&sm);
    m_vx->sim.clear_log();
    m_vx->sim.queue_spectra({zero_spectra, test_spectra});
    run(sm, driver, sc_part_example);
    // the stored zero is not valid: the offer goes on to the zero prompt at once
    QCOMPARE(driver.events, (QStringList{QStringLiteral("clear"), P(fill), P(insert_zero), QStringLiteral("zero"),
                                         QStringLiteral("clear"), P(fill), P(fill), P(fill), P(insert_test),
                                         QStringLiteral("test"), QStringLiteral("wait:120"), F}));
    QStringList sent = m_vx->sim.received();
    // With every h2ogbs removed, what remains is the mode command and one h2omea each for steps 5
    // and 12.
    sent.removeAll(QStringLiteral("h2ogbs"));
    QCOMPARE(sent, (QStringList{QStringLiteral("h2omm 0"), QStringLiteral("h2omea"), QStringLiteral("h2omea")}));
    const std::vector<mz_cm>& cms = *sm.get_spectradata();
    QCOMPARE(int(cms.size()), 2);
    QCOMPARE(cms[0].spectra_[3], 1000.0);
    QCOMPARE(cms[1].spectra_[3], 600.0);
    // The mode set by step 1, 0, is recorded on the measurement.
    QCOMPARE(cms[0].mode_, 0);
    // delta 0 is zero minus test, delta 1 test over zero
    for (int c = 0; c < 7; ++c) {
        // Channel 6 sits at register 18, since register 6 holds X.
        const int reg = c < 6 ? c : 18;
        QCOMPARE(sm.GetValue(1024 + reg), zero_spectra[c] - test_spectra[c]);
        QCOMPARE(sm.GetValue(1056 + reg), test_spectra[c] / zero_spectra[c]);
    }
    // the program read 1058 (channel 2 of the ratio) and 38 (X of the test)
    QCOMPARE(stack_of(sm), (QList<double>{cms[1].xyzbig_[0], 0.7}));
}

void tst_statemachine::answers_given_at_once()
{
    // a view that answers inside the signal: each step still runs once, in order
    reset_stored_zero();
    statemachine sm;
    smdriver driver(&sm);
    driver.at_once = true;
    driver.jump_choices = {0, 1};
    // Choice 0 picks target 1, back to the fill print; the second question takes choice 1, target
    // 4, the finish.
    run(sm, driver, sc_jump_first);
    const QString j = QStringLiteral("jump:") + which_way;
    QCOMPARE(driver.events, (QStringList{P(fill), j, P(fill), j, F}));

    m_vx->sim.queue_spectra({zero_spectra, test_spectra});
    run(sm, driver, sc_part_example);
    QCOMPARE(driver.events, (QStringList{QStringLiteral("clear"), P(fill), P(insert_zero), QStringLiteral("zero"),
                                         QStringLiteral("clear"), P(fill), P(fill), P(fill), P(insert_test),
                                         QStringLiteral("test"), QStringLiteral("wait:120"), F}));
    // Top is X of the test read through 38, below it the 0.7 read through 1058.
    QCOMPARE(stack_of(sm), (QList<double>{(*sm.get_spectradata())[1].xyzbig_[0], 0.7}));
}

void tst_statemachine::address_map()
{
    statemachine sm;
    smdriver driver(&sm);
    m_vx->sim.queue_spectra({zero_spectra, test_spectra});
    run(sm, driver, sc_address_map);
    QCOMPARE(driver.events, QStringList{F});
    const mz_cm zero = (*sm.get_spectradata())[0];
    const mz_cm test = (*sm.get_spectradata())[1];
    // Reference deltas built from copies of the stored measurements, kind 0 for the difference and
    // 1 for the ratio.
    const mz_cm difference(std::make_unique<mz_cm_delta>(&zero, &test, 0).get());
    const mz_cm ratio(std::make_unique<mz_cm_delta>(&zero, &test, 1).get());
    struct probe
    {
        int address;
        double expected;
    };
    // Registers 19 to 31 read 0; 32 + n reads the same field of measurement 2; the blocks at 1024
    // and 1056 read the difference and the ratio.
    const QList<probe> probes{
        {0, zero.spectra_[0]},       {5, zero.spectra_[5]},       {6, zero.xyzbig_[0]},
        {8, zero.xyzbig_[2]},        {9, zero.yxY_[0]},           {11, zero.yxY_[2]},
        {12, zero.lab_[0]},          {14, zero.lab_[2]},          {15, zero.luv_[0]},
        {17, zero.luv_[2]},          {18, zero.spectra_[6]},      {19, 0},
        {31, 0},                     {32 + 7, test.xyzbig_[1]},   {32 + 18, test.spectra_[6]},
        {1024 + 10, difference.yxY_[1]}, {1024 + 13, difference.lab_[1]}, {1056 + 16, ratio.luv_[1]},
        {1056 + 18, ratio.spectra_[6]},  {1056 + 12, ratio.lab_[0]},
    };
    QSignalSpy crashed(&sm, &statemachine::crashed);
    for (const probe& p : probes) {
        QVERIFY2(sm.GetValue(p.address) == p.expected, qPrintable(QString::number(p.address)));
    }
    QCOMPARE(crashed.count(), 0);
    // distinct fields really differ, so a swapped register would show
    QVERIFY(zero.xyzbig_[0] != zero.yxY_[0] && zero.lab_[1] != zero.luv_[1]);
}

void tst_statemachine::value_stack_out_of_range()
{
    statemachine sm;
    smdriver driver(&sm);
    QSignalSpy crashed(&sm, &statemachine::crashed);
    // empty stack, one colour measurement
    m_vx->sim.queue_spectra({test_spectra});
    run(sm, driver, sc_one_cm);
    // An empty stack reads as 0 and crashes with index -1.
    QCOMPARE(sm.getVMemAt(0), 0.0);
    QCOMPARE(crashed.takeFirst().at(0).toString(), QStringLiteral("memory access out of range: -1"));
    // Unused registers and register 18 of the one stored measurement read without crashing.
    QCOMPARE(sm.GetValue(19), 0.0);
    QCOMPARE(sm.GetValue(31), 0.0);
    QCOMPARE(sm.GetValue(18), 950.0);
    QCOMPARE(crashed.count(), 0);
    // one value: the entry below it does not exist
    run(sm, driver, sc_one_value);
    QCOMPARE(sm.GetValue(2048), 1.0);
    // 2049 reads the entry below the only value, index -1.
    QCOMPARE(sm.GetValue(2049), 0.0);
    QCOMPARE(crashed.takeFirst().at(0).toString(), QStringLiteral("memory access out of range: -1"));
    // Index -1 passed directly is reported as 1.
    QCOMPARE(sm.getVMemAt(-1), 0.0);
    QCOMPARE(crashed.takeFirst().at(0).toString(), QStringLiteral("memory access out of range: 1"));
    // a register of a measurement that is not stored
    QCOMPARE(sm.GetValue(64), 0.0);
    QCOMPARE(crashed.takeFirst().at(0).toString(),
             QStringLiteral("Program error at step 2 (function 40): address 64 reads colour measurement 3, 0 stored"));
}

void tst_statemachine::load_and_control()
{
    statemachine sm;
    smdriver driver(&sm);
    {
        logcapture log;
        sm.continueExecution();
        QCOMPARE(log.count(QStringLiteral("void statemachine::continueExecution() NOT LOADED")), 1);
    }
    QCOMPARE(driver.events, QStringList());
    QVERIFY(!sm.isStarted() && !sm.isFinished());

    // An unknown id crashes at load and leaves no scenario.
    sm.loadScenario(987654);
    QCOMPARE(driver.events, QStringList{C(QStringLiteral("Scenario ID Invalid"))});
    QVERIFY(!sm.getScenario());

    // programs are looked up with the device's own sensor revision
    run(sm, driver, sc_only_rev1);
    // The scenario loads, yet the first continue finds no step and overflows.
    QCOMPARE(driver.events, QStringList{C(QStringLiteral("step overflow"))});
    QCOMPARE(sm.getScenario()->id, int(sc_only_rev1));

    // abort ends a waiting program; a later continue finds nothing loaded
    driver.autorun = false;
    // With autorun off, each continue advances only to the next stop.
    sm.loadScenario(sc_wait_at_print);
    // Loading emits clear.
    QCOMPARE(driver.events.last(), QStringLiteral("clear"));
    driver.events.clear();
    sm.continueExecution();
    QCOMPARE(driver.events, QStringList{P(fill)});
    QVERIFY(sm.isStarted());
    // Abort emits finished and clears the started flag.
    sm.abort();
    QCOMPARE(driver.events, (QStringList{P(fill), F}));
    QVERIFY(sm.isFinished() && !sm.isStarted());
    logcapture log;
    sm.continueExecution();
    QCOMPARE(log.count(QStringLiteral("NOT LOADED")), 1);

    // a new load starts over; the queued slots do what the calls do
    sm.loadScenario(sc_wait_at_print);
    QVERIFY(!sm.isFinished());
    driver.events.clear();
    // Queued, so the print appears only once the event loop runs.
    QVERIFY(QMetaObject::invokeMethod(&sm, "continueExecutionSlot", Qt::QueuedConnection));
    QTRY_COMPARE(driver.events, QStringList{P(fill)});
    // ZeroStop and the calibration-done handler each move the program on by one stop here.
    sm.ZeroStop();
    QCOMPARE(driver.events, (QStringList{P(fill), P(insert_zero)}));
    sm.onVexametCalcCalibrationDone();
    QCOMPARE(driver.events, (QStringList{P(fill), P(insert_zero), F}));
}

void tst_statemachine::abandoned_measurement()
{
    statemachine sm;
    smdriver driver(&sm);
    driver.autorun = false;
    arrivals complete(m_vx->device(), &vexametdevice::onMeasurementComplete);
    m_vx->sim.queue_spectra({zero_spectra});
    sm.loadScenario(sc_measure);
    sm.continueExecution();
    // cancelled while the device measures; the next program waits at its first print
    sm.abort();
    sm.loadScenario(sc_wait_at_print);
    driver.events.clear();
    sm.continueExecution();
    // Wait for the device to deliver the cancelled measurement, then let its queued handling run.
    QTRY_COMPARE(complete.count, 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // the late answer does not move the new program on
    QCOMPARE(driver.events, QStringList{P(fill)});
    QVERIFY(sm.get_spectradata()->empty());
}

void tst_statemachine::skip_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QStringList>("after_skip");
    QTest::addColumn<QString>("after_continue");
    QTest::addColumn<bool>("stored_zero");
    QTest::newRow("to the test prompt") << int(sc_skip_to_test)
                                        << QStringList{P(fill), P(insert_test), QStringLiteral("test")}
                                        << P(which_way) << false;
    // no stopping step up to the end: the position stays on the wait
    QTest::newRow("to the end") << int(sc_skip_to_end) << QStringList{P(fill)} << P(fill) << false;
    // the offer of a zero that is not stored is passed over
    QTest::newRow("to the zero prompt") << int(sc_skip_to_zero)
                                        << QStringList{P(insert_zero), QStringLiteral("zero")} << F << false;
    // a stored zero of mode 1 stops the scan at the offer
    QTest::newRow("to the zero offer") << int(sc_skip_to_zero) << QStringList{QStringLiteral("askReuse")}
                                       << P(insert_zero) << true;
}

void tst_statemachine::skip()
{
    QFETCH(int, scenario);
    QFETCH(QStringList, after_skip);
    QFETCH(QString, after_continue);
    QFETCH(bool, stored_zero);
    // Each row starts without a stored zero; the last row then stores one of mode 1 with
    // sc_store_zero.
    reset_stored_zero();
    statemachine sm;
    smdriver driver(&sm);
    if (stored_zero) {
        m_vx->sim.queue_spectra({zero_spectra});
        run(sm, driver, sc_store_zero);
    }
    driver.autorun = false;
    sm.loadScenario(scenario);
    driver.events.clear();
    sm.continueExecution();
    // Every skip program stops first at its 30 s wait.
    QCOMPARE(driver.events, QStringList{QStringLiteral("wait:30")});
    driver.events.clear();
    // Skip emits the prints it passes and stops at a zero or test prompt, or at an offer of a
    // stored zero; with no such step it stays at the wait.
    sm.skip();
    QCOMPARE(driver.events, after_skip);
    driver.events.clear();
    sm.continueExecution();
    // Only the first event after the continue is compared.
    QCOMPARE(driver.events.value(0), after_continue);
}

void tst_statemachine::jump_back_to_the_first_step()
{
    statemachine sm;
    smdriver driver(&sm);
    driver.jump_choices = {0, 1};
    run(sm, driver, sc_jump_first);
    const QString j = QStringLiteral("jump:") + which_way;
    QCOMPARE(driver.events, (QStringList{P(fill), j, P(fill), j, F}));
    // the slot answers like the call
    driver.autorun = false;
    sm.loadScenario(sc_jump_first);
    driver.events.clear();
    sm.continueExecution();
    sm.continueExecution();
    QCOMPARE(driver.events, (QStringList{P(fill), j}));
    // A queued selection of alternative 1, target 4, finishes the program like the direct answer.
    QVERIFY(QMetaObject::invokeMethod(&sm, "jumpSelectedSlot", Qt::QueuedConnection, Q_ARG(int, 1)));
    QTRY_COMPARE(driver.events, (QStringList{P(fill), j, F}));
}

void tst_statemachine::one_time_zero_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("reuse");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("measurements"); // "h2omea" the device receives
    const QString ask = QStringLiteral("askReuse");
    QTest::newRow("reused") << int(sc_zero_offer) << true << QStringList{ask, P(fill), F} << 0;
    QTest::newRow("measured anew") << int(sc_zero_offer) << false
                                   << QStringList{ask, P(insert_zero), QStringLiteral("zero"), P(fill), F} << 1;
    // two addresses: the stored zero is compared with mode 1
    QTest::newRow("two addresses") << int(sc_zero_offer_two_modes) << true << QStringList{ask, P(fill), F} << 0;
    // no continue marker after the offer: the program waits
    QTest::newRow("no marker") << int(sc_zero_offer_no_marker) << true << QStringList{ask} << 0;
}

void tst_statemachine::one_time_zero()
{
    QFETCH(int, scenario);
    QFETCH(bool, reuse);
    QFETCH(QStringList, events);
    QFETCH(int, measurements);
    statemachine sm;
    smdriver driver(&sm);
    // a finished program keeps its first measurement (mode 1) as the stored zero
    m_vx->sim.queue_spectra({test_spectra});
    // The mode-1 measurement of the test spectra becomes the stored zero, so a reused zero shows
    // 900 in channel 0.
    run(sm, driver, sc_store_zero);
    QCOMPARE(m_vx->device()->getInfoCopy().stored_zero_mode, 1);

    driver.reuse_zero = reuse;
    m_vx->sim.clear_log();
    // A zero spectrum is queued only when the row expects the device to measure.
    if (measurements)
        m_vx->sim.queue_spectra({zero_spectra});
    sm.loadScenario(scenario);
    driver.events.clear();
    sm.continueExecution();
    QTRY_COMPARE(driver.events, events);
    QCoreApplication::processEvents();
    QCOMPARE(driver.events, events);
    // Each device measurement sends one h2omea; a reused zero sends none.
    QCOMPARE(m_vx->sim.commands().count(QStringLiteral("h2omea")), measurements);
    // Either way exactly one colour measurement is stored.
    QCOMPARE(int(sm.get_spectradata()->size()), 1);
    QCOMPARE((*sm.get_spectradata())[0].spectra_[0], reuse ? test_spectra[0] : zero_spectra[0]);
}

void tst_statemachine::device_steps()
{
    statemachine sm;
    smdriver driver(&sm);
    m_vx->sim.clear_log();
    m_vx->sim.queue_spectra({zero_spectra});
    run(sm, driver, sc_device_steps);
    QCOMPARE(driver.events, QStringList{F});
    QStringList sent = m_vx->sim.received();
    sent.removeAll(QStringLiteral("h2ogbs"));
    // the calibration computation sends six values and then the coefficients
    QCOMPARE(sent, (QStringList{QStringLiteral("h2omm 2"), QStringLiteral("h2omea"),
                                QStringLiteral("h2ogcd 1000.000000 1000.000000 1000.000000 1000.000000 "
                                               "1000.000000 1000.000000 7.500000")}));
    QCOMPARE(m_vx->device()->getInfoCopy().measure_mode, 2);
    const std::vector<mz_cm>& cms = *sm.get_spectradata();
    QCOMPARE(int(cms.size()), 2);
    // The second measurement is the device's answer, whose sixth channel is 6 from the payload.
    QCOMPARE(cms[1].spectra_[5], 6.0);
    QCOMPARE(cms[0].mode_, 2);
}

void tst_statemachine::device_errors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("events");
    // Link and calibration errors leave the program running.
    QTest::newRow("0 link") << 0 << QStringList();
    QTest::newRow("1 protocol") << 1
                                << QStringList{F, C(QStringLiteral("Vexamet device protocol failure (check for updates)"))};
    QTest::newRow("2 measurement") << 2
                                   << QStringList{F, C(QStringLiteral("Vexamet device failed to execute measurement"))};
    QTest::newRow("3 calibration") << 3 << QStringList();
    QTest::newRow("4 colour") << 4 << QStringList{F, C(QStringLiteral("Color conversion failed"))};
    // through the device: a refused measurement is error 2
    QTest::newRow("refused measurement") << -1
                                         << QStringList{F, C(QStringLiteral("Vexamet device failed to execute measurement"))};
    // a warning does not reach the program, which keeps waiting
    QTest::newRow("battery low") << -2 << QStringList();
}

void tst_statemachine::device_errors()
{
    QFETCH(int, error);
    QFETCH(QStringList, events);
    statemachine sm;
    smdriver driver(&sm);
    driver.autorun = false;
    arrivals warnings(m_vx->device(), &vexametdevice::onWarning);
    // Non-negative rows emit the error directly while the program waits at its first print.
    if (error >= 0) {
        sm.loadScenario(sc_wait_at_print);
        sm.continueExecution();
        driver.events.clear();
        emit m_vx->device()->onError(vx_error(error));
    } else {
        m_vx->sim.set_fault(QStringLiteral("h2omea"), vexametsim::result_code, 1,
                            error == -1 ? QStringLiteral("0x00005003") : QStringLiteral("0x0000500a"));
        sm.loadScenario(sc_measure);
        driver.events.clear();
        sm.continueExecution();
        if (error == -2)
            QTRY_COMPARE(warnings.count, 1);
    }
    QTRY_COMPARE(driver.events, events);
    QCoreApplication::processEvents();
    QCOMPARE(driver.events, events);
    // A program hit by a fatal error is finished; otherwise it still runs.
    QCOMPARE(sm.isFinished(), !events.isEmpty());
    if (events.isEmpty() && error >= 0) {
        // still running: the next step follows
        sm.continueExecution();
        // The program stood at the fill print, so the next stop is the zero print.
        QCOMPARE(driver.events, QStringList{P(insert_zero)});
    }
    if (!events.isEmpty()) {
        // an error after the end is not reported again
        emit m_vx->device()->onError(vxe_measurement);
        QCoreApplication::processEvents();
        QCOMPARE(driver.events, events);
    }
    QCOMPARE(int(m_vx->device()->getStatus()), 3);
}

void tst_statemachine::disconnected_device_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("text");
    QTest::newRow("measure") << int(sc_measure) << "Vexamet connection lost!";
    QTest::newRow("calibration computation") << int(sc_gcd) << "Vexamet connection lost!";
    QTest::newRow("zero offer") << int(sc_offer) << "Vexamet not connected!";
    QTest::newRow("measure mode") << int(sc_mode) << "Vexamet not connected!";
}

void tst_statemachine::disconnected_device()
{
    QFETCH(int, scenario);
    QFETCH(QString, text);
    // The device stays disconnected afterwards; this slot is declared last, and QtTest runs slots
    // in declaration order.
    if (m_vx->device()->getStatus() != vxs_disconnected) {
        m_vx->device()->disconnect();
        QTRY_COMPARE(m_vx->device()->getStatus(), vxs_disconnected);
    }
    statemachine sm;
    smdriver driver(&sm);
    // Counts any error the device emits during the run.
    arrivals refused(m_vx->device(), &vexametdevice::onError);
    run(sm, driver, scenario);
    // Measuring and the calibration computation report a lost connection, the zero offer and the
    // mode command a missing one.
    QCOMPARE(driver.events, QStringList{C(text)});
    // the device was not asked: an operation without a link would report error 0
    // before the status that is queued after it
    arrivals status(m_vx->device(), &vexametdevice::onStatusChanged);
    m_vx->device()->emitStatus();
    QTRY_COMPARE(status.count, 1);
    QCOMPARE(refused.count, 0);
}

QTEST_MAIN(tst_statemachine)
#include "tst_statemachine.moc"
