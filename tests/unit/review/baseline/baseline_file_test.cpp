// Reading a baseline: the entries of litscan json and of sarif logs (litscan's own
// and as other tools rewrite them), read block by block; malformed input, outputs
// that are not whole, and other tools' logs refused with where and why.
#include "review/baseline/baseline_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

// A text given in blocks of at most `block` bytes, so that every refill boundary
// falls somewhere new.
class text_blocks final : public byte_source {
 public:
  text_blocks(std::string text, std::size_t block) : text_(std::move(text)), block_(block) {}
  // Returns a view into text_, which is not changed after construction, so earlier blocks stay
  // valid while this object lives. An empty view means the end, and further calls keep returning
  // it.
  std::string_view next_block() override {
    const std::string_view left = std::string_view(text_).substr(at_);
    // substr shortens the last block by itself: 10 bytes in blocks of 7 come as 7, then 3, then an
    // empty view. Since at_ grows by the size really taken, it cannot pass the end of the text,
    // where the substr above would throw.
    const std::string_view block = left.substr(0, block_);
    at_ += block.size();
    return block;
  }

 private:
  std::string text_;
  std::size_t block_;
  std::size_t at_ = 0;
};

struct read_outcome {
  bool read = false;
  std::string reason;
  baseline_entries entries;
};

// The default block of 65536 bytes is larger than the texts in these tests, so without a second
// argument the whole text arrives in one piece.
read_outcome read_text(const std::string& text, std::size_t block = 1 << 16) {
  text_blocks blocks(text, block);
  read_outcome outcome;
  outcome.read = read_baseline_text(blocks, outcome.entries, outcome.reason);
  return outcome;
}

constexpr std::int64_t no_line = baseline_entries::no_line;

// The candidates the entries hold, each with its line.
std::vector<std::pair<std::uint64_t, std::int64_t>> held(const baseline_entries& entries) {
  // The result follows the order of this list, not that of the file, so expected lists must be
  // written in the same order. A test text that uses another fingerprint needs it added here,
  // because the entries are asked about these four values and nothing else.
  static const std::uint64_t candidates[] = {0x0123456789abcdef, 0xfedcba9876543210,
                                             0x00000000000000ff, 0x1111111111111111};
  std::vector<std::pair<std::uint64_t, std::int64_t>> out;
  for (const std::uint64_t f : candidates)
    if (entries.contains(f)) out.emplace_back(f, entries.line_of(f));
  return out;
}

// Serves both as the proper end of an output with two findings and, behind fewer findings, as a
// count that does not match. It is a std::string so that string literals can be joined to it with
// +.
const std::string summary_of_two =
    "{\"type\":\"summary\",\"files\":2,\"findings\":2,\"lines\":2,\"baseline\":0}\n";

