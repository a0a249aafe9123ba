#pragma once
// How a fuzz target reports a broken invariant: the text on stderr, then an abort,
// which libFuzzer records with the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline void require(bool holds, const char* what) {
  if (!holds) fail(what);
}

}  // namespace fuzzing
