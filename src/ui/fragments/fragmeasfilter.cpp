/*
 * Builds the filter screen from a table of five check rows. It adds a period combo under the
 * recent row, two date edits under the time-span row, and one check box per used method under the
 * methods row. load_from_fsettings copies the stored settings into the widgets, and
 * filter_item_changed reads every row back into a filtersettings and saves it after each change.
 * m_mute is set during both, so changes the code makes itself do not trigger another save. m_rows
 * is indexed by flistitemid, which holds only while the table lists the rows in enum order.
 */
#include "fragmeasfilter.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_scenario.h"
#include "common/logcategories.h"
#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/filtersettings.h"
#include "ui/fragments/filterlistitem.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// a span covers whole days: from the first second of its first day to the
// last second of its last day, in local time
qint64 day_begin(const QDate& d)
{
    return QDateTime(d, QTime(0, 0, 0)).toSecsSinceEpoch();
}

qint64 day_end(const QDate& d)
{
    // With the same start and end date, begin is midnight and end is 23:59:59 of that day, so a
    // one-day span passes the begin >= end check in filter_item_changed.
    return QDateTime(d, QTime(23, 59, 59)).toSecsSinceEpoch();
}

} // namespace

fragmeasfilter::fragmeasfilter(QWidget* parent, fragmentcontroller* controller)
    //% "Set Filter"
    : uifragment(parent, controller, fc_measfilter, qtTrId("brivapp_fragment_measfilter_title"))
{
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    auto* list = new QVBoxLayout();
    list->setSpacing(0);
    body->addLayout(list);
    body->addStretch(1);

    struct row
    {
        flistitemid id;
        QString text;
        bool alternate;
    };
    const row table[] = {
        //% "Filter Active"
        {fl_active, qtTrId("brivapp_measfilter_is_active"), true},
        //% "Filter Under/Overrange"
        {fl_range, qtTrId("brivapp_measfilter_by_range"), false},
        //% "Filter by time"
        {fl_recent, qtTrId("brivapp_measfilter_by_time_recent"), true},
        //% "Filter by timespan"
        {fl_timespan, qtTrId("brivapp_measfilter_by_time_span"), false},
        //% "Filter by parameter"
        {fl_scenarios, qtTrId("brivapp_measfilter_by_parameter"), true},
    };
    for (const row& r : table) {
        auto* item = new filterlistitem(r.text, r.id, r.alternate);
        m_rows.append(item);
        list->addWidget(item);
        // Only the active row is followed by a divider, which sets the master switch apart from
        // the criteria below it.
        if (r.id == fl_active)
            list->addWidget(new cst_horizdivider(1, 255, design::color_content_divider));
        // Each row's changed signal, and later each sub-widget's signal, goes to
        // filter_item_changed, which rewrites the whole settings rather than one field.
        connect(item, &filterlistitem::changed, this, &fragmeasfilter::filter_item_changed);
    }

    // Each item's data is the period that filter_item_changed stores as recent_secs and that
    // load_from_fsettings matches back to an index.
    m_period = new QComboBox();
    //% "Last Week"
    m_period->addItem(QIcon(), qtTrId("brivapp_measfilter_recent_last_week"), 604800);
    //% "Last Month"
    m_period->addItem(QIcon(), qtTrId("brivapp_measfilter_recent_last_month"), 2678400);
    //% "Last Year"
    m_period->addItem(QIcon(), qtTrId("brivapp_measfilter_recent_last_year"), 31536000);
    m_period->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_rows.at(fl_recent)->sub_layout()->addWidget(m_period, 1, Qt::AlignRight | Qt::AlignTop);
    connect(m_period, &QComboBox::currentTextChanged, this, &fragmeasfilter::filter_item_changed);

    m_begin = date_edit();
    m_end = date_edit();
    const QString captions[] = {
        //% "Start Date:"
        qtTrId("brivapp_measfilter_date_select_begin"),
        //% "End Date:"
        qtTrId("brivapp_measfilter_date_select_end"),
    };
    QDateEdit* edits[] = {m_begin, m_end};
    // Both lines go into the time-span row's sub layout, start date first, and every date change
    // triggers a save.
    for (int i = 0; i < 2; ++i) {
        auto* line = new QHBoxLayout();
        line->addStretch(1);
        auto* caption = new QLabel(captions[i]);
        line->addWidget(caption, 4, Qt::AlignLeft | Qt::AlignVCenter);
        line->addWidget(edits[i], 4);
        m_rows.at(fl_timespan)->sub_layout()->addLayout(line);
        connect(edits[i], &QDateEdit::dateChanged, this, &fragmeasfilter::filter_item_changed);
    }

    // If the user database is already loaded, the method boxes are built now; otherwise the
    // database_updated signal builds them. udb_updated ignores its argument.
    if (UDB()->loaded())
        udb_updated(4);
    connect(UDB(), &udbproxy::database_updated, this, &fragmeasfilter::udb_updated);
}

