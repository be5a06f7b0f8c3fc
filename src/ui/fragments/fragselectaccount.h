#pragma once

#include "ui/uifragment.h"

#include <QList>
#include <QString>

class accountselectitem;
class cst_formwidget;
class cst_lineedit;
class pagedrows;
class q_account;
class rowfiller;

// The account picker: a searchable list of all accounts from which the
// calling screen (its fragclass is the argument) lets the user choose one. The
// choice goes to the option "selected_account_id" and the caller is shown
// again with 4000. The rows are built anew at every showing.
class fragselectaccount : public uifragment
{
    Q_OBJECT
public:
    fragselectaccount(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 2; }
    void onView(unsigned int caller, void* p) override;
    // the rows go with the screen: the next showing builds them anew, and
    // rows kept would only be shown once more before they are replaced
    void onHide() override;
    void onTitleBtnPressed() override;

    // the rows built so far, in display order
    QList<accountselectitem*> rows() const;
    bool filled() const;
    cst_lineedit* search_field() const { return m_field; }

public slots:
    void on_filter_value(const QString& newvalue);
    void on_accountitem_selected(int account_id);

private:
    void make_row(int index);
    void drop_rows();

    unsigned int m_caller = 0;
    cst_formwidget* m_form = nullptr;
    QWidget* m_bar = nullptr;
    cst_lineedit* m_field = nullptr;
    pagedrows* m_rowbox = nullptr;
    rowfiller* m_filler = nullptr;
    QList<q_account*> m_accounts; // of the fill under way
    QString m_applied;            // the search the built rows follow
    bool m_searched = false;      // a search ran since the rows were built
    int m_selected = 0;           // the stored choice when the fill started
    int m_stripe = 0;
};
