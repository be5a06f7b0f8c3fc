#pragma once

#include <QWidget>

class QColor;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The main menu's status panel: cloud state, a warning while data wait to be
// synchronised, the software and chemistry database versions, and two hidden
// rows for a software-update client.
class mainmenusubview : public QWidget
{
    Q_OBJECT
public:
    explicit mainmenusubview(QWidget* parent);

    QLabel* update_server_label() const { return m_update_server; }
    QLabel* update_status_label() const { return m_update_status; }
    QLabel* cloud_label() const { return m_cloud; }
    QWidget* unsynchronised_row() const { return m_unsynced; }
    QLabel* software_label() const { return m_software; }
    QLabel* database_label() const { return m_database; }

public slots:
    void userdata_changed(int repo);
    void cloud_state_changed();
    void updater_update_available();
    void updater_error(int ecode);

private:
    // a caption, a stretch and the value; returns the value label
    QLabel* add_row(QVBoxLayout* layout, const QString& caption, const QString& value, bool hidden);
    static void set_text_colour(QLabel* label, const QColor& colour);

    QLabel* m_update_server;
    QLabel* m_update_status;
    QLabel* m_cloud;
    QWidget* m_unsynced;
    QLabel* m_software;
    QLabel* m_database;
};