TEST(ReviewBaseline, TakesTheEntriesOfEveryLayoutAtEveryBlockSize) {
  // The diagnostic line between the findings is not an entry and does not count towards the
  // summary's 2. The second fingerprint is in capitals and must give the same number as its
  // small-letter form.
  const std::string json_lines =
      "{\"type\":\"finding\",\"path\":\"a.cbl\",\"root_path\":\"a.cbl\",\"line\":1,\"value\":"
      "\"'x'\",\"text\":\"  DISPLAY 'x'.\",\"fingerprint\":\"0123456789abcdef\"}\n"
      "{\"type\":\"diagnostic\",\"path\":\"b.cpy\",\"code\":\"no-procedure-division\","
      "\"message\":\"no procedure division\"}\n"
      "{\"type\":\"finding\",\"line\":2,\"fingerprint\":\"FEDCBA9876543210\"}\n" +
      summary_of_two;
  const std::string litscan_sarif =
      R"({"$schema":"https://json.schemastore.org/sarif-2.1.0.json","version":"2.1.0","runs":[{)"
      R"("tool":{"driver":{"name":"litscan","rules":[{"id":"LIT001"}]}},"results":[)"
      "\n"
      R"({"ruleId":"LIT001","locations":[{"physicalLocation":{"region":{"startLine":7}}}],)"
      R"("partialFingerprints":{"literal/v2":"0123456789abcdef"},"properties":{"value":"'x'"}},)"
      "\n"
      R"({"ruleId":"LIT002","locations":[{"physicalLocation":{"region":{"startLine":9}}}],)"
      R"("partialFingerprints":{"literal/v2":"fedcba9876543210"}},)"
      "\n"
      R"({"ruleId":"LIT002","suppressions":[{"kind":"inSource"}],)"
      R"("partialFingerprints":{"literal/v2":"1111111111111111"}})"
      "\n],\"invocations\":[{\"executionSuccessful\":true,\"toolExecutionNotifications\":[]}]}]}\n";
  // As another tool writes a log back: indented, members reordered (the tool after
  // the results), escapes where litscan writes none, a start line written 1e0, an
  // empty suppressions array, and a run of another tool whose results are not ours.
  const std::string rewritten_sarif = R"(
    {
      "runs" : [
        { "results" : [ ] },
        {
          "results": [
            { "partialFingerprints": { "other/v2": "zz", "literal\/v2": "00000000000000FF" },
              "suppressions": [ ],
              "locations": [ { "physicalLocation": { "region": { "startLine": 1e0 } } } ] },
            { "ruleId": "X", "rank": -1.5E+2, "suppressed": false, "baselineState": null },
            { "partialFingerprints": { "\u006citeral/v2": "1111111111111111" },
              "locations": [ { "physicalLocation": { "region": { "startLine": 3 } } },
                             { "physicalLocation": { "region": { "startLine": 4 } } } ] }
          ],
          "tool": { "driver": { "name": "lit\u0073can", "version": "2" } }
        },
        { "tool": { "driver": { "name": "other \ud83d\ude00" } },
          "results": [ { "partialFingerprints": { "literal/v2": "0123456789abcdef" } } ] }
      ],
      "version": "2.1.0"
    }
  )";
  using entry = std::pair<std::uint64_t, std::int64_t>;
  // In the rewritten log, 1e0 is not taken as a line although its value is 1, so that entry has
  // no_line. Of two locations the first gives the line, 3 and not 4. A result without fingerprints
  // is passed over, and an empty suppressions array suppresses nothing. As the tool's name comes
  // after the results, whether they count is known only once they have been read.
  const struct {
    const char* title;
    std::string text;
    std::vector<entry> expected;
    // True when no entry lacks a line, and so also true for a file without entries. One entry with
    // no_line makes it false, and a line written as the string "2" counts as none.
    bool carries_lines;
  } cases[] = {
      {"litscan json", json_lines, {{0x0123456789abcdef, 1}, {0xfedcba9876543210, 2}}, true},
      {"json with CR LF, blank lines, blanks around and members in another order",
       " \r\n\t\n{\"type\":\"finding\",\"line\":5,\"fingerprint\":\"00000000000000ff\"}  \r\n\n"
       "\t{\"fingerprint\":\"0123456789abcdef\",\"line\":6,\"type\":\"finding\"}\r\n"
       "{\"findings\":2,\"type\":\"summary\"}\r\n\r\n",
       {{0x0123456789abcdef, 6}, {0x00000000000000ff, 5}},
       true},
      {"json with a byte order mark",
       "\xEF\xBB\xBF{\"type\":\"finding\",\"line\":4,\"fingerprint\":\"0123456789abcdef\"}\n"
       "{\"type\":\"summary\",\"findings\":1}\n",
       {{0x0123456789abcdef, 4}},
       true},
      {"json cut down to fingerprints, its summary kept",
       "{\"type\":\"finding\",\"fingerprint\":\"0123456789abcdef\"}\n"
       "{\"type\":\"finding\",\"line\":\"2\",\"fingerprint\":\"fedcba9876543210\"}\n" +
           summary_of_two,
       {{0x0123456789abcdef, no_line}, {0xfedcba9876543210, no_line}},
       false},
      {"json of a run without findings",
       "{\"type\":\"summary\",\"files\":0,\"findings\":0}\n",
       {},
       true},
      {"litscan sarif", litscan_sarif, {{0x0123456789abcdef, 7}, {0xfedcba9876543210, 9}}, true},
      {"sarif rewritten by another tool",
       rewritten_sarif,
       {{0x00000000000000ff, no_line}, {0x1111111111111111, 3}},
       false},
      {"sarif with a byte order mark and a litscan run without results",
       "\xEF\xBB\xBF {\"runs\":[{\"tool\":{\"driver\":{\"name\":\"litscan\"}}}]}",
       {},
       true},
  };
  for (const auto& c : cases) {
    // Blocks of one byte put a boundary inside every name, number, escape and byte order mark;
    // blocks of 7 mix split and whole ones; the last size gives the text unsplit. All three must
    // yield the same entries.
    for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
      SCOPED_TRACE(std::string(c.title) + ", blocks of " + std::to_string(block));
      const read_outcome outcome = read_text(c.text, block);
      // Ends the test on a refused text, because comparing entries after a failed read would only
      // add misleading failures.
      ASSERT_TRUE(outcome.read) << outcome.reason;
      EXPECT_EQ(held(outcome.entries), c.expected);
      EXPECT_EQ(outcome.entries.carries_lines(), c.carries_lines);
    }
  }
}

