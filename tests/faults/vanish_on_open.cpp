// Preloaded into litscan by source-vanishes.t: removes the file named by the
// environment variable VANISH_ON_OPEN just before the process opens it, so that a
// file the directory search found is gone at its open. The search's readdir and stat
// and the open follow each other with nothing in between that a test could wait on;
// this places the removal in that gap. The open itself is the real one.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using open_function = int (*)(const char*, int, ...);

// True when path's last part is the name to remove.
bool names_victim(const char* path) {
  const char* victim = std::getenv("VANISH_ON_OPEN");
  if (victim == nullptr || path == nullptr) return false;
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash == nullptr ? path : slash + 1, victim) == 0;
}

int removing_open(const char* symbol, const char* path, int flags, mode_t mode) {
  static open_function real[2];
  const int which = std::strcmp(symbol, "open") == 0 ? 0 : 1;
  if (real[which] == nullptr)
    real[which] = reinterpret_cast<open_function>(dlsym(RTLD_NEXT, symbol));
  if (names_victim(path)) unlink(path);
  return real[which](path, flags, mode);
}

mode_t mode_argument(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return removing_open("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return removing_open("open64", path, flags, mode);
}