QDateEdit* fragmeasfilter::date_edit()
{
    auto* e = new QDateEdit();
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setFont(dynamic_design::get_font(dyn_fontsize(3)));
    e->setStyleSheet(QStringLiteral("QDateTimeEdit::down-arrow { image: url(:/images/calendar.png); border-style: "
                                    "none; border-width: 0px; width:42px; height:42px; }"));
    if (const dynamic_design* dd = dynamic_design::instance())
        e->calendarWidget()->setFixedWidth(int(qMin(dd->screenResX(), dd->screenResY())));
    e->calendarWidget()->setStyleSheet(dynamic_design::stylesheet_calendar());
    return e;
}

void fragmeasfilter::onView(unsigned int a, void*)
{
    const int id = int(a);
    // Returning to the same, still existing account skips reloading the settings into the widgets.
    if (m_account_id != 0 && m_account_id == id && UDB()->get_account(id))
        return;
    // Cleared first, so an invalid ID leaves no account selected.
    m_account_id = 0;
    if (id != 0 && UDB()->get_account(id)) {
        m_account_id = id;
        load_from_fsettings();
        return;
    }
    // An ID of 0, or one with no account, is logged and the screen returns to the measurement
    // list.
    qCritical() << "fragmeasfilter - account ID invalid: " << id;
    onTitleBtnPressed();
}

void fragmeasfilter::onHide() {}

void fragmeasfilter::onTitleBtnPressed()
{
    if (m_controller)
        m_controller->showfragment(fc_measurements, 0, nullptr);
}

void fragmeasfilter::load_from_fsettings()
{
    // Muted so that set_checked, setCurrentIndex and setDate do not each save the settings back.
    m_mute = true;
    const filtersettings f(false);
    const bool flags[] = {f.active, f.rangecheck, f.recent, f.span, f.scenarios};
    // flags is indexed by the row's item ID, which runs 0 to 4 in the same order as the five
    // flags.
    for (filterlistitem* row : qAsConst(m_rows))
        row->set_checked(flags[row->get_item_id()]);
    // Any stored period other than the first two values selects the last item.
    m_period->setCurrentIndex(f.recent_secs == 604800 ? 0 : f.recent_secs == 2678400 ? 1 : 2);
    m_begin->setDate(QDateTime::fromSecsSinceEpoch(f.span_begin_secs).date());
    m_end->setDate(QDateTime::fromSecsSinceEpoch(f.span_end_secs).date());
    m_mute = false;
}

