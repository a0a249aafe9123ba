#include "review/config_file.h"

#include <toml++/toml.h>

#include "review/config_keys.h"
#include "review/sys/directory_paths.h"
#include "review/sys/error_text.h"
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
  const sys_result<std::string> bytes = read_whole_file(path);
  if (!bytes.ok()) {
    message = name + ": " + error_reason(bytes.error());
    return false;
  }
  if (!take_config_text(bytes.value(), name, options, message)) return false;
  read = config_file_read{path, make_root_path(base, path)};
  return true;
}

}  // namespace litscan::review