// Two checks run in order for json: the last line must be a summary, then its count must match.
// Two findings behind summary_of_two therefore fail on the last line although the count of 2 is
// right.
TEST(ReviewBaseline, RefusesAnOutputThatIsNotWholeOrNotLitscans) {
  const std::string finding =
      "{\"type\":\"finding\",\"line\":1,\"fingerprint\":\"0123456789abcdef\"}\n";
  const std::string incomplete = "not a complete output of litscan (";
  // A count of -1 is a whole number, so it is compared and reported as a mismatch, whereas 1.0,
  // "1" and an object are no whole number at all. For sarif the name must be exactly "litscan", in
  // small letters, a string, and in the run's own tool.driver; a tool object inside a result does
  // not make the run one of litscan.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {finding, "its last line is not the summary line"},
      {finding + finding, "its last line is not the summary line"},
      {summary_of_two + finding + finding, "its last line is not the summary line"},
      {finding + "{\"type\":\"diagnostic\"}\n", "its last line is not the summary line"},
      {finding + "{\"type\":\"summary\",\"findings\":3}\n",
       "the summary counts 3 findings, the file holds 1"},
      {summary_of_two, "the summary counts 2 findings, the file holds 0"},
      {finding + "{\"type\":\"summary\",\"findings\":-1}\n",
       "the summary counts -1 findings, the file holds 1"},
      {finding + "{\"type\":\"summary\"}\n", "the summary line has no whole number of findings"},
      {finding + "{\"type\":\"summary\",\"findings\":\"1\"}\n",
       "the summary line has no whole number of findings"},
      {finding + "{\"type\":\"summary\",\"findings\":1.0}\n",
       "the summary line has no whole number of findings"},
      {finding + "{\"type\":\"summary\",\"findings\":{\"n\":1}}\n",
       "the summary line has no whole number of findings"},
      {"{\"runs\":[]}", "no run of litscan"},
      {"{\"runs\":[{\"tool\":{\"driver\":{\"name\":\"other\"}},\"results\":[{"
       "\"partialFingerprints\""
       ":{\"literal/v2\":\"0123456789abcdef\"}}]}]}",
       "no run of litscan"},
      {"{\"runs\":[{\"tool\":{\"driver\":{\"name\":\"Litscan\"}}}]}", "no run of litscan"},
      {"{\"runs\":[{\"tool\":{\"driver\":{\"name\":[\"litscan\"]}}}]}", "no run of litscan"},
      {"{\"runs\":[{\"results\":[{\"tool\":{\"driver\":{\"name\":\"litscan\"}}}]}]}",
       "no run of litscan"},
  };
  for (const auto& c : cases) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{1} << 16}) {
      SCOPED_TRACE(c.text);
      const read_outcome outcome = read_text(c.text, block);
      EXPECT_FALSE(outcome.read);
      // The prefix opens a parenthesis that is closed here, so the table holds just the words in
      // between.
      EXPECT_EQ(outcome.reason, incomplete + c.reason + ")");
    }
  }
}

