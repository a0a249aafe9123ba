#pragma once
// Line-sequential text files: a line of the file becomes a fixed-width record and
// back, through one 4096-byte buffer, with a two-byte status left by every operation.

#include <cstddef>
#include <cstdint>

#include "classic/textio/file_path.h"
#include "classic/textio/file_status.h"
#include "classic/textio/fixed_field.h"

namespace litscan::classic {

// The size of a file's one buffer, and of every block read or written.
inline constexpr std::size_t text_file_block_size = 4096;

class text_file {
 public:
  // A file named by name_field, whose lines pass through record; both stay the
  // caller's and are read or filled at each operation.
  text_file(const char* name_field, std::size_t name_width, char* record, std::size_t record_width);
  template <std::size_t N, std::size_t W>
  text_file(const fixed_field<N>& name_field, fixed_field<W>& record)
      : text_file(name_field.bytes, N, record.bytes, W) {}
  text_file(const text_file&) = delete;
  text_file& operator=(const text_file&) = delete;

  // Opens the named file for reading, at its first byte.
  void open_input();
  // Creates the named file, or empties it, and opens it for writing.
  void open_output();
  // Replaces the record area with the next line of the file.
  void read_next();
  // Appends the record area, less its trailing spaces, to the file as one line.
  void write_record();
  // Writes out what is buffered, gives the file its exact length and releases it.
  void close_file();
  // True while the file is open for input or output.
  bool is_open() const { return mode_ != mode::closed; }

  // The result of the last operation.
  file_status status;

 private:
  enum class mode : std::uint8_t { closed, input, output };
  enum class block_load : std::uint8_t { loaded, data_ended, failed };

  bool refuse_open(bool for_input);
  void finish_open(int descriptor, std::uint64_t length, mode opened_for);
  void read_line();
  block_load load_next_block();
  bool byte_ready();
  void consume_line_end();
  void finish_record(std::size_t placed);
  // Places a byte below 20h (or a NUL's escaped byte) that the run of ordinary bytes
  // stopped at; true when that ends the line's record.
  bool place_control_byte(char byte, std::size_t& placed);
  // Ends the record when the file's data has ended: the end of the file, or a 1Ah.
  void finish_at_data_end(std::size_t placed);
  bool put(const char* bytes, std::size_t length);
  bool put_escaped(const char* bytes, std::size_t length);
  bool write_block(std::size_t length);
  void note_record_end();
  void release();

  const char* name_field_;
  std::size_t name_width_;
  char* record_;
  std::size_t record_width_;

  mode mode_ = mode::closed;
  bool nul_convention_ = true;
  bool end_reported_ = false;
  bool read_failed_ = false;
  bool write_failed_ = false;
  int descriptor_ = -1;
  file_path path_;
  std::uint64_t length_ = 0;       // input: the file's size at open
  std::uint64_t block_start_ = 0;  // file offset of the buffer's first byte
  std::size_t filled_ = 0;         // input: bytes of the block in the buffer
  std::size_t position_ = 0;       // next byte within the buffer

  // Output: where records end within the buffer, so that a failed block write can
  // cut the file back to the last record that lies wholly on disk.
  std::uint64_t whole_records_end_ = 0;
  std::uint16_t record_ends_[text_file_block_size / 2];
  std::size_t record_end_count_ = 0;

  char buffer_[text_file_block_size];
};

}  // namespace litscan::classic
