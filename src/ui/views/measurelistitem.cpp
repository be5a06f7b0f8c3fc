/*
 * Builds one row of the measurement list from a q_measurement. The constructor copies the id,
 * scenario, timestamp and value the row needs later, looks up the method and parameter names in
 * the chemistry database, and lays out two text lines between a check box and a detail button.
 * Painting draws two dividers into one-pixel spacer gaps. filter() shows or hides the row from the
 * copied fields, and the detail button opens the measurement screen for the copied id.
 */
#include "measurelistitem.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "common/helpers.h"
#include "reports/valuetexts.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/filtersettings.h"
#include "ui/views/listrowparts.h"
#include "userdb/q_measurement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

measurelistitem::measurelistitem(QWidget* parent, q_measurement* measurement, bool alternate)
    : QWidget(parent)
    , m_measurement(measurement)
{
    // Only the window brush of the base palette changes, so alternating rows differ by background
    // alone; autoFillBackground makes Qt paint that brush behind the children.
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    setPalette(pal);
    setAutoFillBackground(true);

    // These copies let filter() and onDetailBtn() work from the row itself, without reading the
    // measurement object again.
    m_id = measurement->get_measurement_id();
    m_scenario = measurement->get_scenario_id();
    m_timestamp = measurement->get_timestamp();
    m_val = measurement->get_value();

    m_detail = new listrowparts::button(QStringLiteral("search"), dyn_btn_m);
    connect(m_detail, &QAbstractButton::released, this, &measurelistitem::onDetailBtn);

    const QString date = measurement->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy"));
    cdbproxy* cdb = CDB();
    const cq_scenario_ptr scenario = cdb->get_scenario(m_scenario);
    // a fixed text, not translated
    const QString unknown = QStringLiteral("unknown");
    const QString method = scenario ? scenario->name : unknown;
    QString parameter = unknown;
    QString value;
    // A parameter not found keeps the name "unknown" and leaves the value empty, because
    // formatting the value needs the parameter.
    if (const cq_parameter_ptr p = cdb->get_parameter(measurement->get_parameter_id())) {
        parameter = p->name_long;
        value = helpers::formatMeasValueCorrect2(m_val, p.get());
    }

    m_check = new listrowparts::check();
    m_method = new QLabel(method);
    m_parameter = new QLabel(parameter);
    m_date = new QLabel(date);
    m_value = new QLabel(value);
    // Plain text, so a name or value holding markup from the database is shown as written.
    for (QLabel* l : {m_method, m_parameter, m_date, m_value})
        l->setTextFormat(Qt::PlainText);
    m_value->setWordWrap(true);

    auto* first = new QHBoxLayout();
    first->addWidget(m_parameter);
    first->addStretch(1);
    first->addWidget(m_value);

    auto* second = new QHBoxLayout();
    second->addWidget(m_method);
    second->addStretch(1);
    second->addSpacing(3);
    second->addWidget(m_date, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout();
    text->setSpacing(0);
    text->setContentsMargins(0, 0, 0, 0);
    // the two dividers are drawn by the row (paintEvent) into these one-pixel gaps
    m_inner_divider = new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_top_divider = new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    text->addLayout(first);
    text->addItem(m_inner_divider);
    text->addSpacing(1);
    text->addLayout(second);

    auto* line = new QHBoxLayout();
    line->setSpacing(0);
    line->setContentsMargins(4, 6, 8, 6);
    line->addWidget(m_check, 0, Qt::AlignLeft | Qt::AlignVCenter);
    line->addLayout(text, 1);
    line->addSpacing(8);
    line->addWidget(m_detail);

    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    // The top gap sits in the row's own margin-free layout and spans the full width; the inner gap
    // lies inside the text column only.
    own->addItem(m_top_divider);
    own->addLayout(line);
}

void measurelistitem::paintEvent(QPaintEvent*)
{
    // Only the dividers are painted here, because the background comes from autoFillBackground set
    // in the constructor.
    QPainter painter(this);
    listrowparts::divider(painter, m_top_divider, 128);
    listrowparts::divider(painter, m_inner_divider, 96);
}

bool measurelistitem::is_checked() const
{
    // A partially checked box counts as unchecked, because only Qt::Checked returns true.
    return m_check && m_check->checkState() == Qt::Checked;
}

void measurelistitem::set_checked(bool checked)
{
    if (m_check)
        m_check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void measurelistitem::filter(filtersettings* s)
{
    // With no settings or an inactive filter, the row is shown.
    bool hide = false;
    // The tests run in order and the first match hides the row. Example: recent_secs 86400 and a
    // timestamp 90000 s old give timestamp + 86400 < now, so the row hides. An empty scenario list
    // filters nothing, even with the scenario filter on.
    if (s && s->active) {
        if (s->rangecheck && !helpers::valueValid(m_val))
            hide = true;
        else if (s->recent && m_timestamp + s->recent_secs < QDateTime::currentSecsSinceEpoch())
            hide = true;
        else if (s->span && (m_timestamp < s->span_begin_secs || m_timestamp > s->span_end_secs))
            hide = true;
        else if (s->scenarios && !s->scenario_ids.isEmpty() && !s->scenario_ids.contains(m_scenario))
            hide = true;
    }
    // a row not yet shown is left alone: showing it here would lay it out alone
    if (isHidden() != hide)
        setVisible(!hide);
}

void measurelistitem::onDetailBtn()
{
    // With no controller instance, the click does nothing.
    if (fragmentcontroller* c = fragmentcontroller::instance())
        c->showfragment(fc_measurement, unsigned(m_id), nullptr);
}
