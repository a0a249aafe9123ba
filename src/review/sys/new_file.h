#pragma once
// The calls behind a file the review run writes and then puts in another's place:
// creating it under a fresh name, flushing it to disk, renaming and removing it;
// and the opening of an output that is written in place.

#include "review/sys/sys_result.h"

namespace litscan::review {

// Creates a new file for writing, mode 0666 less the umask; fails with EEXIST when
// the name is taken. Gives its descriptor.
sys_result<int> create_new_file(const char* path);
// Flushes the file to disk and closes it; the first failure is kept, as a file
// system may report a failed write only at the close.
sys_result<> sync_and_close(int descriptor);
// Closes a file written in place; a failed close is a failed write.
sys_result<> close_written(int descriptor);
// Closes a descriptor, whatever became of its writes.
void close_file(int descriptor);
// Renames from over to; a symbolic link at to is replaced, not followed.
sys_result<> rename_over(const char* from, const char* to);
// Removes a file; a failure is dropped.
void remove_file(const char* path);
// Opens an existing file that is not a regular one (a device, a fifo) for writing,
// as the shell's ">" opens it; gives its descriptor.
sys_result<int> open_for_writing(const char* path);
// The process's id, which makes a temporary name of its own.
long process_id();
// True when a process of that id exists, though it may be another user's.
bool process_exists(long id);

}  // namespace litscan::review
