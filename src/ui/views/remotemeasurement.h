#pragma once

#include "devices/vexamet/vx_codes.h"
#include "devices/vexamet/vx_status.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QVBoxLayout;
class statemachine;

// Steps the user through a method's measurement program on the connected
// Vexamet: the interpreter says what to show (texts, Zero or Test, waits,
// questions, results), the buttons answer it, and results can be saved as
// measurements of the selected account. For the virtual debug device the view
// also supplies the readings a real device would measure.
class remotemeasurement : public QWidget
{
    Q_OBJECT
public:
    explicit remotemeasurement(QWidget* parent);

    // runs the method of "selected_method_id" (5 when unset)
    void start();
    // stops the program, empties the view and finishes
    void abort();

    void clearResults();
    // text lines, wait boxes and unanswered questions
    void clearTexts();
    void showAllResults();
    // false when the user cancelled one of the seven values
    bool read_virtual_sensor_values(QList<double>& values);

    statemachine* interpreter() const { return m_sm; }
    int virtual_readings() const { return m_virtual_count; }
    QVBoxLayout* content() const { return m_content; }

    QAbstractButton* cancel_button() const { return m_cancel; }
    QAbstractButton* skip_button() const { return m_skip; }
    QAbstractButton* continue_button() const { return m_continue; }
    QAbstractButton* zero_button() const { return m_zero; }
    QAbstractButton* test_button() const { return m_test; }
    QAbstractButton* discard_button() const { return m_discard; }
    QAbstractButton* save_button() const { return m_save; }
    QAbstractButton* return_button() const { return m_return; }

signals:
    void finished();

public slots:
    void saveMeasurement(int rindex);

    void onCancelClick();
    void onSkipClick();
    void onZeroClick();
    void onTestClick();
    void onDiscardClick();
    void onSaveClick();

    void onClearText();
    void onAskReuseZero();
    void onPrintText(QString text);
    void onZeroNext();
    void onTestNext();
    void onUiwait(int seconds);
    void onJmp(QString targets);
    void onJumpResult(int index);
    void onResult(int rindex);
    void onFinished();
    void onSmCrashed(QString err);

    void virtual_measure_called();
    void onVexametStatus(vx_status status);
    void onVexametError(vx_error e);
    void onVexametWarning(vx_warning warning);

private:
    // the box of a save the user database refused
    void show_save_failed();
    // every button named in the list shown, hidden or left
    enum class vis { keep, show, hide };
    void set_buttons(vis cancel, vis skip, vis cont, vis zero, vis test, vis discard, vis save, vis ret);
    // removes the content widgets the predicate picks
    template <class Pick> void remove_content(Pick pick);
    // the program stopped: nothing left shown, the host goes back
    void end_program();
    // Discard and Save: on to the next step, or the summary after the last
    void after_result();

    statemachine* m_sm;
    int m_virtual_count = 0;
    QVBoxLayout* m_content;
    QAbstractButton* m_cancel;
    QAbstractButton* m_skip;
    QAbstractButton* m_continue;
    QAbstractButton* m_zero;
    QAbstractButton* m_test;
    QAbstractButton* m_discard;
    QAbstractButton* m_save;
    QAbstractButton* m_return;
};
