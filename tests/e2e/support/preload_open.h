#pragma once
// The open entry points of the C library, for a library preloaded into litscan by a
// fault transcript: open, open64, openat and openat64 take their mode argument when
// there is one and hand the call to preloaded_open, which the including library
// defines; preload::open_real makes the call that the program asked for.
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace preload {

// One call of an open entry point.
struct open_call {
  const char* symbol;  // the entry point's name
  int directory;       // openat's directory; AT_FDCWD for open
  const char* path;
  int flags;
  mode_t mode;
};

using open_function = int (*)(const char*, int, ...);
using open_at_function = int (*)(int, const char*, int, ...);

// Makes the call with the real entry point behind the one the library stands in for.
inline int open_real(const open_call& call) {
  void* real = dlsym(RTLD_NEXT, call.symbol);
  if (std::strncmp(call.symbol, "openat", 6) == 0)
    return reinterpret_cast<open_at_function>(real)(call.directory, call.path, call.flags,
                                                    call.mode);
  return reinterpret_cast<open_function>(real)(call.path, call.flags, call.mode);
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

// Defined by the library: does its work around the real call.
int preloaded_open(const preload::open_call& call);

extern "C" int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open({"open", AT_FDCWD, path, flags, mode});
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open({"open64", AT_FDCWD, path, flags, mode});
}

extern "C" int openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open({"openat", directory, path, flags, mode});
}

extern "C" int openat64(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = preload::mode_argument(flags, arguments);
  va_end(arguments);
  return preloaded_open({"openat64", directory, path, flags, mode});
}
