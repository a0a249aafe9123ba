#pragma once
// Running a helper program, such as git, and taking what it writes.

#include <string>
#include <vector>

#include "review/sys/sys_result.h"

namespace litscan::review {

// How a helper program ended and what it wrote.
struct child_output {
  int status = 0;   // its exit status; 128 plus the signal's number when a signal ended it
  std::string out;  // its standard output
  std::string err;  // its standard error
};

// Starts argv[0], found on PATH, with the arguments argv (no shell), in directory,
// standard input /dev/null, and the environment of this process with each
// "NAME=VALUE" of settings added in place of NAME's own value; waits for it and
// gives what it wrote. Fails with the errno when it cannot be started.
sys_result<child_output> run_child(const std::vector<std::string>& argv, const char* directory,
                                   const std::vector<std::string>& settings);

}  // namespace litscan::review
