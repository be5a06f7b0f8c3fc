#pragma once

#include "ui/uifragment.h"

#include <QList>
#include <QString>

class QAction;
class QLabel;
class accountlistitem;
class cst_formwidget;
class cst_iconlabel;
class cst_lineedit;
class pagedrows;
class q_account;
class q_measurement;
class rowfiller;

// Every customer account as a row, sorted by name, with a search bar and bulk
// actions on the checked rows: delete, clear measurements, PDF journal, XLSX
// export, write to the Vexamet, check all. The rows are rebuilt whenever the
// user database reports a change of anything but options; long lists are
// built in slices, and every action that must see all rows builds the rest
// first.
class fragaccounts : public uifragment
{
    Q_OBJECT
public:
    fragaccounts(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override {}

    // the rows built so far, in list order (filtered rows included)
    QList<accountlistitem*> rows() const;
    // true once every row of the current data exists
    bool filled() const;
    QWidget* search_bar() const { return m_bar; }
    cst_lineedit* search_field() const { return m_field; }
    cst_iconlabel* cancel_icon() const { return m_cancel; }
    QWidget* add_item() const { return m_add_item; }
    QWidget* search_item() const { return m_search_item; }
    QAction* write_action() const { return m_write_action; }
    bool filter_open() const { return m_filter_open; }

public slots:
    void on_VX_accounts_imported();
    void reset_list(int repo);
    void load_list();
    void onAdd();
    void onDelete();
    void onDeleteMeasures();
    void onFilter();
    void onReport();
    void onExport();
    void onChkAll();
    void onFilterChanged(const QString& text);
    void onWriteVexamet();

private:
    void onCancelFilter();
    void make_row(int index);
    // the ids of the checked rows, in list order
    QList<int> checked_ids() const;
    // the proxy's current objects of these accounts (ids no longer present left out)
    static QList<q_account*> current_accounts(const QList<int>& ids);
    static QList<q_measurement*> measurements_of(const QList<q_account*>& accounts);

    bool m_loaded = false;
    bool m_filter_open = false;
    QWidget* m_bar = nullptr;
    QLabel* m_caption = nullptr;
    cst_lineedit* m_field = nullptr;
    cst_iconlabel* m_cancel = nullptr;
    cst_formwidget* m_form = nullptr;
    // the rows' own box inside the form: replaced whole at each rebuild
    pagedrows* m_rowbox = nullptr;
    QWidget* m_add_item = nullptr;
    QWidget* m_search_item = nullptr;
    QAction* m_write_action = nullptr;

    rowfiller* m_filler = nullptr;
    QList<q_account*> m_accounts; // of the fill under way; cleared at each rebuild
    QString m_applied;            // the filter the built rows follow
    int m_stripe = 0;             // visible rows so far, for the next row's background
};
