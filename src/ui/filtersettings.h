#pragma once

#include <QList>
#include <QtGlobal>

// The measurement-list filter: one global setting stored as user-database
// options (keys "var_opt_mfilter_*"). Loaded by the measurement list, applied by
// its rows, edited on the filter screen.
class filtersettings
{
public:
    // empty: every flag off, every number 0, no ids; otherwise loaded from the options
    explicit filtersettings(bool empty);

    // writes the fields to the options; the span bounds only while the span is on
    void saveFilter();

    bool active = false;
    bool rangecheck = false;
    bool recent = false;
    bool span = false;
    bool scenarios = false;
    qint64 recent_secs = 0;
    qint64 span_begin_secs = 0;
    qint64 span_end_secs = 0;
    QList<int> scenario_ids;
};
