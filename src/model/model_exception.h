#pragma once

#include <QString>

// Kinds of model_exception. The numbers are stable: screens show them to the
// user and the firmware update reports them with its error signal.
enum model_exception_type : int {
    me_not_found = 1,              // a requested row does not exist
    me_report_write = 4,           // a report or text file could not be written
    me_update_file_unreadable = 5, // a device firmware or database image is unreadable
    me_fwfile_open = 6,            // firmware file missing or not openable
    me_fwfile_read = 7,            // firmware file is not a readable cyacd file
    me_fwfile_invalid = 8,         // no path given and the firmware file type is unknown
    me_flash_row_invalid = 9,      // a flash row line or its data is malformed
    me_ota_command_unknown = 11,   // no bootloader packet for this command type
    me_ota_row_missing = 12,       // a row command was asked for without a row
    me_ota_failed = 13,            // a firmware update ended before it completed
};

constexpr bool model_exception_kind_known(int kind)
{
    switch (kind) {
    case me_not_found:
    case me_report_write:
    case me_update_file_unreadable:
    case me_fwfile_open:
    case me_fwfile_read:
    case me_fwfile_invalid:
    case me_flash_row_invalid:
    case me_ota_command_unknown:
    case me_ota_row_missing:
    case me_ota_failed:
        return true;
    default:
        return false;
    }
}

// The shared exception of the model, device and report layers: the message
// is the QString itself, the kind is part of the type, so callers catch
// exactly the kinds they handle (model_exception<me_not_found>, or by number,
// model_exception<1>). Catching `const QString&` catches every kind.
template <int K>
class model_exception : public QString
{
    static_assert(model_exception_kind_known(K), "unknown model_exception kind");

public:
    static constexpr model_exception_type kind = model_exception_type(K);

    model_exception() = default;
    explicit model_exception(const QString& message) : QString(message) {}

    model_exception_type type() const { return kind; }
    QString message() const { return *this; }
};
