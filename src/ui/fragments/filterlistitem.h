#pragma once

#include "ui/fragments/fragmeasfilter.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

// One row of the filter screen: a text and a check box, and below them an area
// for the row's own controls that shows while the row is checked.
class filterlistitem : public QWidget
{
    Q_OBJECT
public:
    filterlistitem(const QString& text, fragmeasfilter::flistitemid id, bool alternate);

    // sets the check box without announcing it
    void set_checked(bool checked);
    bool is_checked() const;
    fragmeasfilter::flistitemid get_item_id() const { return m_id; }
    QWidget* sub_area() const { return m_sub; }
    QVBoxLayout* sub_layout() const { return m_sub_layout; }
    QCheckBox* check_box() const { return m_check; }
    QLabel* text_label() const { return m_text; }

signals:
    void changed();

public slots:
    void onChkState(int newstate);

private:
    fragmeasfilter::flistitemid m_id;
    bool m_mute = false;
    QLabel* m_text;
    QCheckBox* m_check;
    QWidget* m_sub;
    QVBoxLayout* m_sub_layout;
};
