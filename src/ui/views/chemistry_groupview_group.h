#pragma once

#include "chemdb/cq_model.h"

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class chemistry_groupview_method;

// One collapsible block of the method browser: the group's title bar with a
// view button above the group's method rows. Starts collapsed.
class chemistry_groupview_group : public QWidget
{
    Q_OBJECT
public:
    explicit chemistry_groupview_group(cq_group* group);

    void expand();
    void contract();
    // shows the rows, the block and its container for the filter text
    void match_filter(const QString& text);

    const QList<chemistry_groupview_method*>& methods() const { return m_methods; }
    QWidget* method_container() const { return m_container; }
    QAbstractButton* view_button() const { return m_view; }
    QString search_text() const { return m_search; }

public slots:
    void on_view_btn();

private:
    QString m_search;
    QAbstractButton* m_view = nullptr;
    QWidget* m_container = nullptr;
    QList<chemistry_groupview_method*> m_methods;
};
