#pragma once
// The report writer: the report file with its name and its one record area. Every
// record is built in that area and written through one step whose status says
// whether the run may go on; the caller decides what a failure ends.

#include <cstdint>
#include <string_view>

#include "classic/report/record_layout.h"
#include "classic/report/report_name.h"
#include "classic/textio/file_status.h"
#include "classic/textio/fixed_field.h"
#include "classic/textio/text_file.h"

namespace litscan::classic {

// What an operation on the report gave: done, or failed with status() telling how.
enum class report_outcome : std::uint8_t { done, failed };

class report_writer {
 public:
  report_writer() = default;
  report_writer(const report_writer&) = delete;
  report_writer& operator=(const report_writer&) = delete;

  // Creates the report named name (an existing file is replaced) and writes the three
  // header records.
  report_outcome open(const fixed_field<report_name_width>& name);

  // Writes the literal record of one source line.
  report_outcome write_literal(std::string_view file_name, std::string_view line_number,
                               std::string_view source_line);
  // Writes the separator record that follows each scanned file.
  report_outcome write_separator();
  // Writes the trailer record that ends the report.
  report_outcome write_trailer();

  // Writes out what is buffered and closes the report.
  report_outcome close();
  // True while the report is open.
  bool is_open() const { return file_.is_open(); }

  // The report's name, as given to open.
  const fixed_field<report_name_width>& name() const { return name_; }
  // The record built last, as the console echoes it.
  const report_record& record() const { return record_; }
  // The status of the last operation on the report file.
  const file_status& status() const { return file_.status; }

 private:
  // The outcome of the operation that left the file's status.
  report_outcome outcome() const;
  report_outcome write_record();

  fixed_field<report_name_width> name_;
  report_record record_;
  text_file file_{name_, record_};
};

}  // namespace litscan::classic
