#pragma once

#include <QString>

class QWidget;

// The save dialog of every screen that writes a file. A name that does not end
// in a type of the dialog's filter gets the filter's, so that the file is listed
// by the dialogs that filter on it and the desktop opens it by its type.
namespace savedialog {

// QFileDialog::getSaveFileName with these arguments; empty when cancelled.
// When a suffix was appended and a file of that name exists, the replace
// question comes first: No shows the dialog again.
QString ask(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

// path with ".<suffix>" of the filter's first pattern ("SQLite Database (*.sqlite)"
// gives ".sqlite") unless its file name ends in one of the filter's suffixes, in
// any case ("journal.PDF" for "*.pdf"); otherwise path as it is
QString with_suffix(const QString& path, const QString& filter);

} // namespace savedialog
