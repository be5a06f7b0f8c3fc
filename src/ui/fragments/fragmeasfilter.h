#pragma once

#include "chemdb/cq_model.h"
#include "ui/uifragment.h"

#include <QList>

class QComboBox;
class QDateEdit;
class filterlistitem;

// The measurement filter: one row per criterion (active, under/overrange,
// recent period, time span, methods). Every change is stored at once; the
// filter is one setting for all accounts.
class fragmeasfilter : public uifragment
{
    Q_OBJECT
public:
    enum flistitemid { fl_active = 0, fl_range = 1, fl_recent = 2, fl_timespan = 3, fl_scenarios = 4 };
    Q_ENUM(flistitemid)

    fragmeasfilter(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override;
    short nav_level() override { return 3; }
    void onTitleBtnPressed() override;

    // the account of the last onView (0: none)
    int account_id() const { return m_account_id; }
    const QList<filterlistitem*>& rows() const { return m_rows; }
    QComboBox* period() const { return m_period; }
    QDateEdit* begin_edit() const { return m_begin; }
    QDateEdit* end_edit() const { return m_end; }

public slots:
    void filter_item_changed();
    void udb_updated(int repomask);
    void load_from_fsettings();

private:
    QDateEdit* date_edit();

    bool m_mute = false;
    int m_account_id = 0;
    QList<filterlistitem*> m_rows;
    QComboBox* m_period = nullptr;
    QDateEdit* m_begin = nullptr;
    QDateEdit* m_end = nullptr;
};

// A row that shows one method; declared for the filter screen's method list,
// which uses plain check boxes instead.
class scenariolistitem : public QWidget
{
    Q_OBJECT
public:
    scenariolistitem(QWidget* parent, const cq_scenario_ptr& scenario)
        : QWidget(parent)
        , m_scenario(scenario)
    {
    }
    cq_scenario_ptr get_model() const { return m_scenario; }

private:
    cq_scenario_ptr m_scenario;
};
