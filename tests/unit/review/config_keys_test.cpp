// The config file's keys: the near key of an unknown one, the first fault by
// position, and what the command line leaves to the file.
#include "review/config_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace litscan::review {
namespace {

TEST(ReviewConfigKeys, NearestKeyByLevenshteinInLowerCaseFirstOnTies) {
  const struct {
    std::string_view key;
    std::string_view nearest;
  } cases[] = {
      {"exlude", "exclude"},
      {"exlcude", "exclude"},  // a swap is two edits, still near
      {"allow_empty", "allow-empty"},
      {"FORMAT", "format"},
      {"Hidden", "hidden"},
      {"colour", "color"},
      {"hide", "hidden"},
      {"cols", "jobs"},  // two from jobs and from color: jobs comes first
      {"hdn", ""},       // three from hidden
      {"verbose", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_config_key(c.key), c.nearest) << c.key;
}

// Applies the TOML text to options; the fault's "LINE:COL: MESSAGE" or "".
std::string apply(std::string_view text, review_options& options,
                  std::string_view base_directory = "") {
  const toml::table table = toml::parse(text);
  config_fault fault;
  if (apply_config_keys(table, base_directory, options, fault)) return "";
  return std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " + fault.message;
}

TEST(ReviewConfigKeys, TheFirstFaultByPositionWhateverTheKeyOrder) {
  // The table holds its keys in name order: the fault of "zeta" is first all the same.
  review_options options;
  EXPECT_EQ(apply("zeta = 1\nformat = 'x'\nalpha = 2\n", options), "1:1: unknown key 'zeta'");
  EXPECT_EQ(apply("jobs = 1\nexclude = ['a', 'b', 7, true]\n", options),
            "2:22: 'exclude' must be an array of strings");
  EXPECT_EQ(apply("skip = ['exec', 'none', 'other']\n", options),
            "1:17: invalid skip 'none' (use subscript or exec)");
}

TEST(ReviewConfigKeys, AFaultLeavesTheOptionsAsTheyWere) {
  review_options options;
  EXPECT_NE(apply("format = 'json'\njobs = 0\n", options), "");
  EXPECT_EQ(options.format, output_format::text);
  EXPECT_EQ(options.jobs, 0u);
}

TEST(ReviewConfigKeys, KeysTheCommandLineGaveAreCheckedButNotTaken) {
  review_options options;
  options.given = {"format", "baseline"};
  options.format = output_format::csv;
  EXPECT_EQ(apply("format = 'json'\nbaseline = 'b.json'\njobs = 3\nhidden = true\n", options), "");
  EXPECT_EQ(options.format, output_format::csv);
  EXPECT_FALSE(options.baseline);
  EXPECT_EQ(options.jobs, 3u);
  EXPECT_TRUE(options.hidden);
  EXPECT_EQ(
      apply("format = 'JSON'\n", options),
      "1:10: invalid format 'JSON' (use text, json, csv, sarif, github, gitlab or checkstyle)");
}

TEST(ReviewConfigKeys, ARelativeBaselineIsRelativeToTheFilesDirectory) {
  review_options options;
  EXPECT_EQ(apply("baseline = 'lit/b.json'\n", options, "../../"), "");
  EXPECT_EQ(options.baseline, "../../lit/b.json");
  EXPECT_EQ(apply("baseline = '/abs/b.json'\n", options, "../../"), "");
  EXPECT_EQ(options.baseline, "/abs/b.json");
  EXPECT_EQ(apply("baseline = 'b.json'\n", options, ""), "");
  EXPECT_EQ(options.baseline, "b.json");
}

TEST(ReviewConfigKeys, FalseBooleansAndWholeFileGiveNothing) {
  review_options options;
  EXPECT_EQ(apply("hidden = false\nallow-empty = false\nwhole-file = false\n", options), "");
  EXPECT_FALSE(options.hidden);
  EXPECT_FALSE(options.allow_empty);
  EXPECT_FALSE(options.lexing.whole_file);
  EXPECT_TRUE(options.whole_file_patterns.empty());
  EXPECT_EQ(apply("whole-file = ['a.cpy', 'src/**/b.cpy']\n", options), "");
  EXPECT_FALSE(options.lexing.whole_file);
  ASSERT_EQ(options.whole_file_patterns.size(), 2u);
  EXPECT_EQ(options.whole_file_patterns[1].written(), "src/**/b.cpy");
  EXPECT_EQ(apply("whole-file = true\n", options), "");
  EXPECT_TRUE(options.lexing.whole_file);
}

}  // namespace
}  // namespace litscan::review
