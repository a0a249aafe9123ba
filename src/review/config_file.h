#pragma once
// The config file: which one a run reads, its name in messages, and reading it.

#include <optional>
#include <string>

#include "review/review_options.h"
#include "review/walk/root_path.h"

namespace litscan::review {

// The config file a run has read.
struct config_file_read {
  std::string path;       // as it was opened, for the check that -o FILE is no input
  std::string root_path;  // for --stats, json and sarif
};

// Reads the config file, unless --no-config came last: --config FILE, relative to the
// working directory, else .litscan.toml at the root when that holds one. Takes its
// keys into options, except those the command line gave. False, with the message of
// the usage error, when the file cannot be read or holds a fault; read is set when a
// file was read.
bool read_config_file(const path_base& base, review_options& options,
                      std::optional<config_file_read>& read, std::string& message);

// The name of .litscan.toml at the root in messages: the root's path relative to the
// working directory and "/.litscan.toml", just ".litscan.toml" at the working directory.
std::string found_config_name(const path_base& base);

}  // namespace litscan::review
