#pragma once
// The changed lines of --diff=REV: git, run in the root, compares the work tree with
// the merge base of REV and HEAD.

#include <cstdint>
#include <string>

namespace litscan::review {

// How asking git for the diff ended.
enum class git_diff_outcome : std::uint8_t {
  done,               // merge_base and diff hold git's answers
  cannot_run,         // git could not be started: error holds the errno
  not_in_work_tree,   // the root is in no work tree
  unknown_revision,   // REV names no commit
  no_merge_base,      // REV and HEAD share no history (a shallow clone has none)
  merge_base_failed,  // git merge-base failed otherwise
  diff_failed,        // git diff failed
};

struct git_diff {
  git_diff_outcome outcome = git_diff_outcome::done;
  int error = 0;            // the errno of cannot_run
  std::string git_message;  // the last non-empty line git wrote on stderr, or "status N"
  std::string merge_base;   // as git printed it, without its line end
  std::string diff;         // the unified diff, with no context lines
};

// Runs git's four steps in root for rev.
git_diff ask_git_for_diff(const std::string& root, const std::string& rev);

// The one-line message of a failed outcome, without "litscan: " before it.
std::string git_diff_failure_message(const git_diff& result, const std::string& rev);

}  // namespace litscan::review
