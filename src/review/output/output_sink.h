#pragma once
// Where the review run's output goes: bytes gathered into big blocks and written to
// one descriptor.

#include <string>
#include <string_view>

#include "review/sys/write_all.h"

namespace litscan::review {

// Buffers output for one descriptor and writes it in blocks. After a failed write,
// or once a break has come, it writes nothing more.
class output_sink {
 public:
  explicit output_sink(int descriptor);
  ~output_sink() = default;
  output_sink(const output_sink&) = delete;
  output_sink& operator=(const output_sink&) = delete;

  // Adds bytes; a full block is written at once.
  void write(std::string_view bytes);
  // Writes what is buffered; false when a write failed or a break stopped it.
  bool flush();
  // The errno of the failed write, 0 while none failed (a break is no failure).
  int error() const { return error_; }

 private:
  bool write_out(std::string_view bytes);

  int descriptor_;
  std::string buffer_;
  int error_ = 0;
  bool stopped_ = false;
};

}  // namespace litscan::review
