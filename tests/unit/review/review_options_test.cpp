// The review run's command line: what getopt_long takes, in which order, and the
// one-line message of each kind of error.
#include "review/review_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace litscan::review {
namespace {

// Parses the arguments after "litscan".
struct parsed {
  command_line_outcome outcome;
  review_options options;
  // Filled through the reference handed to the parser, and compared word for word in the error
  // tests. Elsewhere it is streamed into a failed assertion to say why a run was refused.
  std::string message;
};

// Builds an argument vector of the shape main receives and runs the parser on it once. The words
// live only until the return, so what a test reads from the result must not point into them;
// paths, for one, are held as std::string.
parsed parse(std::initializer_list<std::string> arguments) {
  std::vector<std::string> words{"litscan"};
  words.insert(words.end(), arguments);
  std::vector<char*> argv;
  // Pointers are taken only once words is complete. A short string may keep its characters inside
  // the object, so a later push_back that moved the strings would leave these pointers dangling.
  for (std::string& word : words) argv.push_back(word.data());
  // The vector ends in a null as main's does, but the count passed below comes from words and
  // leaves it out: for {"-R"} the count is 2 while argv holds 3 pointers.
  argv.push_back(nullptr);
  parsed result{};
  result.outcome = parse_review_command_line(static_cast<int>(words.size()), argv.data(),
                                             result.options, result.message);
  return result;
}

using paths = std::vector<std::string>;

// The first "--" is dropped and turns every later word into a path, so "-x", "--stats" and even a
// second "--" come out as paths. A lone "-" is a path too, and does not end the options.
TEST(ReviewOptions, PathsAndOptionsMixAndDashDashEndsTheOptions) {
  const struct {
    // An initializer_list does not own its strings. Their array lives as long as the cases table
    // it is written in, so rows are read by reference and must not be kept beyond the test.
    std::initializer_list<std::string> arguments;
    paths expected;
  } cases[] = {
      {{"-R"}, {}},
      {{"-R", "a", "b"}, {"a", "b"}},
      {{"a", "-R", "b", "--stats", "c"}, {"a", "b", "c"}},
      {{"-R", "--", "-x", "--stats"}, {"-x", "--stats"}},
      {{"-R", "-", "a"}, {"-", "a"}},
      {{"--", "--"}, {"--"}},
  };
  for (const auto& c : cases) {
    const parsed p = parse(c.arguments);
    EXPECT_EQ(p.outcome, command_line_outcome::run);
    EXPECT_EQ(p.options.paths, c.expected);
  }
}

// With this variable set, getopt_long by default stops at the first word that is no option, which
// would leave "--stats", "b" and "-j2" all as paths after "a".
TEST(ReviewOptions, PosixlyCorrectStillMixesPathsAndOptions) {
  setenv("POSIXLY_CORRECT", "1", 1);
  const parsed p = parse({"-R", "a", "--stats", "b", "-j2"});
  // The environment belongs to the whole process, so the variable goes before the checks and
  // before another test parses.
  unsetenv("POSIXLY_CORRECT");
  EXPECT_EQ(p.outcome, command_line_outcome::run);
  EXPECT_EQ(p.options.paths, (paths{"a", "b"}));
  EXPECT_TRUE(p.options.stats);
  EXPECT_EQ(p.options.jobs, 2u);
}

// A long name may be cut to any prefix that fits one option alone: "--form" is enough because
// "--follow" parts from it at the fourth letter. In "-Rj" the R takes no value, so j ends the
// group and takes the next word, 3.
TEST(ReviewOptions, ValuesPrefixesGroupsAndTheLastOneCounting) {
  const parsed p = parse({"--form=json", "--source=free", "--whole", "-Rj", "3", "--col", "never",
                          "--jobs=07", "--hid", "--exit", "--st", "--color=always"});
  ASSERT_EQ(p.outcome, command_line_outcome::run) << p.message;
  EXPECT_EQ(p.options.format, output_format::json);
  EXPECT_EQ(p.options.lexing.format, source_format::free);
  EXPECT_TRUE(p.options.lexing.whole_file);
  // The later "--jobs=07" replaces the 3, and its leading zero is accepted.
  EXPECT_EQ(p.options.jobs, 7u);
  EXPECT_TRUE(p.options.hidden);
  EXPECT_TRUE(p.options.exit_zero);
  EXPECT_TRUE(p.options.stats);
  EXPECT_EQ(p.options.colour, colour_choice::always);
  // Shows that "3" and "never" were consumed as values and not also collected as paths.
  EXPECT_TRUE(p.options.paths.empty());
}

// The four rows give the value in four ways: joined to the short letter, as the next word, after
// "=", and as the next word after a shortened long name.
TEST(ReviewOptions, EveryFormatTheOutputFileAndTheBaseline) {
  const struct {
    std::initializer_list<std::string> arguments;
    output_format format;
  } formats[] = {{{"-ftext"}, output_format::text},
                 {{"-f", "json"}, output_format::json},
                 {{"--format=csv"}, output_format::csv},
                 {{"--form", "sarif"}, output_format::sarif}};
  for (const auto& c : formats) EXPECT_EQ(parse(c.arguments).options.format, c.format);

  // The last one counts; a value may be empty (it is checked when the run uses it).
  const parsed p = parse({"-o", "a.json", "--baseline=old.json", "-Ro-", "--output=b.json",
                          "--base", "new.sarif", "src"});
  ASSERT_EQ(p.outcome, command_line_outcome::run) << p.message;
  // The output goes from "a.json" to "-", the rest of the group "-Ro-", and then to "b.json".
  EXPECT_EQ(p.options.output, "b.json");
  EXPECT_EQ(p.options.baseline, "new.sarif");
  EXPECT_EQ(p.options.paths, paths{"src"});
  EXPECT_EQ(parse({"--output="}).options.output, "");
}

TEST(ReviewOptions, DefaultsWithoutOptions) {
  const parsed p = parse({"-R"});
  EXPECT_EQ(p.options.format, output_format::text);
  EXPECT_EQ(p.options.lexing.format, source_format::fixed);
  EXPECT_FALSE(p.options.lexing.whole_file);
  // Zero means that no count was given. It cannot be confused with a user's value, since "-j0" is
  // a usage error.
  EXPECT_EQ(p.options.jobs, 0u);
  EXPECT_EQ(p.options.colour, colour_choice::automatic);
  EXPECT_TRUE(p.options.encoding.empty());
  EXPECT_FALSE(p.options.output || p.options.baseline);
  EXPECT_FALSE(p.options.hidden || p.options.stats || p.options.exit_zero);
  EXPECT_FALSE(p.options.follow_links);
}

// "--fol" is the shortest prefix that works, as "--fo" also fits "--format".
TEST(ReviewOptions, FollowShortLongAndGrouped) {
  for (const char* argument : {"-L", "--follow", "--fol", "-RL"}) {
    const parsed p = parse({argument});
    ASSERT_EQ(p.outcome, command_line_outcome::run) << p.message;
    EXPECT_TRUE(p.options.follow_links) << argument;
  }
}

TEST(ReviewOptions, HugeJobCountsAreTakenAsLarge) {
  const parsed p = parse({"-j", "99999999999999999999999"});
  ASSERT_EQ(p.outcome, command_line_outcome::run);
  // The number overflows even 64 bits. It is held at the largest unsigned value, neither wrapped
  // to a small count nor refused.
  EXPECT_EQ(p.options.jobs, ~0u);
}

// Words are judged from left to right, and help or version returns at once. So "--help" hides a
// later "-j0", while an earlier "-j0" is reported before "--help" is reached. After "--" the same
// word is only a path.
TEST(ReviewOptions, HelpAndVersionStopTheParseWhereTheyStand) {
  const struct {
    std::initializer_list<std::string> arguments;
    command_line_outcome expected;
  } cases[] = {
      {{"--help"}, command_line_outcome::help},
      {{"-h", "--bogus"}, command_line_outcome::help},
      {{"--he", "-j0"}, command_line_outcome::help},
      {{"-Rh"}, command_line_outcome::help},
      {{"-V", "-h"}, command_line_outcome::version},
      {{"--vers"}, command_line_outcome::version},
      {{"a", "--version", "--format=bad"}, command_line_outcome::version},
      {{"-j0", "--help"}, command_line_outcome::usage_error},
      {{"--", "--help"}, command_line_outcome::run},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.arguments).outcome, c.expected);
}

