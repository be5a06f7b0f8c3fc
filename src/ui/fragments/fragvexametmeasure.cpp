/*
 * Holds a guided-measurement view inside a form but never starts it. onView reacts only to
 * remote_request: it shows a fixed notice and then goes straight to the new-measurement screen.
 * That is the same path the view's finished signal takes.
 */
#include "fragvexametmeasure.h"

#include "ui/cst_formwidget.h"
#include "ui/views/remotemeasurement.h"

#include <QMessageBox>
#include <QVBoxLayout>

fragvexametmeasure::fragvexametmeasure(QWidget* parent, fragmentcontroller* controller)
    //% "Remote Measurement"
    : uifragment(parent, controller, fc_vexametmeasure, qtTrId("desktop_sw_remotecontrol_title"))
{
    auto* form = new cst_formwidget(QString(), false);
    m_view = new remotemeasurement(form);
    form->addSingleWidget(m_view, 0, Qt::Alignment());
    static_cast<QVBoxLayout*>(getBody()->layout())->addWidget(form, 1);
    // When the view finishes, control returns to the new-measurement screen.
    connect(m_view, &remotemeasurement::finished, this, &fragvexametmeasure::onMeasureFinished);
}

void fragvexametmeasure::onView(unsigned int a, void*)
{
    // Any other argument leaves the screen as it is.
    if (a != remote_request)
        return;
    // fixed texts, shown as they stand
    QMessageBox::information(
        window(), QStringLiteral("Currenty unavailable"),
        QStringLiteral("Remote Control is currently disabled. We are working on a solution and will update our "
                       "software soon. In the meantime, please perform the measurement without remote control. We "
                       "apologize for the inconvenience."),
        QMessageBox::Ok, QMessageBox::NoButton);
    // The screen is left as soon as the notice closes.
    onMeasureFinished();
}

void fragvexametmeasure::onHide() {}

void fragvexametmeasure::onTitleBtnPressed() {}

void fragvexametmeasure::onMeasureFinished()
{
    // Uses the global controller when none was given; with neither, nothing happens.
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(fc_newmeasurement, 0, nullptr);
}
