// Which config file a run reads, in real folders, and its name in messages.
#include "review/config_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

// Reads config files from temporary folders and checks the three things a read leaves behind: the
// options, the optional record of the file, and the message. A true result with an empty record
// means that no file was read; a false one comes with a message that names the file. A test that
// reads twice into the same record resets it in between, or the old record would hide an empty
// result.
TEST(ReviewConfigFile, TheFoundFilesNameIsRelativeToTheWorkingDirectory) {
  EXPECT_EQ(found_config_name({"/r", "/r"}), ".litscan.toml");
  EXPECT_EQ(found_config_name({"/r", "/r/app/cbl"}), "../../.litscan.toml");
  // The two paths share only "/", so the name climbs two folders from /r/app and then goes down
  // into other/r.
  EXPECT_EQ(found_config_name({"/other/r", "/r/app"}), "../../other/r/.litscan.toml");
  EXPECT_EQ(found_config_name({"/", "/r"}), "../.litscan.toml");
}

TEST(ReviewConfigFile, TheRootsFileIsReadUnlessNoConfigCameLast) {
  const testing::temp_dir dir;
  dir.write(".litscan.toml", "format = \"json\"\n");
  const path_base base{dir.path(), dir.path()};
  std::optional<config_file_read> read;
  std::string message;

  review_options options;
  ASSERT_TRUE(read_config_file(base, options, read, message)) << message;
  EXPECT_EQ(options.format, output_format::json);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->root_path, ".litscan.toml");

  review_options none;
  none.no_config = true;
  // Without the reset the record of the first read would still be there, and the check for none
  // would fail.
  read.reset();
  ASSERT_TRUE(read_config_file(base, none, read, message));
  EXPECT_EQ(none.format, output_format::text);
  EXPECT_FALSE(read);
}

TEST(ReviewConfigFile, ConfigNamesAnotherFileWhichMustBeReadable) {
  const testing::temp_dir dir;
  const std::string other = dir.write("team.toml", "jobs = 3\n");
  const path_base base{dir.path(), dir.path()};
  std::optional<config_file_read> read;
  std::string message;

  review_options options;
  options.config = other;
  ASSERT_TRUE(read_config_file(base, options, read, message)) << message;
  EXPECT_EQ(options.jobs, 3u);
  ASSERT_TRUE(read);
  // root_path is the name relative to the root, while path stays as it was given in the options.
  EXPECT_EQ(read->root_path, "team.toml");
  EXPECT_EQ(read->path, other);

  // A file asked for by name must exist, unlike the default one at the root, whose absence is no
  // fault.
  options.config = dir.file("missing.toml");
  read.reset();
  EXPECT_FALSE(read_config_file(base, options, read, message));
  EXPECT_EQ(message, dir.file("missing.toml") + ": No such file or directory");
  EXPECT_FALSE(read);
}

TEST(ReviewConfigFile, NoFileAtTheRootReadsNothing) {
  const testing::temp_dir dir;
  std::optional<config_file_read> read;
  std::string message;
  review_options options;
  EXPECT_TRUE(read_config_file({dir.path(), dir.path()}, options, read, message));
  EXPECT_FALSE(read);
}

TEST(ReviewConfigFile, AFaultNamesTheFileLineAndColumn) {
  const testing::temp_dir dir;
  dir.write(".litscan.toml", "# the team's settings\n\n  exlude = []\n");
  std::optional<config_file_read> read;
  std::string message;
  review_options options;
  EXPECT_FALSE(read_config_file({dir.path(), dir.path()}, options, read, message));
  EXPECT_EQ(message, ".litscan.toml:3:3: unknown key 'exlude' (did you mean 'exclude'?)");
}

}  // namespace
}  // namespace litscan::review
