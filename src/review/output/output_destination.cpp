/*
 * Decides how the run's output reaches the name it was given and carries that choice through to
 * the end. look_at sets way_, and open, descriptor, sync and put_in_place each act on it, so they
 * are called after look_at and in that order, with the writing between descriptor and sync. Only
 * the atomic way uses the output_file; the direct way keeps its own descriptor, and standard
 * output is neither opened nor closed here.
 */
#include "review/output/output_destination.h"

#include <cerrno>

#include "review/sys/error_text.h"
#include "review/sys/new_file.h"

namespace litscan::review {

namespace {

// The descriptor of standard output.
constexpr int standard_output_descriptor = 1;

// Compares device and inode rather than names, since a link and its target have different paths
// but one inode.
bool is_standard_output(const node_status& file) {
  const sys_result<node_status> out = open_node_status(standard_output_descriptor);
  return out.ok() && out.value().device == file.device && out.value().inode == file.inode;
}

}  // namespace

output_destination::~output_destination() {
  if (direct_descriptor_ >= 0) close_file(direct_descriptor_);
}

void output_destination::look_at(const std::string& name) {
  name_ = name;
  way_ = output_way::atomic;
  exists_ = false;
  if (name == "-") {
    way_ = output_way::standard_output;
    return;
  }
  const sys_result<node_status> found =
      entry_status(working_directory_descriptor, name.c_str(), true);
  // A name that cannot be looked up stays atomic with exists_ false, so open creates the file or
  // gives the reason.
  if (!found.ok() || name.empty()) return;
  if (is_standard_output(found.value())) {
    way_ = output_way::standard_output;
    return;
  }
  // Set only past the standard output test, so existing() gives null for standard output.
  exists_ = true;
  status_ = found.value();
  const node_kind kind = status_.kind;
  if (kind != node_kind::regular_file && kind != node_kind::directory) way_ = output_way::direct;
}

bool output_destination::open(std::string& reason) {
  switch (way_) {
    case output_way::standard_output:
      return true;
    case output_way::direct: {
      const sys_result<int> opened = open_for_writing(name_.c_str());
      if (!opened.ok()) reason = error_reason(opened.error());
      // On failure the descriptor stays -1, which the destructor and sync take as nothing to
      // close.
      direct_descriptor_ = opened.ok() ? opened.value() : -1;
      return opened.ok();
    }
    case output_way::atomic:
      break;
  }
  if (name_.empty()) {
    reason = error_reason(ENOENT);
    return false;
  }
  // Refused before a temporary file is created and the scan's output written for nothing.
  if (exists_ && status_.kind == node_kind::directory) {
    reason = error_reason(EISDIR);
    return false;
  }
  // Links are resolved first because a rename onto a link would replace the link itself, not the
  // file it leads to.
  const sys_result<std::string> path = replaced_path(name_);
  if (!path.ok()) {
    reason = error_reason(path.error());
    return false;
  }
  return atomic_.create(path.value(), reason);
}

int output_destination::descriptor() const {
  switch (way_) {
    case output_way::direct:
      return direct_descriptor_;
    case output_way::atomic:
      return atomic_.descriptor();
    case output_way::standard_output:
      break;
  }
  return standard_output_descriptor;
}

bool output_destination::sync(std::string& reason) {
  if (way_ == output_way::atomic) return atomic_.sync(reason);
  if (way_ != output_way::direct || direct_descriptor_ < 0) return true;
  const sys_result<> closed = close_written(direct_descriptor_);
  // Cleared even when the close failed, so that the destructor does not close the same number
  // again.
  direct_descriptor_ = -1;
  if (!closed.ok()) reason = error_reason(closed.error());
  return closed.ok();
}

bool output_destination::put_in_place(std::string& reason) {
  return way_ != output_way::atomic || atomic_.replace(reason);
}

}  // namespace litscan::review
