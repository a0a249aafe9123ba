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

// Walks the directory named `top`: every directory below it is read once, its files
// go into the list and its subdirectories onto a stack, so that no directory stays
// open while another is read. The names found are sorted at the end.
bool walk_directory(const std::string& top, const walk_settings& settings, path_list& list) {
  const std::size_t first = list.size();
  const std::string prefix = walk_prefix(top);
  const std::string top_root = make_root_path(*settings.base, top);
  std::vector<std::string> pending{std::string()};  // paths below top, "" for top itself
  std::vector<directory_entry> entries;
  std::string directory;
  std::string below;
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
      if (settings.patterns->excludes(entry.name.c_str(), below.c_str())) continue;
      if (entry.is_directory)
        pending.push_back(below);
      else if (settings.patterns->includes(entry.name.c_str()) &&
               !is_left_out(entry, directory, settings))
        list.add_file(prefix + below, join_root_path(top_root, below));
    }
  }
  list.sort_from(first);
  return true;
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
  if (kind.value() == node_kind::directory) return walk_directory(path, settings, list);
  list.add_file(path, make_root_path(*settings.base, path));
  return true;
}

}  // namespace litscan::review
