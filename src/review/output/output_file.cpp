#include "review/output/output_file.h"

#include <cerrno>

#include "review/sys/directory.h"
#include "review/sys/error_text.h"
#include "review/sys/new_file.h"

namespace litscan::review {

namespace {

// Attempts at a free temporary name before giving up.
constexpr int name_attempts = 100;

// FILE's directory as a prefix of FILE: up to its last "/", or nothing.
std::string directory_prefix(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Why FILE cannot be replaced as it is, or nothing: a directory, a device or a fifo.
std::string unreplaceable(const std::string& name) {
  const sys_result<node_kind> kind = find_link_kind(name.c_str());
  if (!kind.ok()) return {};
  switch (kind.value()) {
    case node_kind::directory:
      return error_reason(EISDIR);
    case node_kind::other:
      return "not a regular file";
    case node_kind::regular_file:
    case node_kind::symbolic_link:
      break;
  }
  return {};
}

}  // namespace

output_file::~output_file() {
  discard();
}

bool output_file::create(const std::string& name, std::string& reason) {
  name_ = name;
  if (name.empty()) {
    reason = error_reason(ENOENT);
    return false;
  }
  reason = unreplaceable(name);
  if (!reason.empty()) return false;
  // A hidden name of the process's own, so that two runs never share one.
  const std::string stem =
      directory_prefix(name) + ".litscan-" + std::to_string(process_id()) + "-";
  int error = 0;
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    temporary_ = stem + std::to_string(attempt) + ".tmp";
    const sys_result<int> created = create_new_file(temporary_.c_str());
    descriptor_ = created.ok() ? created.value() : -1;
    error = created.error();
    if (error != EEXIST) break;
  }
  if (descriptor_ < 0) {
    reason = error_reason(error);
    temporary_.clear();
    return false;
  }
  identity_.name = temporary_.substr(temporary_.rfind('/') + 1);
  if (const sys_result<> identified = identify_open_file(descriptor_, identity_);
      !identified.ok()) {
    reason = error_reason(identified.error());
    discard();
    return false;
  }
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
  if (const sys_result<> renamed = rename_over(temporary_.c_str(), name_.c_str()); !renamed.ok()) {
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
