#pragma once

#include <QByteArray>

#include <sys/types.h>

// Temporary files that a writer puts beside its target and renames over it
// once they are complete. Their names show the target, the writer and the
// process: "<target>.tellamo-<writer>-<pid>-<random>.part". A process killed
// while writing leaves one behind; the same writer removes the leftovers of
// ended processes the next time it writes into that folder.
namespace partfile {

// A new name for a temporary file of writer beside the file name leaf; the
// leaf is shortened when the name would exceed the file system's limit.
QByteArray name(const QByteArray& leaf, const char* writer);

// True when entry names a temporary file of writer made by a process that no
// longer runs.
bool is_stale(const QByteArray& entry, const char* writer);

// Removes the stale temporary files of writer (plain files only) in the folder
// open as dirfd.
void remove_stale(int dirfd, const char* writer);

// Removes the stale files of writer in dirfd, then creates a new temporary
// file there with the given mode (O_EXCL, not following links). Returns its
// descriptor and sets created to its name, or -1 with errno set.
int create(int dirfd, const QByteArray& leaf, const char* writer, mode_t mode, QByteArray* created);

} // namespace partfile
