/*
 * Gets the diff for a revision by running git as a child process in up to four steps, each relying
 * on the one before: check the work tree, check the revision, find the merge base, compare with
 * it. The first step that fails ends the sequence, leaving in the result its outcome and either an
 * error number or git's message, from which git_diff_failure_message builds the text for the user.
 */
#include "review/changes/git_changes.h"

#include <string_view>
#include <vector>

#include "review/sys/child_process.h"
#include "review/sys/error_text.h"

namespace litscan::review {

namespace {

// git writes nothing into the repository, and its messages are in English.
const std::vector<std::string> git_settings = {"GIT_OPTIONAL_LOCKS=0", "LC_ALL=C"};

// The last non-empty line of git's stderr, or "status N" when it wrote none.
std::string last_message(const child_output& output) {
  // Works from the end: "fatal: x\n\n" loses both line ends and yields "fatal: x", while output of
  // nothing but line ends falls through to the status.
  std::string_view text = output.err;
  while (!text.empty()) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const std::size_t start = text.rfind('\n');
    const std::string_view line = text.substr(start == std::string_view::npos ? 0 : start + 1);
    if (!line.empty()) return std::string(line);
    text = text.substr(0, start == std::string_view::npos ? 0 : start);
  }
  return "status " + std::to_string(output.status);
}

std::string_view first_line(std::string_view text) {
  return text.substr(0, text.find('\n'));
}

// Runs one step; false, with the outcome set, when git could not be started.
bool run_step(const std::vector<std::string>& argv, const std::string& root, git_diff& result,
              child_output& output) {
  // Success here means only that git ran; the callers must still look at output.status.
  sys_result<child_output> ran = run_child(argv, root.c_str(), git_settings);
  if (!ran.ok()) {
    result.outcome = git_diff_outcome::cannot_run;
    result.error = ran.error();
    return false;
  }
  output = ran.value();
  return true;
}

// Ends result with the outcome and git's message.
git_diff failed(git_diff result, git_diff_outcome outcome, const child_output& output) {
  result.outcome = outcome;
  result.git_message = last_message(output);
  return result;
}

}  // namespace

git_diff ask_git_for_diff(const std::string& root, const std::string& rev) {
  git_diff result;
  child_output output;
  if (!run_step({"git", "rev-parse", "--is-inside-work-tree"}, root, result, output)) return result;
  // Inside a .git directory git exits with 0 but prints "false", so the status alone is not
  // enough.
  if (output.status != 0 || first_line(output.out) != "true")
    return failed(result, git_diff_outcome::not_in_work_tree, output);
  // The suffix ^{commit} resolves an annotated tag to its commit and refuses a tree or blob, and
  // --end-of-options keeps a revision that begins with "-" from being read as an option.
  if (!run_step({"git", "rev-parse", "--verify", "--quiet", "--end-of-options", rev + "^{commit}"},
                root, result, output))
    return result;
  if (output.status != 0) return failed(result, git_diff_outcome::unknown_revision, output);
  if (!run_step({"git", "merge-base", rev, "HEAD"}, root, result, output)) return result;
  // Git exits with 1 and prints nothing when there is no common ancestor. This must be tested
  // before the general failure below, which would otherwise take the case and lose the hint about
  // shallow clones.
  if (output.status == 1 && output.out.empty() && output.err.empty())
    return failed(result, git_diff_outcome::no_merge_base, output);
  if (output.status != 0) return failed(result, git_diff_outcome::merge_base_failed, output);
  result.merge_base = first_line(output.out);
  // The options fix the output whatever the user's git configuration says: no colour, no external
  // tools, and the prefix b/ that new_file_name drops. With -M a renamed file adds only the lines
  // that differ, not its whole text. Naming a single commit compares it with the work tree, so
  // uncommitted edits to tracked files count.
  if (!run_step({"git", "diff", "--no-color", "--no-ext-diff", "--no-textconv", "--unified=0", "-M",
                 "--src-prefix=a/", "--dst-prefix=b/", "--relative", result.merge_base, "--"},
                root, result, output))
    return result;
  if (output.status != 0) return failed(result, git_diff_outcome::diff_failed, output);
  result.diff = std::move(output.out);
  return result;
}

std::string git_diff_failure_message(const git_diff& result, const std::string& rev) {
  // With no default label, a compiler can warn when a new outcome has no message here.
  switch (result.outcome) {
    case git_diff_outcome::cannot_run:
      return "--diff: cannot run git: " + error_reason(result.error);
    case git_diff_outcome::not_in_work_tree:
      return "--diff: not in a git work tree: " + result.git_message;
    case git_diff_outcome::unknown_revision:
      return "--diff: unknown revision '" + rev + "'";
    case git_diff_outcome::no_merge_base:
      return "--diff: '" + rev +
             "' and HEAD have no merge base; a shallow clone has none: fetch the history (for "
             "example fetch-depth: 0)";
    case git_diff_outcome::merge_base_failed:
      return "--diff: git merge-base failed: " + result.git_message;
    case git_diff_outcome::diff_failed:
      return "--diff: git diff failed: " + result.git_message;
    case git_diff_outcome::done:
      break;
  }
  return {};
}

}  // namespace litscan::review
