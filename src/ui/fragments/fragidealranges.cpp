/*
 * Fills the ideal ranges screen with one row for each id from first_scenario to last_scenario for
 * which the chemistry database returns a scenario, then a stretch. rows() finds the rows again by
 * walking the body layout, top to bottom.
 */
#include "fragidealranges.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "ui/views/idealrangescenario.h"

#include <QDebug>
#include <QVBoxLayout>

fragidealranges::fragidealranges(QWidget* parent, fragmentcontroller* controller)
    //% "Ideal Ranges"
    : chemsubscreen(parent, controller, fc_idealranges, qtTrId("brivapp_frag_idealranges_title"))
{
    auto* layout = qobject_cast<QVBoxLayout*>(getBody()->layout());
    for (int id = first_scenario; id <= last_scenario; ++id) {
        // a row that cannot be built is left out; the others still appear
        try {
            // An id for which get_scenario returns null adds no row.
            if (const cq_scenario_ptr scenario = CDB()->get_scenario(id))
                layout->addWidget(new idealrangescenario(scenario, this));
        } catch (...) {
            qWarning() << "ideal range row of method" << id << "not built";
        }
    }
    layout->addStretch(1);
}

QList<idealrangescenario*> fragidealranges::rows() const
{
    QList<idealrangescenario*> result;
    QLayout* layout = getBody()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        // Layout items that hold no widget, such as the closing stretch, and widgets of other
        // types give null and are skipped.
        if (auto* row = qobject_cast<idealrangescenario*>(layout->itemAt(i)->widget()))
            result.append(row);
    }
    return result;
}
