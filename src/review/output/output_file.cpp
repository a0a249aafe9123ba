#include "review/output/output_file.h"

#include <cerrno>
#include <string_view>
#include <vector>

#include "review/sys/directory.h"
#include "review/sys/error_text.h"
#include "review/sys/new_file.h"
#include "review/sys/symbolic_link.h"

namespace litscan::review {

namespace {

// Symbolic links followed before the path counts as a loop, as for the system's own.
constexpr int max_links = 40;

constexpr std::string_view temporary_mark = ".litscan-";
constexpr std::string_view temporary_end = ".tmp";

// The file's directory as a prefix of its path: up to its last "/", or nothing.
std::string directory_prefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string base_name(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The process id in a temporary name of the file named base, or 0 when name is none.
long temporary_process(std::string_view name, std::string_view base) {
  const std::size_t fixed = 1 + base.size() + temporary_mark.size();
  if (name.size() <= fixed + temporary_end.size() || name[0] != '.' ||
      name.substr(1, base.size()) != base ||
      name.substr(1 + base.size(), temporary_mark.size()) != temporary_mark ||
      name.substr(name.size() - temporary_end.size()) != temporary_end)
    return 0;
  const std::string_view digits = name.substr(fixed, name.size() - fixed - temporary_end.size());
  if (digits.size() > 9 || digits[0] == '0') return 0;
  long process = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    process = process * 10 + (c - '0');
  }
  return process;
}

}  // namespace

sys_result<std::string> replaced_path(const std::string& name) {
  std::string path = name;
  for (int links = 0;; ++links) {
    const sys_result<node_kind> kind = find_link_kind(path.c_str());
    if (!kind.ok() || kind.value() != node_kind::symbolic_link) return path;
    if (links == max_links) return sys_error{ELOOP};
    const sys_result<std::string> target = read_link(path.c_str());
    if (!target.ok()) return sys_error{target.error()};
    if (target.value().empty()) return sys_error{ENOENT};
    // A relative link names a path from the link's own directory.
    path = target.value().front() == '/' ? target.value() : directory_prefix(path) + target.value();
  }
}

std::string temporary_name(const std::string& path, long process) {
  return directory_prefix(path) + "." + base_name(path) + std::string(temporary_mark) +
         std::to_string(process) + std::string(temporary_end);
}

void remove_stale_temporaries(const std::string& path) {
  const std::string prefix = directory_prefix(path);
  const std::string base = base_name(path);
  const sys_result<int> directory =
      open_directory_at(working_directory_descriptor, prefix.empty() ? "." : prefix.c_str(), true);
  if (!directory.ok()) return;
  std::vector<directory_entry> entries;
  const sys_result<> listed = list_directory(directory.value(), entries);
  close_directory(directory.value());
  if (!listed.ok()) return;
  const long own = process_id();
  for (const directory_entry& entry : entries) {
    if (entry.kind != node_kind::regular_file) continue;
    const long process = temporary_process(entry.name, base);
    // SIGKILL cannot be caught, so a killed run leaves its file; a live run's
    // file is its own business.
    if (process != 0 && process != own && !process_exists(process))
      remove_file((prefix + entry.name).c_str());
  }
}

output_file::~output_file() {
  discard();
}

bool output_file::create(const std::string& path, std::string& reason) {
  path_ = path;
  remove_stale_temporaries(path);
  temporary_ = temporary_name(path, process_id());
  sys_result<int> created = create_new_file(temporary_.c_str());
  if (created.error() == EEXIST) {
    // No live process shares this id, so the file is one a killed run left.
    remove_file(temporary_.c_str());
    created = create_new_file(temporary_.c_str());
  }
  if (!created.ok()) {
    reason = error_reason(created.error());
    temporary_.clear();
    return false;
  }
  descriptor_ = created.value();
  return true;
}

bool output_file::sync(std::string& reason) {
  const sys_result<> synced = sync_and_close(descriptor_);
  descriptor_ = -1;
  if (synced.ok()) return true;
  reason = error_reason(synced.error());
  discard();
  return false;
}

bool output_file::replace(std::string& reason) {
  if (const sys_result<> renamed = rename_over(temporary_.c_str(), path_.c_str()); !renamed.ok()) {
    reason = error_reason(renamed.error());
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void output_file::discard() {
  if (descriptor_ >= 0) close_file(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) remove_file(temporary_.c_str());
  temporary_.clear();
}

}  // namespace litscan::review
