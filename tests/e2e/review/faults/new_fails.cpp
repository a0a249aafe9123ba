// Preloaded into litscan by out-of-memory.t: every operator new of at least the
// number of bytes that the environment variable FAIL_NEW_FROM holds throws
// std::bad_alloc, as it would once the address space is spent. Smaller requests,
// and every request while the variable is unset, go to the real operator new.
#include <dlfcn.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

using new_function = void* (*)(std::size_t);

// The smallest request that fails; no limit without the variable.
std::size_t failing_size() {
  static const std::size_t limit = [] {
    const char* text = std::getenv("FAIL_NEW_FROM");
    return text == nullptr ? static_cast<std::size_t>(-1)
                           : static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
  }();
  return limit;
}

void* checked(const char* symbol, std::size_t size) {
  if (size >= failing_size()) throw std::bad_alloc();
  static const auto real = reinterpret_cast<new_function>(dlsym(RTLD_NEXT, "_Znwm"));
  static const auto real_array = reinterpret_cast<new_function>(dlsym(RTLD_NEXT, "_Znam"));
  return (symbol[0] == 's' ? real : real_array)(size);
}

}  // namespace

void* operator new(std::size_t size) {
  return checked("single", size);
}

void* operator new[](std::size_t size) {
  return checked("array", size);
}