// Lines and columns count from 1. An unexpected character is reported at its own column, but a
// complete value of the wrong kind at the column behind what was read of it: in
// {"runs":[{"results":[7]}]} the 7 stands in column 22 and the message says 23. Text that breaks
// off is reported one past its last byte, so 40 bytes give column 41.
TEST(ReviewBaseline, RefusesWhatIsNoBaselineSayingWhereAndWhy) {
  const std::string finding = "{\"type\":\"finding\",\"fingerprint\":\"0123456789abcdef\"}";
  // A json finding is judged once its object has closed, since "type" may come last:
  // {"type":"finding","line":3} is 27 characters long and is reported at column 28. In sarif a bad
  // fingerprint is reported right behind its value. The number 81985529216486895 equals
  // 0x0123456789abcdef and is still refused, because a fingerprint must be a string. The nested
  // brackets begin in column 17 and are refused at 528, well before all 600 are open, so a change
  // of the depth limit moves that column.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "not an output of litscan in the json or sarif format"},
      {" \n\t", "not an output of litscan in the json or sarif format"},
      {"[]", "not an output of litscan in the json or sarif format"},
      {"path,line\r\n", "not an output of litscan in the json or sarif format"},
      // litscan json
      {finding + "\n{\"type\":\"finding\",\"line\":3}\n",
       "line 2, column 28: a finding has no fingerprint"},
      {"{\"type\":\"finding\",\"fingerprint\":\"0123\"}",
       "line 1, column 40: a finding's fingerprint is not 16 hexadecimal digits"},
      {"{\"type\":\"finding\",\"fingerprint\":81985529216486895}",
       "line 1, column 51: a finding's fingerprint is not 16 hexadecimal digits"},
      {finding + "\n[1]\n", "line 2, column 2: a line holds no JSON object"},
      {finding + "\n\"text\"\n", "line 2, column 7: a line holds no JSON object"},
      {finding + " " + finding, "line 1, column 53: only blanks may follow the value on its line"},
      {"{\"type\":\"finding\",\n\"fingerprint\":\"0123456789abcdef\"}",
       "line 1, column 19: the line ends inside a value"},
      {"{\"type\":\"finding\",}", "line 1, column 19: expected a member name"},
      {"{\"type\":\"finding\" \"x\":1}", "line 1, column 19: expected ',' or '}'"},
      {"{\"type\"}", "line 1, column 8: expected ':' after a member name"},
      {finding.substr(0, 40), "line 1, column 41: a string is not closed"},
      {"{\"type\":\"finding\",\"x\":[1,]}", "line 1, column 26: expected a value"},
      {"{\"type\":\"x\",\"n\":01}", "line 1, column 18: expected ',' or '}'"},
      {"{\"type\":\"x\",\"n\":1.}", "line 1, column 19: expected a digit after the decimal point"},
      {"{\"type\":\"x\",\"n\":1e}", "line 1, column 19: expected a digit in the exponent"},
      {"{\"type\":\"x\",\"n\":-}", "line 1, column 18: expected a digit"},
      {"{\"type\":\"x\",\"n\":tru}", "line 1, column 20: expected a value"},
      {"{\"type\":\"x\",\"n\":NaN}", "line 1, column 17: expected a value"},
      {"{\"type\":\"a\tb\"}",
       "line 1, column 11: a control character stands unescaped in a string"},
      {"{\"type\":\"\\x\"}", "line 1, column 11: an unknown escape in a string"},
      {"{\"type\":\"\\u12G4\"}", "line 1, column 14: expected four hexadecimal digits after \\u"},
      {"{\"type\":\"\\ud800\"}", "line 1, column 16: a lone surrogate in a string"},
      {"{\"type\":\"\\udc00\\ud800\"}", "line 1, column 16: a lone surrogate in a string"},
      {"{\"type\":\"\\ud800\\u0041\"}", "line 1, column 22: a lone surrogate in a string"},
      {"{\"type\":\"caf\xe9\"}", "line 1, column 15: a string is not valid UTF-8"},
      {"{\"type\":\"x\",\"n\":" + std::string(600, '[') + std::string(600, ']') + "}",
       "line 1, column 528: values are nested too deeply"},
      // sarif
      {"{\"version\":\"2.1.0\"}", "a sarif log without \"runs\""},
      {"{\"runs\":{}}", "line 1, column 10: \"runs\" is not an array"},
      {"{\"runs\":[[]]}", "line 1, column 11: a run is not an object"},
      {"{\"runs\":[{\"results\":{}}]}", "line 1, column 22: \"results\" is not an array"},
      {"{\"runs\":[{\"results\":[7]}]}", "line 1, column 23: a result is not an object"},
      {"{\"runs\":[{\"results\":[{\"partialFingerprints\":[]}]}]}",
       "line 1, column 46: \"partialFingerprints\" is not an object"},
      {"{\"runs\":[{\"results\":[{\"partialFingerprints\":{\"literal/v2\":12}}]}]}",
       "line 1, column 61: \"literal/v2\" is not a string"},
      {"{\"runs\":[{\"results\":[{\"partialFingerprints\":{\"literal/v2\":\"12\"}}]}]}",
       "line 1, column 63: a \"literal/v2\" fingerprint is not 16 hexadecimal digits"},
      {"{\"runs\":[]}\n{\"runs\":[]}", "line 2, column 1: only blanks may follow the value"},
      {"{\"runs\":[]", "line 1, column 11: expected ',' or '}'"},
  };
  for (const auto& c : cases) {
    // With blocks of one byte the position has to be carried across every refill; a column counted
    // from the start of a block would differ between the two sizes.
    for (const std::size_t block : {std::size_t{1}, std::size_t{1} << 16}) {
      SCOPED_TRACE(c.text);
      const read_outcome outcome = read_text(c.text, block);
      EXPECT_FALSE(outcome.read);
      EXPECT_EQ(outcome.reason, c.reason);
    }
  }
}

// A sarif log of one litscan run with these results.
std::string litscan_run(const std::string& results) {
  // The results are given without the enclosing brackets, joined by commas if there are several;
  // an empty string gives an empty array.
  return "{\"runs\":[{\"tool\":{\"driver\":{\"name\":\"litscan\"}},\"results\":[" + results +
         "]}]}";
}

