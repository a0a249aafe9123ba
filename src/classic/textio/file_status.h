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

// "00" success, "04" read ended on a NUL, "10" end of file, "35" not found,
// "41" to "48" misuse, "9" followed by a binary error number for any other failure.
struct file_status {
  char bytes[2] = {' ', ' '};

  void set(char first, char second) {
    bytes[0] = first;
    bytes[1] = second;
  }
  // Sets "9" followed by the error number as one binary byte.
  void set_error(std::uint8_t error_number) { set('9', static_cast<char>(error_number)); }

  bool is(std::string_view two) const { return bytes[0] == two[0] && bytes[1] == two[1]; }
  std::string_view view() const { return {bytes, 2}; }

  status_kind kind() const {
    if (bytes[0] == '0') return status_kind::success;
    return bytes[0] == '1' ? status_kind::at_end : status_kind::failure;
  }

  // The error number that a fatal error report shows for a failure: the byte behind
  // a "9", else 100 + the two digits, "35" giving 13.
  int fatal_error_number() const {
    if (bytes[0] == '9') return static_cast<unsigned char>(bytes[1]);
    if (is("35")) return 13;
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
