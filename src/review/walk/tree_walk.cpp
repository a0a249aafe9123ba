#include "review/walk/tree_walk.h"

#include <cerrno>
#include <memory>
#include <vector>

#include "common/break_signals.h"
#include "review/sys/directory.h"
#include "review/walk/path_display.h"

namespace litscan::review {

namespace {

// A directory of the walk, with the directories between it and the named one: a
// link to any of them is a loop.
struct walked_directory {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::shared_ptr<const walked_directory> parent;  // null for the named directory
};

// An open directory, closed once every directory inside it that is still to be read
// has been opened from it: a long chain of directories costs one descriptor, not one
// a level. The walk counts how many are open.
class open_directory {
 public:
  open_directory(int descriptor, std::size_t& open_count)
      : descriptor_(descriptor), open_count_(open_count) {
    ++open_count_;
  }
  ~open_directory() {
    close_directory(descriptor_);
    --open_count_;
  }
  open_directory(const open_directory&) = delete;
  open_directory& operator=(const open_directory&) = delete;
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  std::size_t& open_count_;
};

// The directories a walk keeps open for the directories inside them. A tree deep
// and wide at once could hold one a level; past this many, a directory's
// subdirectories are opened by their paths instead, so that the walk never runs out
// of descriptors.
constexpr std::size_t directories_kept_open = 256;

// A directory still to be read.
struct pending_directory {
  std::string below;                                  // its path below the named directory
  std::shared_ptr<open_directory> parent;             // the directory it is in; null: open by path
  std::shared_ptr<const walked_directory> ancestors;  // that directory and those above it
  bool through_link = false;                          // reached through a followed link
};

// What the walk does with an entry of a directory.
enum class entry_use : std::uint8_t {
  none,
  file,
  file_through_link,
  directory,
  directory_through_link
};

bool is_loop(const node_status& target, const walked_directory* directory) {
  for (; directory != nullptr; directory = directory->parent.get())
    if (directory->device == target.device && directory->inode == target.inode) return true;
  return false;
}

// The walk of one named directory: every directory below it is read once, its files
// go into the list and its subdirectories onto a stack. Each directory is opened
// from its parent's descriptor, so that no path longer than the system takes is
// ever opened whole.
class directory_walk {
 public:
  directory_walk(const std::string& top, const std::string& top_root, const walk_settings& settings,
                 path_list& list)
      : top_(top),
        top_root_(top_root),
        prefix_(walk_prefix(top)),
        settings_(settings),
        list_(list) {}

  // Walks the named directory; false after a break.
  bool run() {
    const std::size_t first = list_.size();
    pending_.push_back({});
    while (!pending_.empty()) {
      if (break_requested()) return false;
      pending_directory next = std::move(pending_.back());
      pending_.pop_back();
      read_directory(next);
    }
    list_.sort_from(first);
    return true;
  }

 private:
  std::string shown(const std::string& below) const {
    return below.empty() ? top_ : prefix_ + below;
  }

  // Puts the pending directory in the list as unreadable, with its errno.
  void add_unreadable(const pending_directory& next, int error) {
    list_.add_failure(shown(next.below), join_root_path(top_root_, next.below),
                      path_state::unreadable, error);
  }

  // Opens the pending directory: the named one from the working directory, followed
  // as every named path is; any other from its parent, a link only when followed.
  sys_result<int> open(const pending_directory& next) const {
    if (next.below.empty())
      return open_directory_at(working_directory_descriptor, top_.c_str(), true);
    if (next.parent == nullptr)
      return open_directory_at(working_directory_descriptor, shown(next.below).c_str(),
                               next.through_link);
    const std::size_t slash = next.below.rfind('/');
    const char* name = next.below.c_str() + (slash == std::string::npos ? 0 : slash + 1);
    return open_directory_at(next.parent->descriptor(), name, next.through_link);
  }

  void read_directory(pending_directory& next) {
    const sys_result<int> opened = open(next);
    next.parent.reset();
    if (!opened.ok()) return add_unreadable(next, opened.error());
    const auto directory = std::make_shared<open_directory>(opened.value(), open_count_);
    // Inside a directory the walk cannot keep open, each one is opened by its path.
    const std::shared_ptr<open_directory> parent =
        open_count_ <= directories_kept_open ? directory : nullptr;
    const sys_result<node_status> status = open_node_status(directory->descriptor());
    if (!status.ok()) return add_unreadable(next, status.error());
    const auto walked = std::make_shared<const walked_directory>(
        walked_directory{status.value().device, status.value().inode, next.ancestors});
    if (const sys_result<> listed = list_directory(directory->descriptor(), entries_); !listed.ok())
      return add_unreadable(next, listed.error());
    for (const directory_entry& entry : entries_) {
      if (entry.name[0] == '.' && !settings_.hidden) continue;
      const entry_use use = use_of(entry, directory->descriptor(), *walked);
      if (use == entry_use::none) continue;
      std::string below = next.below.empty() ? entry.name : next.below + '/' + entry.name;
      below_root_ = join_root_path(top_root_, below);
      const char* name = entry.name.c_str();
      const bool is_directory =
          use == entry_use::directory || use == entry_use::directory_through_link;
      if (settings_.patterns->excludes(name, below_root_, is_directory)) continue;
      if (is_directory)
        pending_.push_back(
            {std::move(below), parent, walked, use == entry_use::directory_through_link});
      else if (settings_.patterns->includes(name, below_root_))
        list_.add_file(prefix_ + below, below_root_,
                       use == entry_use::file ? file_origin::walked : file_origin::walked_link);
    }
  }

  // What the entry is to the walk: a link counts only when links are followed, and
  // then as what it leads to, unless that is a directory being walked already.
  entry_use use_of(const directory_entry& entry, int directory,
                   const walked_directory& walked) const {
    switch (entry.kind) {
      case node_kind::directory:
        return entry_use::directory;
      case node_kind::regular_file:
        return entry_use::file;
      case node_kind::symbolic_link:
        break;
      case node_kind::other:
        return entry_use::none;
    }
    if (!settings_.follow_links) return entry_use::none;
    // A dangling or self-looping link fails here and is passed over.
    const sys_result<node_status> target = entry_status(directory, entry.name.c_str(), true);
    if (!target.ok()) return entry_use::none;
    if (target.value().kind == node_kind::regular_file) return entry_use::file_through_link;
    if (target.value().kind != node_kind::directory || is_loop(target.value(), &walked))
      return entry_use::none;
    return entry_use::directory_through_link;
  }

  const std::string& top_;
  const std::string& top_root_;  // the root path of top
  const std::string prefix_;
  const walk_settings& settings_;
  path_list& list_;
  std::size_t open_count_ = 0;  // directories open now, counted by those still to be read
  std::vector<pending_directory> pending_;
  std::vector<directory_entry> entries_;
  std::string below_root_;  // the root path of the entry being looked at
};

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
  if (is_directory) return directory_walk(path, root_path, settings, list).run();
  list.add_file(path, root_path);
  return true;
}

}  // namespace litscan::review
