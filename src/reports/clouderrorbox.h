#pragma once

#include "common/cloud_exception_type.h"

#include <QString>

class QWidget;

namespace helpers {

// Shows the modal warning box of the kind (one OK button, no default button)
// and returns once it is closed: false for "no internet", true otherwise.
// Kinds without a text of their own read as a protocol error.
bool handle_db_exception(QWidget* parent, cloud_exception_type kind);

} // namespace helpers
