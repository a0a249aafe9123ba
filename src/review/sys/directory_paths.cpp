#include "review/sys/directory_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace litscan::review {

namespace {

// A path that getcwd(3) or realpath(3) allocated.
using allocated_path = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

sys_result<std::string> working_directory() {
  // getcwd with no buffer allocates one as long as the path needs.
  const allocated_path path(getcwd(nullptr, 0), &std::free);
  if (path == nullptr) return sys_error{errno};
  return std::string(path.get());
}

sys_result<std::string> real_directory(const char* path) {
  const allocated_path real(realpath(path, nullptr), &std::free);
  if (real == nullptr) return sys_error{errno};
  struct stat status;
  if (stat(real.get(), &status) != 0) return sys_error{errno};
  if (!S_ISDIR(status.st_mode)) return sys_error{ENOTDIR};
  return std::string(real.get());
}

bool holds_entry(const std::string& directory, const char* name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

}  // namespace litscan::review
