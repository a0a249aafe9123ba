#pragma once
// The two-byte result that every text-file operation leaves behind.

#include <cstdint>
#include <string_view>

namespace litscan::classic {

// What a status means to the caller, by its first byte.
enum class status_kind : std::uint8_t {
  success,  // "00", or "04" for a read that ended on a NUL
  at_end,   // "10": no further line
  failure,  // "35", "4x", "9x": the operation failed (these files give no "2x")
};

// The two bytes of a status that carries no error number.
struct status_pair {
  char first;
  char second;
};

// Every status of two digit characters that an operation leaves. Users see them as
// they are (in the open-failure line), so the bytes are fixed.
namespace status_code {
inline constexpr status_pair success{'0', '0'};
inline constexpr status_pair read_ended_on_nul{'0', '4'};  // success too
inline constexpr status_pair at_end{'1', '0'};
inline constexpr status_pair not_found{'3', '5'};     // open for input
inline constexpr status_pair already_open{'4', '1'};  // or the same-name rule refused it
inline constexpr status_pair close_not_open{'4', '2'};
inline constexpr status_pair read_after_end{'4', '6'};    // the last read gave at_end
inline constexpr status_pair read_not_input{'4', '7'};    // not open for input
inline constexpr status_pair write_not_output{'4', '8'};  // not open for output
}  // namespace status_code

// The first byte of a status that carries a binary error number as its second.
inline constexpr char error_status_first = '9';

// The error number that a fatal error report shows for status_code::not_found.
inline constexpr int not_found_fatal_number = 13;

// "00" success, "04" read ended on a NUL, "10" end of file, "35" not found,
// "41" to "48" misuse, "9" followed by a binary error number for any other failure.
struct file_status {
  char bytes[2] = {' ', ' '};

  void set(status_pair pair) {
    bytes[0] = pair.first;
    bytes[1] = pair.second;
  }
  // Sets "9" followed by the error number as one binary byte.
  void set_error(std::uint8_t error_number) {
    set({error_status_first, static_cast<char>(error_number)});
  }

  bool is(status_pair pair) const { return bytes[0] == pair.first && bytes[1] == pair.second; }
  std::string_view view() const { return {bytes, 2}; }

  status_kind kind() const {
    if (bytes[0] == status_code::success.first) return status_kind::success;
    return bytes[0] == status_code::at_end.first ? status_kind::at_end : status_kind::failure;
  }

  // The error number that a fatal error report shows for a failure: the byte behind
  // a "9", else 100 + the two digits, "35" giving 13.
  int fatal_error_number() const {
    if (bytes[0] == error_status_first) return static_cast<unsigned char>(bytes[1]);
    if (is(status_code::not_found)) return not_found_fatal_number;
    return 100 + 10 * (bytes[0] - '0') + (bytes[1] - '0');
  }
};

// Error numbers carried by a "9" status.
namespace error_number {
inline constexpr std::uint8_t bad_name = 4;
inline constexpr std::uint8_t disk_full = 7;
inline constexpr std::uint8_t no_directory = 9;
inline constexpr std::uint8_t create_not_found = 13;
inline constexpr std::uint8_t too_many_files = 14;
inline constexpr std::uint8_t access_denied = 21;
inline constexpr std::uint8_t close_failed = 23;
inline constexpr std::uint8_t other_failure = 24;
inline constexpr std::uint8_t write_protected = 30;
inline constexpr std::uint8_t sharing_conflict = 65;
}  // namespace error_number

}  // namespace litscan::classic
