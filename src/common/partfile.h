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

// Writes all of bytes to fd. False with errno set (ENOSPC for a write that
// made no progress).
bool write_all(int fd, const QByteArray& bytes);

// Forces the content of the file at path onto the disk. False with errno set.
bool sync_file(const QByteArray& path);

// Puts the temporary file temp of the folder dirfd in place as leaf: syncs its
// content through fd (closed in every case), renames it over leaf, then syncs
// the folder, so that after a power loss leaf is the old file or the whole new
// one, never an empty or partial one. False with errno set; a failure before
// the rename leaves leaf as it was and the temporary file for the caller to
// remove.
bool commit(int dirfd, int fd, const QByteArray& temp, const QByteArray& leaf);

} // namespace partfile
