#pragma once
// A plain, byte-at-a-time reading of the source-file line rules, kept apart from the
// tool's own fast reader so that the fuzz target can compare the two record by record.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// One record as a line-sequential read delivers it.
struct record {
  std::string bytes;          // exactly the record width
  bool ended_on_nul = false;  // status "04": a NUL was the file's last byte
};

// Every record that successive reads of data deliver before the end of the file:
// CR dropped, LF ends a line, TAB to the next multiple of 8, 0x1A ends the data, a
// NUL (while the NUL convention holds) makes the next byte data, a line longer than
// the width comes back as further records.
inline std::vector<record> read_records(std::string_view data, bool nul_convention,
                                        std::size_t width) {
  std::vector<record> records;
  std::size_t pos = 0;
  for (;;) {
    record r;
    r.bytes.reserve(width);
    bool data_ended = false;
    while (r.bytes.size() < width) {
      if (pos >= data.size() || data[pos] == '\x1a') {
        data_ended = true;
        break;
      }
      const char b = data[pos];
      if (b == '\n') {
        ++pos;
        break;
      }
      ++pos;
      if (b == '\r') continue;
      if (b == '\t') {
        do r.bytes.push_back(' ');
        while (r.bytes.size() % 8 != 0 && r.bytes.size() < width);
        continue;  // a TAB that fills the record leaves what follows it for the next read
      }
      if (b == '\0' && nul_convention) {
        if (pos >= data.size()) {
          r.ended_on_nul = true;
          break;
        }
        r.bytes.push_back(data[pos++]);
      } else {
        r.bytes.push_back(b);
      }
      if (r.bytes.size() == width) {
        // A full record takes the line end right behind it: LF, or CR LF.
        if (pos < data.size() && data[pos] == '\n')
          ++pos;
        else if (pos + 1 < data.size() && data[pos] == '\r' && data[pos + 1] == '\n')
          pos += 2;
        break;
      }
    }
    if (data_ended && r.bytes.empty()) return records;
    r.bytes.resize(width, ' ');
    records.push_back(r);
  }
}

// True for a comment line ("*" in column 7) or a blank one (columns 7 to 72 spaces).
inline bool is_comment_or_blank(const std::string& record) {
  if (record[6] == '*') return true;
  return record.substr(6, 66).find_first_not_of(' ') == std::string::npos;
}

}  // namespace reference
