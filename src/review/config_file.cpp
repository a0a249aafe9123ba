#include "review/config_file.h"

#include <toml++/toml.h>

#include "review/config_keys.h"
#include "review/sys/directory_paths.h"
#include "review/sys/error_text.h"
#include "review/sys/source_file.h"
#include "review/sys/whole_file.h"

namespace litscan::review {

namespace {

constexpr char config_name[] = ".litscan.toml";

// The directory of a file's name with its "/", put before a relative baseline; ""
// when the name has none.
std::string directory_of(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// "NAME:LINE:COL: MESSAGE", the first line of a fault of the file.
std::string fault_message(const std::string& name, std::size_t line, std::size_t column,
                          std::string_view text) {
  return name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
         std::string(text);
}

// Parses the bytes of the config file and takes its keys; false with the message.
bool take_config_text(const std::string& bytes, const std::string& name, review_options& options,
                      std::string& message) {
  toml::table table;
  try {
    table = toml::parse(bytes, name);
  } catch (const toml::parse_error& error) {
    message = fault_message(name, error.source().begin.line, error.source().begin.column,
                            error.description());
    return false;
  }
  config_fault fault;
  if (apply_config_keys(table, directory_of(name), options, fault)) return true;
  message = fault_message(name, fault.line, fault.column, fault.message);
  return false;
}

// Reads the file's bytes; false, with the reason, when it cannot be read. A found
// file comes with the tree, which a change may have made: it must be a regular file
// (a link to one counts), so that a fifo or a device put there cannot hold the run.
// A file the user names may be anything, a fifo of the shell's among them.
bool read_config_bytes(const std::string& path, bool found, std::string& bytes,
                       std::string& reason) {
  if (!found) {
    const sys_result<std::string> read = read_whole_file(path);
    if (read.ok()) bytes = read.value();
    reason = read.ok() ? "" : error_reason(read.error());
    return read.ok();
  }
  const sys_result<walked_source> opened = open_walked_source(path.c_str(), true);
  if (!opened.ok() || !opened.value().regular) {
    reason = opened.ok() ? "not a regular file" : error_reason(opened.error());
    return false;
  }
  const sys_result<std::string> read = read_to_end(opened.value().descriptor);
  close_source(opened.value().descriptor);
  if (read.ok()) bytes = read.value();
  reason = read.ok() ? "" : error_reason(read.error());
  return read.ok();
}

}  // namespace

std::string found_config_name(const path_base& base) {
  const path_base from_working{base.working_directory, base.working_directory};
  const std::string root = make_root_path(from_working, base.root);
  return root == "." ? std::string(config_name) : root + "/" + config_name;
}

bool read_config_file(const path_base& base, review_options& options,
                      std::optional<config_file_read>& read, std::string& message) {
  if (options.no_config) return true;
  // The name in messages, and the path opened: the found file by its absolute path,
  // so that its name relative to the working directory need not be resolved again.
  std::string name;
  std::string path;
  if (options.config) {
    name = *options.config;
    // A config file named "-" is that file: standard input is for the lists and diffs.
    path = name == "-" ? "./-" : name;
  } else if (holds_entry(base.root, config_name)) {
    name = found_config_name(base);
    path = (base.root == "/" ? std::string() : base.root) + "/" + config_name;
  } else {
    return true;
  }
  const bool found = !options.config;
  std::string bytes;
  if (!read_config_bytes(path, found, bytes, message)) {
    message = name + ": " + message;
    return false;
  }
  if (!take_config_text(bytes, name, options, message)) return false;
  read = config_file_read{path, make_root_path(base, path)};
  return true;
}

}  // namespace litscan::review
