#pragma once
// The -o FILE written atomically. The output goes to a temporary file beside the
// file it replaces, created before the scan, and takes that file's place only once
// it is whole and on disk: until then, and whenever the run does not get that far,
// the file stays as it was and the temporary file is removed. The temporary file is
// named after the file, ".NAME.litscan-PID.tmp", so that a later run can remove
// the ones that a killed run left.

#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

class output_file {
 public:
  output_file() = default;
  // Removes the temporary file unless it has taken the file's place.
  ~output_file();
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  // Creates the temporary file that is to replace the file at path, mode 0666 less
  // the umask, after removing the temporary files of that file whose process no
  // longer exists; false, with the reason, when it cannot be created.
  bool create(const std::string& path, std::string& reason);
  // The temporary file's descriptor, to write the output to.
  int descriptor() const { return descriptor_; }
  // Flushes the temporary file to disk and closes it; false, with the reason, when
  // that fails, and the temporary file is then removed.
  bool sync(std::string& reason);
  // Renames the flushed file over the file it replaces; false, with the reason,
  // when that fails, and the temporary file is then removed.
  bool replace(std::string& reason);

 private:
  void discard();

  std::string path_;
  std::string temporary_;
  int descriptor_ = -1;
};

// The path that an atomic output for FILE replaces: the file at the end of FILE's
// symbolic links, which stay as they are, or the path that the last one names when
// it dangles.
sys_result<std::string> replaced_path(const std::string& name);

// The temporary name of the file at path for the process of that id:
// ".NAME.litscan-ID.tmp" in the file's directory.
std::string temporary_name(const std::string& path, long process);

// Removes the temporary files of the file at path whose process no longer exists.
// Nothing is told: a file that cannot be removed, or a directory that cannot be
// read, leaves them as they are.
void remove_stale_temporaries(const std::string& path);

}  // namespace litscan::review
