#pragma once
// Where the review run's output goes, decided by -o FILE:
//   - standard output, for no -o, "-", or a FILE that is the same file as standard
//     output (/dev/stdout, /proc/self/fd/1, a link to them);
//   - FILE itself, written as it comes, for an existing FILE that is not a regular
//     file once links are followed (a device, a fifo, a socket), as the shell's ">"
//     writes it;
//   - a temporary file renamed at the end over the file FILE leads to, in every
//     other case.

#include <cstdint>
#include <string>

#include "review/output/output_file.h"
#include "review/sys/directory.h"

namespace litscan::review {

enum class output_way : std::uint8_t { standard_output, direct, atomic };

class output_destination {
 public:
  output_destination() = default;
  // Closes FILE when it was not closed; the temporary file is removed unless it
  // was put in place.
  ~output_destination();
  output_destination(const output_destination&) = delete;
  output_destination& operator=(const output_destination&) = delete;

  // Looks at FILE with stat(2), symbolic links followed, and decides how it is written.
  void look_at(const std::string& name);
  output_way way() const { return way_; }
  // FILE as it is now, when it exists and is not standard output: the file that no
  // input of the run may be.
  const node_status* existing() const { return exists_ ? &status_ : nullptr; }

  // Opens the output: FILE itself, or the temporary file, created after the stale
  // ones of that file are removed; false, with the reason, when it cannot.
  bool open(std::string& reason);
  // The descriptor to write the output to.
  int descriptor() const;
  // Once the output is written: flushes the temporary file to disk, or closes FILE;
  // false, with the reason, when that fails.
  bool sync(std::string& reason);
  // Puts the flushed temporary file in place; false, with the reason, when it fails.
  bool put_in_place(std::string& reason);

 private:
  std::string name_;
  output_way way_ = output_way::standard_output;
  bool exists_ = false;
  node_status status_;
  int direct_descriptor_ = -1;
  output_file atomic_;
};

}  // namespace litscan::review
