/*
 * Makes root paths from text alone, without asking the file system. The target and the root are
 * each split into components, their common start is skipped, and what is left of both is written
 * out. The components are views into base and path, so both strings must stay unchanged meanwhile.
 */
#include "review/walk/root_path.h"

#include <algorithm>
#include <vector>

namespace litscan::review {

namespace {

// Adds the components of path to parts, dropping "." and empty ones; ".." removes
// the last one, and at "/" it is dropped.
void add_components(std::string_view path, std::vector<std::string_view>& parts) {
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part != "..")
      parts.push_back(part);
    else if (!parts.empty())
      parts.pop_back();
  }
}

}  // namespace

std::string make_root_path(const path_base& base, std::string_view path) {
  std::vector<std::string_view> target;
  if (!path.starts_with('/')) add_components(base.working_directory, target);
  add_components(path, target);
  std::vector<std::string_view> root;
  add_components(base.root, root);
  const auto [root_end, target_end] =
      std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  std::string out;
  // With root "/r/app" and target "/r/lib/x" the lists part after "r": "app" gives "../", then
  // "lib/" and "x/" follow, and the last "/" is taken off below.
  for (auto part = root_end; part != root.end(); ++part) out.append("../");
  for (auto part = target_end; part != target.end(); ++part) out.append(*part).push_back('/');
  if (out.empty()) return ".";
  out.pop_back();
  return out;
}

std::string join_root_path(std::string_view directory, std::string_view below) {
  if (below.empty()) return std::string(directory);
  // Joining here would give "./x", a second spelling of the root path "x".
  if (directory == ".") return std::string(below);
  std::string out(directory);
  out.push_back('/');
  out.append(below);
  return out;
}

}  // namespace litscan::review
