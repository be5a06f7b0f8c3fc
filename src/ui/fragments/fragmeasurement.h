#pragma once

#include "ui/uifragment.h"

#include <QMap>

#include <functional>

class QAbstractButton;
class QLabel;
class cst_formwidget;
class q_measurement;

// One stored measurement: method, parameter, ranges, value and status, times,
// serial and comment; edits of the value, comment, ideal range and time, and a
// dosage recommendation as PDF. The screen keeps the measurement's id and looks
// the current revision up before each use: every edit's commit replaces the
// proxy's object.
class fragmeasurement : public uifragment
{
    Q_OBJECT
public:
    fragmeasurement(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override;
    short nav_level() override { return 3; }
    void onTitleBtnPressed() override;

    int measurement_id() const { return m_id; }
    // the value label of a row, by its caption's translation id
    QLabel* value(const char* caption_id) const { return m_labels.value(QLatin1String(caption_id)); }
    cst_formwidget* form() const { return m_form; }
    QAbstractButton* edit_button() const { return m_btn_value; }
    QAbstractButton* comment_button() const { return m_btn_comment; }
    QAbstractButton* dosage_button() const { return m_btn_dosage; }

public slots:
    void reload();
    void on_edtval();
    void on_edtcomment();
    void on_dsrbtn();
    void on_edtideal();
    void on_delete();
    void on_datetime();
    void on_idealranges();
    void reset_ui();

private:
    // the current revision, or null
    q_measurement* current() const;
    // changes the measurement and hands it to the proxy; a refused write shows
    // "Not saved" and leaves the object as stored
    bool apply(q_measurement* m, const std::function<void(q_measurement*)>& change);
    void back_to_list();

    int m_id = 0;
    cst_formwidget* m_form = nullptr;
    QMap<QString, QLabel*> m_labels;
    QAbstractButton* m_btn_value = nullptr;
    QAbstractButton* m_btn_comment = nullptr;
    QAbstractButton* m_btn_dosage = nullptr;
};
