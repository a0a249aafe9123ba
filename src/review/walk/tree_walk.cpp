#include "review/walk/tree_walk.h"

#include <cerrno>
#include <vector>

#include "common/break_signals.h"
#include "review/sys/directory.h"
#include "review/sys/file_identity.h"
#include "review/walk/path_display.h"

namespace litscan::review {

namespace {

// True for the file that the walk must not take: the name is compared first, so
// that only an entry of that name costs a stat.
bool is_left_out(const directory_entry& entry, const std::string& directory,
                 const walk_settings& settings) {
  if (settings.left_out == nullptr || entry.name != settings.left_out->name) return false;
  const std::string path = directory + '/' + entry.name;
  return is_same_file(path.c_str(), *settings.left_out);
}

// Walks the directory named `top`, of root path top_root: every directory below it is read once,
// its files go into the list and its subdirectories onto a stack, so that no directory stays open
// while another is read. The names found are sorted at the end.
bool walk_directory(const std::string& top, const std::string& top_root,
                    const walk_settings& settings, path_list& list) {
  const std::size_t first = list.size();
  const std::string prefix = walk_prefix(top);
  std::vector<std::string> pending{std::string()};  // paths below top, "" for top itself
  std::vector<directory_entry> entries;
  std::string directory;
  std::string below;
  std::string below_root;  // the root path of below
  while (!pending.empty()) {
    if (break_requested()) return false;
    const std::string relative = std::move(pending.back());
    pending.pop_back();
    directory = relative.empty() ? top : prefix + relative;
    if (const sys_result<> listed = list_directory(directory.c_str(), entries); !listed.ok()) {
      list.add_failure(directory, join_root_path(top_root, relative), path_state::unreadable,
                       listed.error());
      continue;
    }
    for (const directory_entry& entry : entries) {
      if (entry.name[0] == '.' && !settings.hidden) continue;
      below = relative.empty() ? entry.name : relative + '/' + entry.name;
      below_root = join_root_path(top_root, below);
      const char* name = entry.name.c_str();
      if (settings.patterns->excludes(name, below_root, entry.is_directory)) continue;
      if (entry.is_directory)
        pending.push_back(below);
      else if (settings.patterns->includes(name, below_root) &&
               !is_left_out(entry, directory, settings))
        list.add_file(prefix + below, below_root);
    }
  }
  list.sort_from(first);
  return true;
}

// The last component of a named path, its trailing "/"s aside; empty for "/".
std::string named_base_name(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  if (path == "/") return {};
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// True when an exclude pattern leaves out a named path: by its base name or its
// root path. One that ends in "." or "..", and "/", match none.
bool named_path_is_excluded(const std::string& path, std::string_view root_path, bool is_directory,
                            const file_patterns& patterns) {
  const std::string name = named_base_name(path);
  if (name.empty() || name == "." || name == "..") return false;
  return patterns.excludes(name.c_str(), root_path, is_directory);
}

}  // namespace

bool add_named_path(const std::string& path, const walk_settings& settings, path_list& list) {
  const sys_result<node_kind> kind = find_node_kind(path.c_str());
  if (!kind.ok()) {
    const bool missing = kind.error() == ENOENT || kind.error() == ENOTDIR;
    list.add_failure(path, make_root_path(*settings.base, path),
                     missing ? path_state::not_found : path_state::unreadable, kind.error());
    return true;
  }
  const bool is_directory = kind.value() == node_kind::directory;
  const std::string root_path = make_root_path(*settings.base, path);
  if (named_path_is_excluded(path, root_path, is_directory, *settings.patterns)) return true;
  if (is_directory) return walk_directory(path, root_path, settings, list);
  list.add_file(path, root_path);
  return true;
}

}  // namespace litscan::review