// An unknown name is quoted without its "=value". A swap of two neighbouring letters counts as one
// edit, so "--jbos" still suggests "--jobs". A shortened name is reported in full, as "--b" is by
// '--baseline', unless it is ambiguous, when the candidates are listed. Values are matched with
// their case, and a trailing comma in a skip list makes an empty item, which is refused.
TEST(ReviewOptions, EachErrorItsMessage) {
  const struct {
    std::initializer_list<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--bogus=1"}, "unrecognized option '--bogus'"},
      {{"--=1"}, "unrecognized option '--'"},
      {{"--fromat"}, "unrecognized option '--fromat'; did you mean '--format'?"},
      {{"--fromat=json"}, "unrecognized option '--fromat'; did you mean '--format'?"},
      {{"--exculde=a"}, "unrecognized option '--exculde'; did you mean '--exclude'?"},
      {{"--colour=never"}, "unrecognized option '--colour'; did you mean '--color'?"},
      {{"--verison"}, "unrecognized option '--verison'; did you mean '--version'?"},
      {{"--bsaelnei"}, "unrecognized option '--bsaelnei'"},  // three edits away
      {{"--jbos=2"}, "unrecognized option '--jbos'; did you mean '--jobs'?"},
      {{"--jbso=2"}, "unrecognized option '--jbso'"},  // a short name: one edit at most
      {{"--allow-emtpy"}, "unrecognized option '--allow-emtpy'; did you mean '--allow-empty'?"},
      {{"--roots=."}, "unrecognized option '--roots'; did you mean '--root'?"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"-?X"}, "invalid option -- '?'"},
      {{"-o"}, "option requires an argument -- 'o'"},
      {{"-Ro"}, "option requires an argument -- 'o'"},
      {{"--output"}, "option '--output' requires an argument"},
      {{"--baseline"}, "option '--baseline' requires an argument"},
      {{"--b"}, "option '--baseline' requires an argument"},
      {{"--stats", "-Rx"}, "invalid option -- 'x'"},
      {{"-f"}, "option requires an argument -- 'f'"},
      {{"-Rj"}, "option requires an argument -- 'j'"},
      {{"--format"}, "option '--format' requires an argument"},
      {{"--for"}, "option '--format' requires an argument"},
      {{"--fo"}, "option '--fo' is ambiguous; possibilities: '--format' '--follow'"},
      {{"--include"}, "option '--include' requires an argument"},
      {{"--hidden=yes"}, "option '--hidden' doesn't allow an argument"},
      {{"--hid=yes"}, "option '--hidden' doesn't allow an argument"},
      {{"--e"}, "option '--e' is ambiguous; possibilities: '--exclude' '--exit-zero' '--encoding'"},
      {{"--h"}, "option '--h' is ambiguous; possibilities: '--hidden' '--help'"},
      {{"--s=x"}, "option '--s' is ambiguous; possibilities: '--source-format' '--skip' '--stats'"},
      {{"--format=JSON"},
       "invalid format 'JSON' (use text, json, csv, sarif, github, gitlab or checkstyle)"},
      {{"-f", "CSV"},
       "invalid format 'CSV' (use text, json, csv, sarif, github, gitlab or checkstyle)"},
      {{"--format=sarif2"},
       "invalid format 'sarif2' (use text, json, csv, sarif, github, gitlab or checkstyle)"},
      {{"--format="},
       "invalid format '' (use text, json, csv, sarif, github, gitlab or checkstyle)"},
      {{"--source-format=FIXED"}, "invalid source format 'FIXED' (use fixed or free)"},
      {{"--color=yes"}, "invalid --color choice 'yes' (use auto, always or never)"},
      {{"-j0"}, "invalid number of jobs '0' (use a whole number of 1 or more)"},
      {{"-j", "-1"}, "invalid number of jobs '-1' (use a whole number of 1 or more)"},
      {{"--jobs=+2"}, "invalid number of jobs '+2' (use a whole number of 1 or more)"},
      {{"--jobs=2x"}, "invalid number of jobs '2x' (use a whole number of 1 or more)"},
      {{"--jobs="}, "invalid number of jobs '' (use a whole number of 1 or more)"},
      {{"--skip=exec,"}, "invalid --skip list 'exec,' (each item must be subscript or exec)"},
      {{"--skip=EXEC"}, "invalid --skip list 'EXEC' (each item must be subscript or exec)"},
      {{"--encoding=NO-SUCH-CODE"}, "invalid encoding 'NO-SUCH-CODE' (iconv cannot decode it)"},
  };
  for (const auto& c : cases) {
    const parsed p = parse(c.arguments);
    // The expected message is streamed because it is what tells which row failed.
    EXPECT_EQ(p.outcome, command_line_outcome::usage_error) << c.message;
    EXPECT_EQ(p.message, c.message);
  }
}

