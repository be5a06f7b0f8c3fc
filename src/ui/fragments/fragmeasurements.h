#pragma once

#include "ui/filtersettings.h"
#include "ui/uifragment.h"

#include <QMap>
#include <QTimer>
#include <QVector>

class QLabel;
class accselitem;
class cst_busybox;
class cst_formwidget;
class cst_tabbar;
class measurelistitem;
class pagedrows;
class q_account;
class q_measurement;

// One customer account: its measurements as filtered rows (newest first) on one
// tab, its details on the other. Rows are built in short batches, and only as
// far as the view has come (two screen heights ahead), so that a list of tens
// of thousands of measurements opens and rebuilds as fast as a short one; every
// bulk action works on all rows, built or not, by measurement id.
class fragmeasurements : public uifragment
{
    Q_OBJECT
public:
    fragmeasurements(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override;
    short nav_level() override { return 2; }
    void onTitleBtnPressed() override;

    // the shown account's id; 0 while none is cached
    int account_id() const { return m_account_id; }
    // every row of the list (built or still to be built), newest first
    int row_count() const { return m_ids.size(); }
    int row_id(int index) const { return m_ids.at(index); }
    bool row_checked(int index) const;
    // the row widget, null until it is built
    measurelistitem* row(int index) const { return m_rows.at(index); }
    // true while rows or picker entries wait for a batch already started (rows
    // beyond the view wait for it to come near)
    bool building() const { return m_batch.isActive(); }
    bool picker_shown() const { return m_picker_mode; }
    QList<accselitem*> picker_rows() const { return m_picker; }
    cst_tabbar* tabbar() const { return m_tabbar; }
    QLabel* filter_notice() const { return m_notice; }
    cst_formwidget* list_box() const { return m_listbox; }
    // the value label of a details row, by its caption's translation id
    QLabel* detail(const char* caption_id) const { return m_details.value(QLatin1String(caption_id)); }

public slots:
    void data_changed(int repo);
    void reload();
    void post_reload_filter();
    void btdel();
    void btdelres();
    void btedit();
    void btsall();
    void btreport();
    void btdelmeasures();
    void btfilter();
    void btmv();
    void btaddnew();
    void acc_selected(int accid);
    void button_pressed(int btnid);
    void tabbar_tabchanged(int tabid);

private slots:
    void build_batch();
    // starts a batch when the view came near the end of the built rows
    void more_rows();

private:
    // one pass of reload; false when a database change arrived while it ran
    bool reload_once();
    void fill_details(q_account* account);
    // removes the rows or picker entries; their widgets are deleted over the
    // following turns of the event loop
    void clear_list();
    // builds rows or picker entries until the time budget is spent
    void build_for(qint64 budget_ms);
    void build_next();
    // built rows that the filter shows (every entry of the picker)
    int shown_rows() const;
    // shown rows the list needs: down to two screen heights below the view
    int rows_wanted() const;
    q_account* current_account() const;
    // the current objects of the checked rows, in row order
    QList<int> checked_ids() const;
    // the current objects of these measurements of the shown account, in this order
    QList<q_measurement*> lookup(const QList<int>& ids) const;
    void delete_with_question(const QList<q_measurement*>& list, const QString& text);
    bool ask(const QString& title, const QString& text);

    int m_account_id = 0;
    // counts database changes; an action that lets events run checks it afterwards
    quint64 m_generation = 0;
    bool m_in_reload = false;
    bool m_reload_again = false;

    cst_tabbar* m_tabbar = nullptr;
    QWidget* m_details_page = nullptr;
    QWidget* m_list_page = nullptr;
    cst_busybox* m_busy = nullptr;
    cst_formwidget* m_listbox = nullptr;
    QLabel* m_notice = nullptr;
    QMap<QString, QLabel*> m_details;

    // the list: ids and marks of every row, widgets of the rows built so far,
    // and the proxy's objects of the rows still to build (valid until the
    // next database change, which clears them)
    // rows in pages: a batch lays out its own pages, never the whole list
    pagedrows* m_box = nullptr;
    QVector<int> m_ids;
    QVector<bool> m_marks;
    QVector<measurelistitem*> m_rows;
    QVector<q_measurement*> m_source;
    int m_next = 0;
    int m_shown = 0; // built rows that the filter shows, counted as they are built
    bool m_alternate = false;
    filtersettings m_filter{true};

    // the move picker
    bool m_picker_mode = false;
    QList<q_account*> m_accounts;
    QList<accselitem*> m_picker;
    QList<int> m_move_ids;

    QTimer m_batch;
};
