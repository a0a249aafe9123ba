#pragma once
// The source line reader: the next code line of an open source file, with every line
// read counted and comment and blank lines passed over.

#include <cstddef>

#include "classic/textio/fixed_field.h"
#include "classic/textio/text_file.h"

namespace litscan::classic {

// One line of a source file as it is read: the 80 columns of the reference format.
inline constexpr std::size_t source_record_width = 80;
using source_record = fixed_field<source_record_width>;

// The line number of the report: five digits that wrap from 99999 to 00000.
inline constexpr std::size_t line_number_digits = 5;
using line_number_counter = decimal_counter<line_number_digits>;

// Reads the code lines of a source file open for input, whose lines arrive in record.
class source_line_reader {
 public:
  source_line_reader(text_file& file, const source_record& record) : file_(file), record_(record) {}

  // Reads until the record holds a code line; false once the file has ended. A read
  // that fails ends the file as its end does, so that it cannot repeat.
  bool next_code_line();

  // The number of the line read last: every record counts, the first is 00001, and
  // 99999 is followed by 00000.
  const line_number_counter& line_number() const { return line_number_; }

 private:
  text_file& file_;
  const source_record& record_;
  line_number_counter line_number_;
  bool ended_ = false;
};

// True for a line with "*" in column 7 or spaces only in columns 7 to 72.
bool is_comment_or_blank(const char* record);

}  // namespace litscan::classic
