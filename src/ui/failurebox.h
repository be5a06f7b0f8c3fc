#pragma once

#include <QString>

class QWidget;
class udb_exception;

// The boxes every data screen shows when something the user asked for did not
// happen: a write the user database refused, a report or export that could not
// be written. The cause is shown as plain text (it can hold record texts or
// paths); the box is modal and returns once it is closed.
namespace failurebox {

// warning "Not saved" with the cause
void write_refused(QWidget* parent, const QString& cause);
void write_refused(QWidget* parent, const udb_exception& e);
// warning "Report not saved" with the cause
void report_failed(QWidget* parent, const QString& cause);

// a box whose text is plain text; Ok only
void plain_box(QWidget* parent, int icon, const QString& title, const QString& text);

} // namespace failurebox
