// Preloaded into litscan by read-failure.t: the file named by the environment
// variable FAIL_READ_OF (its last path part) gives at most 4096 bytes to its first
// read, and every later read of it fails with EIO, as a bad disk sector would in
// the middle of a file. The other files read as they are, also those that get its
// descriptor number once it is closed.
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "../../support/preload_open.h"

namespace {

using read_function = ssize_t (*)(int, void*, size_t);
using close_function = int (*)(int);

std::atomic<int> victim{-1};  // the descriptor of the open file
std::atomic<bool> read_once{false};

}  // namespace

int preloaded_open(const preload::open_call& call) {
  const int descriptor = preload::open_real(call);
  if (descriptor >= 0 && preload::last_part_is(call.path, "FAIL_READ_OF")) victim = descriptor;
  return descriptor;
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
