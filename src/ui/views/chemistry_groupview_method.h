#pragma once

#include "chemdb/cq_model.h"

#include <QString>
#include <QWidget>

class cst_toolbutton;

// One method row of the method browser: icon, localised name and a "Select"
// button that makes the method current and opens the new-measurement screen.
class chemistry_groupview_method : public QWidget
{
    Q_OBJECT
public:
    explicit chemistry_groupview_method(cq_scenario* scenario);

    int scenario_id() const { return m_scenario_id; }
    // true when the method's name holds the text, case ignored
    bool match_filter(const QString& text) const;

    cst_toolbutton* select_button() const { return m_select; }
    // the icon for a method id: the photometer family that measures it
    static QString icon_for(int scenario_id);

public slots:
    void on_test_button();

private:
    int m_scenario_id;
    QString m_search;
    cst_toolbutton* m_select = nullptr;
};
