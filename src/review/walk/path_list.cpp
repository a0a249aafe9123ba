#include "review/walk/path_list.h"

#include <algorithm>

#include "review/walk/path_display.h"

namespace litscan::review {

void path_list::add(std::string_view path, std::string_view root, path_state state,
                    file_origin origin, int error) {
  stored entry{bytes_.size(), 0, 0, 0, state, origin, error};
  append_shown_path(bytes_, path);
  entry.shown_length = static_cast<std::uint32_t>(bytes_.size() - entry.offset);
  // A path shown otherwise than it is named is kept both ways.
  if (shown(entry) != path) {
    bytes_.append(path);
    entry.opened_length = static_cast<std::uint32_t>(path.size());
  }
  // Most root paths are the shown path itself (a run from the root, paths relative).
  const std::size_t root_offset = bytes_.size();
  append_shown_path(bytes_, root);
  const std::string_view shown_root(bytes_.data() + root_offset, bytes_.size() - root_offset);
  if (shown_root == shown(entry))
    bytes_.resize(root_offset);
  else
    entry.root_length = static_cast<std::uint32_t>(shown_root.size());
  entries_.push_back(entry);
  if (state == path_state::file) ++file_count_;
}

std::string_view path_list::opened(const stored& entry) const {
  if (entry.opened_length == 0) return shown(entry);
  return {bytes_.data() + entry.offset + entry.shown_length, entry.opened_length};
}

std::string_view path_list::root(const stored& entry) const {
  if (entry.root_length == 0) return shown(entry);
  return {bytes_.data() + entry.offset + entry.shown_length + entry.opened_length,
          entry.root_length};
}

path_entry path_list::operator[](std::size_t index) const {
  return entry_of(entries_[index]);
}

void path_list::sort_from(std::size_t first) {
  // Two names can show alike (an ISO-8859-1 name beside its UTF-8 twin); their bytes
  // as named then decide, so that the order never comes from the directory.
  const auto before = [this](const stored& a, const stored& b) {
    const int order = shown(a).compare(shown(b));
    return order != 0 ? order < 0 : opened(a) < opened(b);
  };
  std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(), before);
}

}  // namespace litscan::review
