#pragma once

#include "ui/fragclass.h"

#include <QList>
#include <QObject>
#include <QSize>

class QBoxLayout;
class QTimer;
class QWidget;
class fragment;

// The registry of all screens and the only way a screen is shown. Owns the
// two panes: the main pane shows the current screen, the left pane holds the
// main menu in dual-pane mode. Creates the screens in two steps, applies the
// title rules, keeps a stack of one screen, handles the back key and follows
// the window's orientation.
class fragmentcontroller : public QObject
{
    Q_OBJECT
public:
    enum viewmode { vm_single = 10, vm_dual = 20, vm_dual_orientation = 30 };
    Q_ENUM(viewmode)
    enum orientationmode { om_unknown = 0, om_portrait = 1, om_landscape = 2 };
    Q_ENUM(orientationmode)

    fragmentcontroller(QObject* parent, viewmode mode, QWidget* mainpane, QBoxLayout* mainlayout,
                       QWidget* leftpane, QBoxLayout* leftlayout);
    ~fragmentcontroller() override;
    static fragmentcontroller* instance();

    void init_ui();
    void addfragment(fragment* f);
    void showfragment(fragclass c, unsigned int a, void* p);
    void showMenu();
    void push_fragment(fragclass c, unsigned int a, void* p);
    void pop_fragment(unsigned int a, void* p);
    void back_pressed();

    fragclass get_current_fragclass() const;
    fragclass get_stack_fragclass() const;
    viewmode get_viewmode() const { return m_viewmode; }
    orientationmode get_orientationmode() const { return m_orientation; }
    bool dualpane_active() const;

    void lock_menu() { m_menu_locked = true; }
    void unlock_menu() { m_menu_locked = false; }
    bool is_menu_locked() const { return m_menu_locked; }

    QSize get_window_size() const;
    void adjustCanvas();

    // the registry, in registration order
    const QList<fragment*>& fragments() const { return m_fragments; }
    fragment* current() const { return m_current; }
    fragment* find(fragclass c) const;

signals:
    void fragment_changed(fragclass fclass);
    void viewmode_changed(fragmentcontroller::viewmode new_mode);
    void orientationmode_changed(fragmentcontroller::orientationmode new_mode);

private slots:
    void cloud_op_started();
    void resolution_changed();
    void resolution_changed_timed();

private:
    void lazy_init();
    fragment* find_or_log(fragclass c) const;
    void measure_orientation_now();
    void sample_size();
    void apply_orientation(orientationmode o);

    viewmode m_viewmode;
    orientationmode m_orientation = om_unknown;
    QWidget* m_leftpane;
    QBoxLayout* m_leftlayout;
    QWidget* m_mainpane;
    QBoxLayout* m_mainlayout;
    QList<fragment*> m_fragments;
    fragment* m_current = nullptr;
    fragment* m_mainmenu = nullptr;
    fragment* m_pushed = nullptr;
    QTimer* m_orientation_timer = nullptr;
    bool m_menu_locked = false;
    bool m_exit_armed = false;

    // window-size sampling after a burst of resizes
    QTimer* m_sample_timer = nullptr;
    QSize m_first_sample;
    int m_samples = 0;

    static fragmentcontroller* s_instance;
};

Q_DECLARE_METATYPE(fragmentcontroller::viewmode)
Q_DECLARE_METATYPE(fragmentcontroller::orientationmode)
