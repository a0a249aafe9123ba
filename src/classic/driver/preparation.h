#pragma once
// The run's preparation: the command line, the banner, then the usage screen or the
// file group to scan.

#include <cstdint>

#include "classic/driver/run_fields.h"

namespace litscan::classic {

// What the command line asks of the run.
enum class run_request : std::uint8_t {
  usage,    // no group, "/?" or "--help": the usage screen has been shown
  version,  // "--version": the banner, which carries the version, was all
  scan,     // file_group holds the group to scan
};

// Takes the command line, puts its first word (cut to its width) into
// file_group and shows the banner; then the usage screen when it is asked for.
run_request prepare_run(file_group_field& file_group);

}  // namespace litscan::classic
