#pragma once

#include "common/cloud_exception_type.h"

#include <QString>

class QWidget;

namespace helpers {

// Shows the modal warning box of the kind (one OK button, no default button)
// and returns once it is closed: false for "no internet", true otherwise.
// Kinds without a text of their own read as a protocol error.
// A kind that means the server could not be reached reads as "no cloud server
// is set up" while the settings name no cloud host.
bool handle_db_exception(QWidget* parent, cloud_exception_type kind);

// true when the settings name a cloud host
bool cloud_host_set();
// The box saying that no cloud server is set up, naming the setting; for
// requests that are then not sent.
void no_cloud_server_box(QWidget* parent);

} // namespace helpers
