#pragma once

#include "ui/fragments/chemsubscreen.h"

#include <QList>

class QTimer;
class headerbar;
class q_wtp;
class wtplistitem;

// The user's water-treatment products, one row each, sorted by name. Any
// change of the user database throws the rows away (the proxy replaces the
// product objects they point at); a visible list rebuilds at once, a hidden
// one at its next showing. A long list shows its first rows at once and adds
// the rest in batches from the event loop.
class fragwtplist : public chemsubscreen
{
    Q_OBJECT
public:
    fragwtplist(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override;
    void onHide() override {}

    // rows built at once, and per later batch
    static constexpr int first_rows = 50;
    static constexpr int batch_rows = 250;

    void reload();
    void unload();

    bool is_loaded() const { return m_loaded; }
    // every product of the last reload has its row
    bool is_complete() const { return m_next >= m_pending.size(); }
    headerbar* header() const { return m_header; }
    // the rows top to bottom
    QList<wtplistitem*> rows() const;
    QWidget* add_button() const { return m_add; }

public slots:
    void btn_add_wtp();
    void userdata_changed(int repo);

private:
    void add_rows(int count);
    void next_batch();

    bool m_loaded = false;
    // the products of the last reload in list order, and the first without a row
    QList<q_wtp*> m_pending;
    int m_next = 0;
    QTimer* m_batch;
    headerbar* m_header;
    QWidget* m_list;
    QWidget* m_add;
};
