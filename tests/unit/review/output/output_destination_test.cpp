// How an -o FILE is written, decided by what it is once links are followed:
// standard output for "-" and for standard output's own file, in place for an
// existing file that is not a regular one, atomically otherwise; and what cannot
// be opened, refused with its reason.
#include "review/output/output_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::read_file;
using litscan::testing::temp_dir;

// Gives each way a readable name, so that a failed comparison prints words instead of a bare enum
// value.
const char* way_name(output_way way) {
  switch (way) {
    case output_way::standard_output:
      return "standard output";
    case output_way::direct:
      return "direct";
    case output_way::atomic:
      return "atomic";
  }
  // Reached only by a value outside the enumerators. With no default label in the switch, a
  // compiler can warn when a new way is left out.
  return "";
}

// Only look_at is called here and nothing is opened, which matters for the fifo: opening one for
// writing normally blocks until a reader comes.
TEST(ReviewOutputDestination, TheWayFollowsWhatFileIs) {
  temp_dir dir;
  dir.write("old.txt", "old");
  std::filesystem::create_directory(dir.file("folder"));
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("fifo", dir.file("fifo-link"));
  std::filesystem::create_symlink("old.txt", dir.file("old-link"));
  // The entry in /proc is itself a link to whatever the test's standard output is, so this case
  // needs more than one link followed.
  std::filesystem::create_symlink("/proc/self/fd/1", dir.file("stdout-link"));
  const struct {
    std::string name;
    output_way way;
    // Whether existing() is non-null. It is null for standard output too, even though that is
    // open, and true for a folder, which is still classed as atomic and refused only by open.
    bool exists;
  } cases[] = {
      {"-", output_way::standard_output, false},
      {"/proc/self/fd/1", output_way::standard_output, false},
      {dir.file("stdout-link"), output_way::standard_output, false},
      {dir.file("fifo"), output_way::direct, true},
      {dir.file("fifo-link"), output_way::direct, true},
      {dir.file("old.txt"), output_way::atomic, true},
      {dir.file("old-link"), output_way::atomic, true},
      {dir.file("new.txt"), output_way::atomic, false},
      {dir.file("folder"), output_way::atomic, true},
      {"", output_way::atomic, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    output_destination destination;
    destination.look_at(c.name);
    EXPECT_STREQ(way_name(destination.way()), way_name(c.way));
    EXPECT_EQ(destination.existing() != nullptr, c.exists);
  }
}

// The refusal comes from open, after look_at has taken the name without reporting anything. The
// expected reasons are the system's texts for EISDIR, ENOENT and ELOOP.
TEST(ReviewOutputDestination, WhatCannotBeOpenedIsRefusedWithItsReason) {
  temp_dir dir;
  std::filesystem::create_directory(dir.file("folder"));
  std::filesystem::create_symlink("folder", dir.file("folder-link"));
  // The link names itself, so following it never reaches a file.
  std::filesystem::create_symlink("loop", dir.file("loop"));
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {dir.file("folder"), "Is a directory"},
      {dir.file("folder-link"), "Is a directory"},
      {dir.file("missing/out.txt"), "No such file or directory"},
      {dir.file("loop"), "Too many levels of symbolic links"},
      {"", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    output_destination destination;
    destination.look_at(c.name);
    std::string reason;
    EXPECT_FALSE(destination.open(reason));
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(ReviewOutputDestination, AnAtomicOutputReplacesTheTargetOfALinkOnlyWhenPutInPlace) {
  temp_dir dir;
  const std::string target = dir.write("target.txt", "old");
  std::filesystem::create_symlink("target.txt", dir.file("link.txt"));
  output_destination destination;
  // The link's target is a relative name, which must be resolved against the link's own folder and
  // not the working directory.
  destination.look_at(dir.file("link.txt"));
  std::string reason;
  ASSERT_TRUE(destination.open(reason)) << reason;
  ASSERT_EQ(write(destination.descriptor(), "new", 3), 3);
  ASSERT_TRUE(destination.sync(reason)) << reason;
  // Syncing puts the new bytes on disk but leaves the target alone; up to put_in_place a reader
  // still sees the old content.
  EXPECT_EQ(read_file(target), "old");
  ASSERT_TRUE(destination.put_in_place(reason)) << reason;
  EXPECT_EQ(read_file(target), "new");
  // Renaming over the link's own name would have turned it into a regular file and left target.txt
  // old, so both checks are needed.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
}

}  // namespace
}  // namespace litscan::review