// One result with literal/v2 is enough to make the log current, even beside one with literal/v1. A
// run without results is not older either, and a literal/v1 key in another tool's run has no say.
TEST(ReviewBaseline, ASarifLogIsOlderOnlyWhenNoResultOfALitscanRunHasTheCurrentKey) {
  const std::string current = "{\"partialFingerprints\":{\"literal/v2\":\"0123456789abcdef\"}}";
  const std::string older = "{\"partialFingerprints\":{\"literal/v1\":\"1111111111111111\"}}";
  const std::string other_run =
      "{\"tool\":{\"driver\":{\"name\":\"other\"}},\"results\":[" + older + "]}";
  for (const std::string& text :
       {litscan_run(current + "," + older), litscan_run(""),
        "{\"runs\":[" + other_run + ",{\"tool\":{\"driver\":{\"name\":\"litscan\"}},\"results\":[" +
            current + "]}]}"}) {
    SCOPED_TRACE(text);
    const read_outcome outcome = read_text(text);
    EXPECT_TRUE(outcome.read) << outcome.reason;
  }
}

TEST(ReviewBaseline, RefusesTheOutputOfAnOlderLitscanOnceItIsWhole) {
  // This line has a path but no root_path, which marks it as older. Findings with both members, or
  // cut down to neither, are accepted or judged on other grounds in the tests above.
  const std::string older_finding =
      "{\"type\":\"finding\",\"path\":\"a.cbl\",\"line\":1,\"fingerprint\":\"0123456789abcdef\"}\n";
  const std::string older =
      "made by an older litscan (literal/v1); run it again to refresh the baseline";
  // A literal/v1 key marks the log as older even when its result is suppressed or its value is the
  // number 1, so the key's presence decides and not its content. In the last two cases the signs
  // of an older output are there too, but the missing summary and the missing tool name are
  // reported instead.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {older_finding + "{\"type\":\"summary\",\"findings\":1}\n", older},
      {"\xEF\xBB\xBF" + older_finding + "{\"type\":\"summary\",\"findings\":1}\n", older},
      {litscan_run("{\"partialFingerprints\":{\"literal/v1\":\"0123456789abcdef\"}}"), older},
      {litscan_run("{\"suppressions\":[{}],\"partialFingerprints\":{\"literal/v1\":1}}"), older},
      // Completeness is checked first.
      {older_finding, "not a complete output of litscan (its last line is not the summary line)"},
      {"{\"runs\":[{\"results\":[{\"partialFingerprints\":{\"literal/v1\":\"0123456789abcdef\"}}"
       "]}]}",
       "not a complete output of litscan (no run of litscan)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const read_outcome outcome = read_text(c.text);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.reason, c.reason);
  }
}

// The reason is the system's own error text, without line, column or path. The second call is
// given the same string, so it must replace the first reason and not add to it.
TEST(ReviewBaseline, AFileThatCannotBeReadGivesItsReason) {
  const temp_dir dir;
  baseline_entries entries;
  std::string reason;
  EXPECT_FALSE(read_baseline_file(dir.file("missing.json"), entries, reason));
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_FALSE(read_baseline_file(dir.path(), entries, reason));
  EXPECT_EQ(reason, "Is a directory");
}

TEST(ReviewBaseline, EntriesKeepTheFirstLineOfEachFingerprintAndSayWhetherAllHaveOne) {
  baseline_entries entries;
  // Neither sorted nor free of duplicates: 5 comes twice, and its first line, 50, must win over
  // the later 51.
  const std::pair<std::uint64_t, std::int64_t> added[] = {{5, 50}, {3, 30}, {5, 51}, {9, 90}};
  for (const auto& [fingerprint, line] : added) entries.add(fingerprint, line);
  // Called after the last add and before the first lookup, and called again below once another
  // entry has been added.
  entries.finish();
  EXPECT_TRUE(entries.carries_lines());
  EXPECT_EQ(entries.line_of(5), 50);
  EXPECT_EQ(entries.line_of(3), 30);
  EXPECT_FALSE(entries.contains(4));
  // An absent fingerprint and one held without a line both give no_line; contains tells them
  // apart, as the lookups of 4 before and after its add show.
  EXPECT_EQ(entries.line_of(4), no_line);
  entries.add(4, no_line);
  entries.finish();
  EXPECT_TRUE(entries.contains(4));
  // The three entries with lines are still there, but a single one without a line turns the answer
  // to false for the whole set.
  EXPECT_FALSE(entries.carries_lines());
}

}  // namespace
}  // namespace litscan::review
