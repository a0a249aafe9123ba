// Preloaded into litscan by read-failure.t: the file named by the environment
// variable FAIL_READ_OF (its last path part) gives at most 4096 bytes to its first
// read, and every later read of it fails with EIO, as a bad disk sector would in
// the middle of a file. The other files read as they are, also those that get its
// descriptor number once it is closed.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using open_function = int (*)(const char*, int, ...);
using read_function = ssize_t (*)(int, void*, size_t);
using close_function = int (*)(int);

std::atomic<int> victim{-1};  // the descriptor of the open file
std::atomic<bool> read_once{false};

bool names_victim(const char* path) {
  const char* name = std::getenv("FAIL_READ_OF");
  if (name == nullptr || path == nullptr) return false;
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash == nullptr ? path : slash + 1, name) == 0;
}

int watching_open(const char* symbol, const char* path, int flags, mode_t mode) {
  const auto real = reinterpret_cast<open_function>(dlsym(RTLD_NEXT, symbol));
  const int descriptor = real(path, flags, mode);
  if (descriptor >= 0 && names_victim(path)) victim = descriptor;
  return descriptor;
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
  return watching_open("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return watching_open("open64", path, flags, mode);
}

extern "C" ssize_t read(int descriptor, void* buffer, size_t count) {
  static const auto real = reinterpret_cast<read_function>(dlsym(RTLD_NEXT, "read"));
  if (descriptor != victim) return real(descriptor, buffer, count);
  if (read_once.exchange(true)) {
    errno = EIO;
    return -1;
  }
  return real(descriptor, buffer, count < 4096 ? count : 4096);
}

extern "C" int close(int descriptor) {
  static const auto real = reinterpret_cast<close_function>(dlsym(RTLD_NEXT, "close"));
  // Forgotten before the number is free for another file.
  int open_victim = descriptor;
  victim.compare_exchange_strong(open_victim, -1);
  return real(descriptor);
}
