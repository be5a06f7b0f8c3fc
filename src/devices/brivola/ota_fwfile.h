#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ota_flash_row;
class ota_fwfile_header;

enum ota_fwfile_type {
    ota_fwfile_application = 0, // ":/OTA/application.cyacd"
    ota_fwfile_stack = 1,       // ":/OTA/stack.cyacd"
};

// A cyacd firmware image: one header line of at least 12 characters, then
// one ":"-line per flash row. Loaded whole by the constructor; afterwards only
// the cursor over the rows moves.
class ota_fwfile : public QObject
{
    Q_OBJECT

public:
    // Reads `path`, or the embedded image of `type` when `path` is empty.
    // Throws model_exception 6 (missing or not openable), 7 (not a readable
    // cyacd file) or 8 (no path and an unknown type).
    ota_fwfile(QObject* parent, ota_fwfile_type type, QString path);

    // the row at the cursor, or null past the last row
    ota_flash_row* get_current_row() const;
    // moves the cursor on (not past the end); true when a current row exists
    bool load_next_row();
    int total_packets() const;
    int current_packet() const;

private:
    void readFile();

    ota_fwfile_type m_type;
    QString m_path;
    ota_fwfile_header* m_header = nullptr;
    QList<ota_flash_row*> m_rows;
    unsigned int m_current = 0;
};
