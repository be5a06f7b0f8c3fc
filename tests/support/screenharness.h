#pragma once

#include "support/testhome.h"
#include "support/vexametsim.h"
#include "ui/fragclass.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QWidget;
class fragmentcontroller;
class mainwindow;
class udbcontainer;
class udbworkerfixture;

// What a screen test stands on: a temporary HOME, the chemistry and user-database
// services with ready GUI-thread proxies, the design fonts and palette, and a
// shown main window whose controller has created every screen.
class screenharness
{
public:
    // build_screens false: the window shows its start picture and init() is
    // left to the test; content: what the user database file holds at start
    // (written to the file before the worker starts; the caller keeps it);
    // start_managers: the Vexamet and Brivola managers run, started before the
    // window as at the application's start (false: the test starts its own or
    // wants none); vexamet: a simulated Vexamet of this preset is installed
    // before the managers start, and lives until they have ended; language:
    // the chemistry texts' language id
    explicit screenharness(bool build_screens = true, udbcontainer* content = nullptr,
                           bool start_managers = true,
                           std::optional<vexametsim::preset> vexamet = std::nullopt, int language = 1);
    ~screenharness();
    screenharness(const screenharness&) = delete;
    screenharness& operator=(const screenharness&) = delete;

    // every service ready (and, when asked for, every screen created)
    bool ready() const { return m_ready; }
    QString home() const { return m_home.path(); }
    // the user database file
    QString udb_path() const;
    mainwindow* window() const { return m_window; }
    fragmentcontroller* controller() const;
    // the simulated Vexamet asked for, or null
    vexametsim* vexamet() const { return m_vexamet.get(); }

    // runs init() on the window and waits until all screens exist
    bool build_screens(int timeout_ms = 5000);
    // shows a screen through the controller and waits for fragment_changed
    bool show(fragclass c, unsigned int a = 0, void* p = nullptr, int timeout_ms = 5000);

    // a left click in the middle of the widget
    static void click(QWidget* w);
    // the first visible label under root (all windows when null) with this text
    static QLabel* find_label(const QString& text, QWidget* root = nullptr);
    // the widget as drawn, saved as PNG
    static bool save_png(QWidget* w, const QString& path);
    // the window as drawn, saved as <name>.png in the folder TELLAMO_SHOTS
    // names; true when no folder is named
    bool shoot(const QString& name) const;

    // design fonts and application palette (once per process)
    static void apply_design();

private:
    testhome m_home;
    std::unique_ptr<vexametsim> m_vexamet;
    std::unique_ptr<udbworkerfixture> m_udb;
    bool m_cdb = false;
    bool m_managers = false;
    mainwindow* m_window = nullptr;
    bool m_ready = false;
};
