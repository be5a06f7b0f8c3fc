/*
 * Builds the display of one measurement result, taken from the state machine's result list at
 * rindex. It looks up the parameter and its unit in the chemistry database, then picks a
 * background colour and a value text from the value and the device's range. It adds a Save button
 * when asked and a Convert button when the unit has conversions. recalc cycles through the stored
 * conversions using m_next as a wrapping index. onSave emits resultSave and then rereads the state
 * machine's saved flag, so whatever receives the signal must mark the result as saved before the
 * button greys out.
 */
#include "resultbox.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_unit.h"
#include "common/logcategories.h"
#include "devices/vexamet/statemachine.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/views/programbox.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// qualitative results: the unit's name is the verdict
bool qualitative(int parameter_id)
{
    return parameter_id >= 162 && parameter_id <= 165;
}

QString value_caption()
{
    //% "Parameter Value:"
    return qtTrId("desktop_ui_remote_parameter_value") + QLatin1Char(' ');
}

wp_minmax device_range(int parameter_id)
{
    vexametdevice* session = devicestatus::vexamet_session();
    // a copy: the snapshot belongs to the session's thread
    return session ? session->getInfoCopy().getWpMinMax(parameter_id) : wp_minmax();
}

} // namespace

resultbox::resultbox(QWidget* parent, statemachine* sm, int rindex, bool with_save)
    : QWidget(parent), m_sm(sm), m_rindex(rindex)
{
    // A copy of the result; only onSave looks at the state machine's list again.
    const mresult r = sm->results.at(size_t(rindex));
    // A missing parameter or unit leaves an empty unit name and zero decimals, so 7.456 prints as
    // "7 ".
    const cq_parameter_ptr parameter = CDB()->get_parameter(r.parameter_id);
    const cq_unit_ptr unit = parameter ? parameter->get_unit() : cq_unit_ptr();
    const QString unit_name = unit ? unit->get_name() : QString();
    const int decimals = parameter ? parameter->get_format_decimals() : 0;

    QColor colour = design::color_resultbox_ok;
    QString text;
    const bool finite = std::isfinite(r.value);
    // NaN fails the r.value < 0 test and is reported as too high; only negative infinity reads too
    // low.
    if (!finite) {
        colour = design::color_resultbox_oorange;
        if (r.value < 0)
            //% "too low"
            text = qtTrId("desktop_ui_remote_underrange");
        else
            //% "Too high"
            text = qtTrId("desktop_ui_remote_overrange");
    } else {
        // Conversions are gathered only for a finite value with a known unit, so Convert never
        // appears for an out-of-range reading.
        if (unit)
            m_conversions = unit->get_converted_values(r.value);
        text = QString::number(r.value, 'f', decimals) + QLatin1Char(' ') + unit_name;
        const wp_minmax range = device_range(r.parameter_id);
        // Both bounds are checked only when the device reported a valid range; the low bound is
        // tested first.
        if (range.isValid() && r.value < range.min) {
            qCDebug(lc_ui) << "----------- too low WP MIN MAX -------------";
            colour = design::color_resultbox_oolimit;
            //% "Too Low"
            text += QStringLiteral(" (") + qtTrId("desktop_ui_remote_too_low") + QLatin1Char(')');
        } else if (range.isValid() && r.value > range.max) {
            colour = design::color_resultbox_oolimit;
            //% "Too High"
            text += QStringLiteral(" (") + qtTrId("desktop_ui_remote_too_high") + QLatin1Char(')');
        }
    }
    // For these parameters the unit name alone is shown, replacing the number and any range
    // suffix. A non-finite value goes back to the ok colour, while a finite value keeps any
    // out-of-limit colour set above.
    if (qualitative(r.parameter_id)) {
        text = unit_name;
        if (!finite)
            colour = design::color_resultbox_ok;
    }

    programbox::style(this, QSizePolicy::Maximum);
    programbox::set_background(this, colour);

    auto* row = new QHBoxLayout(this);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(16, 6, 16, 6);
    texts->setSpacing(2);
    //% "Parameter:"
    m_parameter = programbox::plain_label(qtTrId("desktop_ui_remote_parameter") + QLatin1Char(' ')
                                          + (parameter ? parameter->name_long : QString()));
    m_value = programbox::plain_label(value_caption() + text);
    texts->addWidget(m_parameter);
    texts->addWidget(m_value);
    // The text column takes all spare width (stretch 1); the button column keeps its natural size.
    row->addLayout(texts, 1);

    auto* buttons = new QVBoxLayout();
    if (with_save) {
        //% "Save"
        m_save = new QPushButton(qtTrId("desktop_ui_remote_measure_button_save"));
        qCDebug(lc_ui) << "mr saved = " << (r.saved ? "true" : "false");
        // A result that is already saved gets the greyed button and is never connected to onSave.
        if (r.saved)
            show_saved();
        else
            connect(m_save, &QPushButton::released, this, &resultbox::onSave);
        buttons->addWidget(m_save);
    }
    if (finite && !m_conversions.isEmpty()) {
        //% "Convert"
        m_convert = new QPushButton(qtTrId("desktop_ui_remote_result_convert"));
        connect(m_convert, &QPushButton::released, this, &resultbox::recalc);
        buttons->addWidget(m_convert);
    }
    row->addLayout(buttons, 0);
}

QColor resultbox::background() const
{
    // Reads the Window role of the widget's palette.
    return palette().color(QPalette::Window);
}

void resultbox::recalc()
{
    // Guards the modulo and at() below against an empty list.
    if (m_conversions.isEmpty())
        return;
    qCDebug(lc_ui) << "valueindex: " << m_next << "/" << m_conversions.size();
    // m_next starts at 0, so with three conversions the clicks show entries 0, 1, 2, then 0 again.
    // The value always uses two decimals, whatever the parameter's format.
    const cq_conversion& c = m_conversions.at(m_next);
    m_value->setText(value_caption() + QString::number(c.value, 'f', 2) + QLatin1Char(' ')
                     + (c.unit ? c.unit->get_name() : QString()));
    m_next = (m_next + 1) % m_conversions.size();
}

void resultbox::show_saved()
{
    QPalette p = m_save->palette();
    p.setBrush(QPalette::Button, QBrush(design::color_btngrey, Qt::SolidPattern));
    m_save->setPalette(p);
    // the window's style sheet paints button backgrounds, so the grey goes there too
    m_save->setStyleSheet(QStringLiteral("QPushButton { background-color: ") + design::rgb(design::color_btngrey)
                          + QStringLiteral("; }"));
    //% "Saved"
    m_save->setText(qtTrId("desktop_ui_remote_measure_button_saved"));
    m_save->setEnabled(false);
}

void resultbox::onSave()
{
    qCDebug(lc_ui) << "should disable button now";
    // The saved flag below is read right after the emit, so it only reflects the save if the
    // receiver sets it before emit returns.
    emit resultSave(m_rindex);
    // "Saved" only once the record went to the user database: a refused or
    // failed save leaves the button to try again
    if (size_t(m_rindex) < m_sm->results.size() && m_sm->results.at(size_t(m_rindex)).saved) {
        // Once saved, later releases no longer reach this slot.
        disconnect(m_save, &QPushButton::released, this, &resultbox::onSave);
        show_saved();
    }
}
