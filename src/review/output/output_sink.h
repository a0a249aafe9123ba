#pragma once
// Where the review run's output goes: bytes gathered into big blocks and written to
// one descriptor.

#include <cstdint>
#include <string>
#include <string_view>

#include "review/sys/write_all.h"

namespace litscan::review {

// Where a write to the output stands.
enum class write_status : std::uint8_t {
  written,      // every byte so far went out or is buffered
  failed,       // a write failed; the sink's error() tells why
  interrupted,  // a break stopped the output, which is no failure
};

// Buffers output for one descriptor and writes it in blocks. After a failed write,
// or once a break has come, it writes nothing more.
class output_sink {
 public:
  explicit output_sink(int descriptor);
  ~output_sink() = default;
  output_sink(const output_sink&) = delete;
  output_sink& operator=(const output_sink&) = delete;

  // Adds bytes; a full block is written at once.
  write_status write(std::string_view bytes);
  // Writes what is buffered.
  write_status flush();
  // Where the output stands after the last write or flush.
  write_status status() const { return status_; }
  // The errno of the failed write, 0 while none failed.
  int error() const { return error_; }

 private:
  write_status write_out(std::string_view bytes);

  int descriptor_;
  std::string buffer_;
  int error_ = 0;
  write_status status_ = write_status::written;
};

}  // namespace litscan::review
