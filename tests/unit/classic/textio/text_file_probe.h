#pragma once
// A text file on a real path with its own name field and record area, and the
// reads of a whole file as (status, record) steps.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "classic/textio/fixed_field.h"
#include "classic/textio/text_file.h"

namespace litscan::classic::testing {

// Room for any temporary path the tests build.
inline constexpr std::size_t probe_name_width = 200;

// A text_file named by path, whose records pass through a W-byte area.
template <std::size_t W>
struct file_probe {
  explicit file_probe(const std::string& path) : name(path) {}
  fixed_field<probe_name_width> name;
  fixed_field<W> record;
  text_file file{name, record};

  // The two status bytes, as text (a "9" status carries a binary error number).
  std::string status() const { return {file.status.bytes, 2}; }
};

// A "9" status with its error number.
inline std::string error_status(int error_number) {
  return {'9', static_cast<char>(error_number)};
}

// One read: its status and the record area after it.
struct read_step {
  std::string status;
  std::string record;
  bool operator==(const read_step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const read_step& step) {
  out << "{status ";
  for (unsigned char c : step.status) out << (c >= 0x20 ? std::string(1, c) : std::to_string(c));
  out << ", record \"";
  for (unsigned char c : step.record)
    if (c >= 0x20 && c < 0x7F)
      out << c;
    else
      out << "<" << static_cast<int>(c) << ">";
  return out << "\"}";
}

// Reads until a status other than "00" or "04" (the end, normally "10"), at most
// `limit` reads; every read is one step.
template <std::size_t W>
std::vector<read_step> read_to_end(file_probe<W>& probe, std::size_t limit = 100000) {
  std::vector<read_step> steps;
  for (std::size_t i = 0; i < limit; ++i) {
    probe.file.read_next();
    steps.push_back({probe.status(), std::string(probe.record.view())});
    if (probe.file.status.kind() != status_kind::success) break;
  }
  return steps;
}

// A record step: status "00" and text padded with spaces to the width.
inline read_step record_step(std::string text, std::size_t width = 80,
                             const std::string& status = "00") {
  text.resize(width, ' ');
  return {status, text};
}

// The end step: "10" with a record area of spaces.
inline read_step end_step(std::size_t width = 80) {
  return {"10", std::string(width, ' ')};
}

}  // namespace litscan::classic::testing
