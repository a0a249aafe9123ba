// The run's inputs against its -o FILE: a file is found whatever path names it (a
// link, a hard link, another spelling), among the noted paths and the walked files;
// a directory, a failed entry and a path that does not exist are never it.
#include "review/walk/run_inputs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

node_status status_of(const std::string& path) {
  const sys_result<node_status> found =
      entry_status(working_directory_descriptor, path.c_str(), true);
  EXPECT_TRUE(found.ok()) << path;
  return found.value();
}

TEST(ReviewRunInputs, FindsAFileUnderAnyOfItsNames) {
  temp_dir dir;
  const std::string file = dir.write("PAY.cbl", "x");
  dir.write("other.cbl", "y");
  std::filesystem::create_symlink("PAY.cbl", dir.file("link.cbl"));
  std::filesystem::create_hard_link(file, dir.file("hard.cbl"));
  const node_status pay = status_of(file);
  const struct {
    std::string noted;
    std::string walked;
    bool found;
  } cases[] = {
      {file, "", true},
      {dir.file("link.cbl"), "", true},
      {dir.file("hard.cbl"), "", true},
      {dir.path() + "/./PAY.cbl", "", true},
      {"", dir.file("link.cbl"), true},
      {"", dir.file("hard.cbl"), true},
      {dir.file("other.cbl"), dir.file("other.cbl"), false},
      {dir.path(), "", false},
      {dir.file("missing.cbl"), dir.file("missing.cbl"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noted + " | " + c.walked);
    run_inputs inputs;
    if (!c.noted.empty()) inputs.add(c.noted);
    path_list walked;
    if (!c.walked.empty()) walked.add_file(c.walked, "PAY.cbl", file_origin::walked);
    EXPECT_EQ(inputs.include(pay, walked), c.found);
  }
}

TEST(ReviewRunInputs, AnEntryThatCouldNotBeReadIsNoInput) {
  temp_dir dir;
  const std::string file = dir.write("PAY.cbl", "x");
  path_list walked;
  walked.add_failure(file, "PAY.cbl", path_state::unreadable, EACCES);
  EXPECT_FALSE(run_inputs().include(status_of(file), walked));
}

TEST(ReviewRunInputs, ADirectoryIsNoInputEvenWhenItIsTheFile) {
  temp_dir dir;
  run_inputs inputs;
  inputs.add(dir.path());
  EXPECT_FALSE(inputs.include(status_of(dir.path()), path_list()));
}

}  // namespace
}  // namespace litscan::review
