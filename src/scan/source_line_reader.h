#pragma once
// The source line reader: the next code line of the open source file, with every
// line read counted and comment and blank lines passed over.

namespace litscan {

struct run_fields;

// Reads until source_record holds a code line (line_number its number) or the file
// has ended (end_of_file set). Returns at once when end_of_file is already set.
void read_next_code_line(run_fields& run);

// True for a line with "*" in column 7 or spaces only in columns 7 to 72.
bool is_comment_or_blank(const char* record);

}  // namespace litscan
