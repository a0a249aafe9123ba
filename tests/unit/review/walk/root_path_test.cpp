// Root paths are made lexically from the root and the working directory: every
// spelling of one path gives one root path, and paths outside the root keep "../".
#include "review/walk/root_path.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan::review {
namespace {

TEST(ReviewRootPath, EverySpellingOfAPathGivesOneRootPath) {
  const struct {
    std::string root;
    std::string working_directory;
    std::string path;
    std::string root_path;
  } cases[] = {
      // The examples: root /r, working directory /r/app.
      {"/r", "/r/app", "cbl/A.cbl", "app/cbl/A.cbl"},
      {"/r", "/r/app", "./cbl/A.cbl", "app/cbl/A.cbl"},
      {"/r", "/r/app", "/r/app/cbl/A.cbl", "app/cbl/A.cbl"},
      {"/r", "/r/app", "../app/cbl//A.cbl", "app/cbl/A.cbl"},
      {"/r", "/r/app", "/other/B.cbl", "../other/B.cbl"},
      // The root itself, and directories around it.
      {"/r", "/r", ".", "."},
      {"/r", "/r/app", "..", "."},
      {"/r", "/r", "./", "."},
      {"/r", "/r", "/r/", "."},
      {"/r/a/b", "/r/a/b", "..", ".."},
      {"/r/a/b", "/r/a/b", "../..", "../.."},
      {"/r/a/b", "/r/a/b", "../c/X.cbl", "../c/X.cbl"},
      {"/r/a/b", "/r/a/b", "/", "../../.."},
      // ".." at "/" is dropped; so are doubled, trailing and "." components.
      {"/", "/", "../../x/./y//", "x/y"},
      {"/r", "/", "/../../r/src/A.cbl", "src/A.cbl"},
      {"/r", "/r", "src/./x/../A.cbl", "src/A.cbl"},
      // A sibling that shares a prefix of the root's name is outside it.
      {"/r", "/r", "/rx/A.cbl", "../rx/A.cbl"},
      // Names keep their bytes, spaces and all.
      {"/r", "/r", "a b/\xE9.cbl", "a b/\xE9.cbl"},
      {"/r", "/r", "-", "-"},
  };
  for (const auto& c : cases) {
    const path_base base{c.root, c.working_directory};
    EXPECT_EQ(make_root_path(base, c.path), c.root_path)
        << c.root << " " << c.working_directory << " " << c.path;
  }
}

TEST(ReviewRootPath, JoinsANameBelowADirectory) {
  EXPECT_EQ(join_root_path(".", "a/B.cbl"), "a/B.cbl");
  EXPECT_EQ(join_root_path("app", "a/B.cbl"), "app/a/B.cbl");
  EXPECT_EQ(join_root_path("../x", "B.cbl"), "../x/B.cbl");
  EXPECT_EQ(join_root_path("app", ""), "app");
}

}  // namespace
}  // namespace litscan::review
