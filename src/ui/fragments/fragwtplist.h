#pragma once

#include "ui/fragments/chemsubscreen.h"

#include <QList>

class headerbar;
class wtplistitem;

// The user's water-treatment products, one row each, sorted by name. Any
// change of the user database throws the rows away (the proxy replaces the
// product objects they point at); a visible list rebuilds at once, a hidden
// one at its next showing.
class fragwtplist : public chemsubscreen
{
    Q_OBJECT
public:
    fragwtplist(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override;
    void onHide() override {}

    void reload();
    void unload();

    bool is_loaded() const { return m_loaded; }
    headerbar* header() const { return m_header; }
    // the rows top to bottom
    QList<wtplistitem*> rows() const;
    QWidget* add_button() const { return m_add; }

public slots:
    void btn_add_wtp();
    void userdata_changed(int repo);

private:
    bool m_loaded = false;
    headerbar* m_header;
    QWidget* m_list;
    QWidget* m_add;
};
