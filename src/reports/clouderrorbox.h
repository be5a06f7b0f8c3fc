#pragma once

#include "common/cloud_exception_type.h"

#include <QString>

class QWidget;

namespace helpers {

// Title and body of the warning that a failure kind shows; kinds without a
// text of their own read as a protocol error.
struct cloud_error_texts
{
    QString title;
    QString body;
};
cloud_error_texts cloud_error_texts_of(cloud_exception_type kind);

// Shows the modal warning box of the kind (one OK button, no default button)
// and returns once it is closed: false for "no internet", true otherwise.
bool handle_db_exception(QWidget* parent, cloud_exception_type kind);

} // namespace helpers
