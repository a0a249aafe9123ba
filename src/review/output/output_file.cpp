#include "review/output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace litscan::review {

namespace {

// Attempts at a free temporary name before giving up.
constexpr int name_attempts = 100;

// FILE's directory as a prefix of FILE: up to its last "/", or nothing.
std::string directory_prefix(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Why FILE cannot be replaced as it is, or nothing: a directory, a device or a fifo.
std::string unreplaceable(const std::string& name) {
  struct stat status;
  if (lstat(name.c_str(), &status) != 0) return {};
  if (S_ISDIR(status.st_mode)) return error_reason(EISDIR);
  if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return "not a regular file";
  return {};
}

}  // namespace

output_file::~output_file() {
  discard();
}

bool output_file::create(const std::string& name, std::string& reason) {
  name_ = name;
  if (name.empty()) {
    reason = error_reason(ENOENT);
    return false;
  }
  reason = unreplaceable(name);
  if (!reason.empty()) return false;
  // A hidden name of the process's own, so that two runs never share one.
  const std::string stem = directory_prefix(name) + ".litscan-" + std::to_string(getpid()) + "-";
  int error = 0;
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    temporary_ = stem + std::to_string(attempt) + ".tmp";
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    error = descriptor_ < 0 ? errno : 0;
    if (error != EEXIST) break;
  }
  if (descriptor_ < 0) {
    reason = error_reason(error);
    temporary_.clear();
    return false;
  }
  identity_.name = temporary_.substr(temporary_.rfind('/') + 1);
  if ((error = identify_open_file(descriptor_, identity_)) != 0) {
    reason = error_reason(error);
    discard();
    return false;
  }
  return true;
}

bool output_file::sync(std::string& reason) {
  int error = 0;
  if (fsync(descriptor_) != 0) error = errno;
  // A file system may report a failed write only at the close.
  if (close(descriptor_) != 0 && error == 0) error = errno;
  descriptor_ = -1;
  if (error == 0) return true;
  reason = error_reason(error);
  discard();
  return false;
}

bool output_file::replace(std::string& reason) {
  if (rename(temporary_.c_str(), name_.c_str()) != 0) {
    reason = error_reason(errno);
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void output_file::discard() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace litscan::review