TEST(ReviewOptions, TheFirstErrorCountsAndNothingAfterItIsRead) {
  const parsed p = parse({"a", "--color=bad", "--format=bad", "b"});
  EXPECT_EQ(p.message, "invalid --color choice 'bad' (use auto, always or never)");
  // Paths are collected as they are met, so a usage error leaves the options partly filled: "a" is
  // there, "b" is not. The outcome must be looked at before the options.
  EXPECT_EQ(p.options.paths, paths{"a"});
}

// getopt_long keeps its place in process-wide state such as optind. The first parse ends on an
// error inside a group; a place carried over from it could make the second skip "-R" or "a".
TEST(ReviewOptions, AParserRunsAgainFromTheStart) {
  EXPECT_EQ(parse({"-Rx"}).outcome, command_line_outcome::usage_error);
  const parsed p = parse({"-R", "a"});
  EXPECT_EQ(p.outcome, command_line_outcome::run);
  EXPECT_EQ(p.options.paths, paths{"a"});
}

// Each of the two options undoes the other: "--no-config" clears a path already given, and a later
// "--config" clears the flag again.
TEST(ReviewOptions, ConfigAndNoConfigTheLastCounting) {
  EXPECT_EQ(parse({"--config=a.toml"}).options.config, "a.toml");
  EXPECT_FALSE(parse({"--config=a.toml"}).options.no_config);
  const parsed none = parse({"--config", "a.toml", "--no-config"});
  EXPECT_FALSE(none.options.config);
  EXPECT_TRUE(none.options.no_config);
  const parsed again = parse({"--no-config", "--config=b.toml"});
  EXPECT_EQ(again.options.config, "b.toml");
  EXPECT_FALSE(again.options.no_config);
}

// The baseline itself is emptied by "--no-baseline", so a later "--baseline" simply fills it
// again.
TEST(ReviewOptions, NoBaselineDropsTheBaselineTheLastCounting) {
  EXPECT_FALSE(parse({"--baseline=b.json", "--no-baseline"}).options.baseline);
  EXPECT_EQ(parse({"--no-baseline", "--baseline=b.json"}).options.baseline, "b.json");
}

// The options the command line gives replace the config file's keys of those names.
TEST(ReviewOptions, TheGivenOptionsAreNotedByTheirLongNames) {
  using names = std::set<std::string, std::less<>>;
  // Short letters are noted under their long names, without dashes. "--no-baseline" is noted as
  // "baseline", the setting it decides, so it too overrides that key. The path "src" adds no name.
  EXPECT_EQ(
      parse({"src", "-f", "json", "-j2", "--exclude=x", "--no-baseline", "--hidden"}).options.given,
      (names{"format", "jobs", "exclude", "baseline", "hidden"}));
  EXPECT_EQ(parse({"--whole-file", "--color=never", "-R"}).options.given,
            (names{"whole-file", "color", "recursive"}));
  EXPECT_TRUE(parse({"src"}).options.given.empty());
}

}  // namespace
}  // namespace litscan::review
