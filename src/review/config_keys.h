#pragma once
// The keys of the config file: each one the long name of an option, with the TOML
// type it takes, checked as its option checks its value.

#include <toml++/toml.h>

#include <string>
#include <string_view>

#include "review/review_options.h"

namespace litscan::review {

// The first fault of a config file, by its position: a line and a column (code
// points), both from 1, and the message that tells it.
struct config_fault {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string message;
};

// Checks every key of table and takes those the command line did not give into
// options. base_directory is put before a relative baseline: the config file's
// directory with its "/", or "" for the working directory. False, with the first fault by position,
// when a key is unknown or its value is of the wrong type or refused; options are then unchanged.
bool apply_config_keys(const toml::table& table, std::string_view base_directory,
                       review_options& options, config_fault& fault);

// The key of the key table nearest to an unknown key: the smallest Levenshtein
// distance of the two in ASCII lower case, at most 2, the first in the table of equal
// ones. Empty when none is so near.
std::string_view nearest_config_key(std::string_view key);

}  // namespace litscan::review
