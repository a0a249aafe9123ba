#pragma once
// The open entry points of the C library, for a library preloaded into litscan by a
// fault transcript: open and open64 take their mode argument when there is one and
// hand the call to preloaded_open, which the including library defines, together
// with the name of the entry point, so that it can reach the real one.
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

// Defined by the library: does its work around the real open named by symbol.
int preloaded_open(const char* symbol, const char* path, int flags, mode_t mode);

namespace preload {

using open_function = int (*)(const char*, int, ...);

// The real entry point behind the one the library stands in for.
inline open_function real_open(const char* symbol) {
  return reinterpret_cast<open_function>(dlsym(RTLD_NEXT, symbol));
}

// True when the last part of path is the name that the environment variable holds.
inline bool last_part_is(const char* path, const char* variable) {
  const char* name = std::getenv(variable);
  if (name == nullptr || path == nullptr) return false;
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash == nullptr ? path : slash + 1, name) == 0;
}

inline mode_t mode_argument(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace preload

extern "C" int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open("open64", path, flags, mode);
}
