#pragma once
// The -o FILE. The output goes to a temporary file in FILE's directory, created
// before the scan, and takes FILE's place only once it is whole and on disk: until
// then, and whenever the run does not get that far, FILE stays as it was and the
// temporary file is removed.

#include <string>

#include "review/sys/file_identity.h"

namespace litscan::review {

class output_file {
 public:
  output_file() = default;
  // Removes the temporary file unless it has taken FILE's place.
  ~output_file();
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  // Creates the temporary file for FILE, mode 0666 less the umask; false, with the
  // reason, when it cannot, or when FILE is a directory or another file that is
  // not a regular file nor a symbolic link (a device, a fifo), which a plain file
  // must not replace.
  bool create(const std::string& name, std::string& reason);
  // The temporary file's descriptor, to write the output to.
  int descriptor() const { return descriptor_; }
  // The temporary file, which the walk must not take.
  const file_identity& identity() const { return identity_; }
  // Flushes the temporary file to disk and closes it; false, with the reason, when
  // that fails, and the temporary file is then removed.
  bool sync(std::string& reason);
  // Renames the flushed file over FILE (a symbolic link there is replaced, not
  // followed); false, with the reason, when that fails, and the temporary file is
  // then removed.
  bool replace(std::string& reason);

 private:
  void discard();

  std::string name_;
  std::string temporary_;
  int descriptor_ = -1;
  file_identity identity_;
};

}  // namespace litscan::review