void fragmeasfilter::udb_updated(int)
{
    filterlistitem* row = m_rows.at(fl_scenarios);
    // findChildren returns its list before the loop starts, so deleting the boxes does not disturb
    // the iteration.
    for (QCheckBox* box : row->sub_area()->findChildren<QCheckBox*>()) {
        box->hide();
        delete box;
    }
    const QList<int> used = UDB()->get_used_scenario_ids();
    const filtersettings f(false);
    for (int id : used) {
        // Methods the chemistry database no longer knows get no box.
        const cq_scenario_ptr s = CDB()->get_scenario(id);
        if (!s)
            continue;
        auto* box = new QCheckBox(s->name);
        // The method ID is kept as the "scid" property so that filter_item_changed can read it
        // back.
        box->setProperty("scid", id);
        box->setChecked(f.scenario_ids.contains(id));
        row->sub_layout()->addWidget(box);
        // A box change is forwarded as the row's changed signal, which reaches
        // filter_item_changed.
        connect(box, &QCheckBox::stateChanged, row, &filterlistitem::changed);
    }
    // the area shows while the row is checked and holds boxes
    row->sub_area()->setVisible(row->is_checked() && row->sub_layout()->count() > 0);
}

void fragmeasfilter::filter_item_changed()
{
    // Drops signals raised while the code itself is setting the widgets.
    if (m_mute) {
        qCDebug(lc_ui) << "filter_item_changed MUTED - dropped changed() signal";
        return;
    }
    m_mute = true;
    filtersettings f(true);
    for (filterlistitem* row : qAsConst(m_rows)) {
        switch (row->get_item_id()) {
        case fl_active: f.active = row->is_checked(); break;
        case fl_range: f.rangecheck = row->is_checked(); break;
        case fl_recent:
            f.recent = row->is_checked();
            // An unchecked recent row stores 0 as its period.
            f.recent_secs = f.recent ? qint64(m_period->currentData().toUInt()) : 0;
            break;
        case fl_timespan: {
            f.span = row->is_checked();
            // With the span unchecked, the dates are neither checked nor written.
            if (!f.span)
                break;
            const QDate now = QDate::currentDate();
            const QDate default_begin = now.addYears(-1);
            const QDate default_end = now.addDays(1);
            qint64 begin = day_begin(m_begin->date());
            qint64 end = day_end(m_end->date());
            // A start at or below 999 seconds counts as unset and is replaced by the date one year
            // before today.
            if (begin <= 999) {
                m_begin->setDate(default_begin);
                begin = day_begin(default_begin);
            }
            // An end at or below 999 seconds is replaced by tomorrow in the same way.
            if (end <= 999) {
                m_end->setDate(default_end);
                end = day_end(default_end);
            }
            // An end day before the start day shows a warning and resets both dates to the
            // defaults, one year ago to tomorrow; equal days pass because day_end is later than
            // day_begin.
            if (begin >= end) {
                QMessageBox box(QMessageBox::Warning,
                                //% "Invalid Timeframe!"
                                qtTrId("brivapp_measfilter_date_error_range_title"),
                                //% "The start date must be earlier than the end date."
                                qtTrId("brivapp_measfilter_date_error_range_body"), QMessageBox::Ok, this);
                box.exec();
                m_begin->setDate(default_begin);
                m_end->setDate(default_end);
                begin = day_begin(default_begin);
                end = day_end(default_end);
            }
            f.span_begin_secs = begin;
            f.span_end_secs = end;
            break;
        }
        case fl_scenarios:
            qCDebug(lc_ui) << "case fl_scenarios";
            f.scenarios = row->is_checked();
            // Only checked boxes are added, by their scid property.
            for (QCheckBox* box : row->sub_area()->findChildren<QCheckBox*>()) {
                if (box->isChecked()) {
                    const int id = box->property("scid").toInt();
                    qCDebug(lc_ui) << "scenario" << id;
                    f.scenario_ids.append(id);
                }
            }
            break;
        }
    }
    // An active filter with no criterion checked is switched off and its row unchecked; m_mute is
    // still set, so that uncheck causes no second save.
    if (f.active && !f.rangecheck && !f.recent && !f.span && !f.scenarios) {
        f.active = false;
        m_rows.at(fl_active)->set_checked(false);
    }
    // Saved once per change, after all rows have been read.
    f.saveFilter();
    m_mute = false;
}
