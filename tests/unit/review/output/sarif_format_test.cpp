// The sarif format's file writer: results one a line in path order, the first
// one without its comma even when the files before it have none, and the
// diagnostics kept for the invocation at the end.
#include "review/output/sarif_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatted_run.h"

namespace litscan::review {
namespace {

using testing::formatted_run;
using testing::program;

// What the log tells when no file is scanned.
const empty_run_notice no_files{"no files to scan (include patterns: '*.cbl')", false};

// The comparison runs from the opening of the results array to the last byte of the log, so it
// pins the separators and closing brackets as well as the results themselves.
TEST(ReviewSarifFormat, FirstResultLosesItsCommaAndDiagnosticsComeLast) {
  sarif_format format(no_files);
  // The first result comes from the third file. NONE.cbl has no literal and GONE.cbl yields just a
  // diagnostic, so neither may leave a comma behind. The diagnostic also arises before any result
  // is written, yet must wait until the results array is closed.
  const std::string out = formatted_run(format, {{"NONE.cbl", "000100 PROCEDURE DIVISION.\n"},
                                                 {"GONE.cbl", "", true},
                                                 {"B.cbl", program({"TWO", "THREE"})},
                                                 {"C.cbl", program({"FOUR"})}});
  const std::string results = "\"results\":[";
  // This has to be an assertion that stops the test: with npos, adding the marker's 11 characters
  // would wrap round to offset 10 and compare an unrelated part of the log.
  ASSERT_NE(out.find(results), std::string::npos);
  // End columns are exclusive and count the quotes: "TWO" takes five columns from 20, so it ends
  // at 25, and "THREE" takes seven and ends at 27. The fingerprints are written out as fixed
  // values, so a change in how they are computed fails here.
  EXPECT_EQ(
      out.substr(out.find(results) + results.size()),
      "\n"
      "{\"ruleId\":\"LIT001\",\"ruleIndex\":0,\"message\":{\"text\":\"Hard-coded string "
      "\\\"TWO\\\"\"},\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":\"B."
      "cbl\",\"uriBaseId\":\"SRCROOT\"},\"region\":{\"startLine\":2,\"startColumn\":20,\"endLine\":"
      "2,\"endColumn\":25,\"snippet\":{\"text\":\"\\\"TWO\\\"\"}},\"contextRegion\":{\"startLine\":"
      "2,\"endLine\":2,\"snippet\":{\"text\":\"           DISPLAY "
      "\\\"TWO\\\".\"}}}}],\"partialFingerprints\":{\"literal/"
      "v2\":\"6d5badb227658149\"},\"properties\":{\"context\":\"statement\",\"value\":"
      "\"\\\"TWO\\\"\"}},\n"
      "{\"ruleId\":\"LIT001\",\"ruleIndex\":0,\"message\":{\"text\":\"Hard-coded string "
      "\\\"THREE\\\"\"},\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":\"B."
      "cbl\",\"uriBaseId\":\"SRCROOT\"},\"region\":{\"startLine\":3,\"startColumn\":20,\"endLine\":"
      "3,\"endColumn\":27,\"snippet\":{\"text\":\"\\\"THREE\\\"\"}},\"contextRegion\":{"
      "\"startLine\":3,\"endLine\":3,\"snippet\":{\"text\":\"           DISPLAY "
      "\\\"THREE\\\".\"}}}}],\"partialFingerprints\":{\"literal/"
      "v2\":\"b70eca2466e2b37f\"},\"properties\":{\"context\":\"statement\",\"value\":"
      "\"\\\"THREE\\\"\"}},\n"
      "{\"ruleId\":\"LIT001\",\"ruleIndex\":0,\"message\":{\"text\":\"Hard-coded string "
      "\\\"FOUR\\\"\"},\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":\"C."
      "cbl\",\"uriBaseId\":\"SRCROOT\"},\"region\":{\"startLine\":2,\"startColumn\":20,\"endLine\":"
      "2,\"endColumn\":26,\"snippet\":{\"text\":\"\\\"FOUR\\\"\"}},\"contextRegion\":{"
      "\"startLine\":2,\"endLine\":2,\"snippet\":{\"text\":\"           DISPLAY "
      "\\\"FOUR\\\".\"}}}}],\"partialFingerprints\":{\"literal/"
      "v2\":\"4036d21d27d63488\"},\"properties\":{\"context\":\"statement\",\"value\":"
      "\"\\\"FOUR\\\"\"}}\n"
      "],\"invocations\":[{\"executionSuccessful\":false,\"toolExecutionNotifications\":[\n"
      "{\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":\"GONE.cbl\","
      "\"uriBaseId\":\"SRCROOT\"}}}],\"descriptor\":{\"id\":\"not-found\"},\"level\":\"error\","
      "\"message\":{\"text\":\"No such file or directory\"}}\n"
      "]}]}]}\n");
}

TEST(ReviewSarifFormat, NoResultsAndNoDiagnosticsCloseTheLog) {
  sarif_format format(no_files);
  const std::string out = formatted_run(format, {{"NONE.cbl", "000100 PROCEDURE DIVISION.\n"}});
  // An empty array still holds its line break, so both lists close on a line of their own.
  EXPECT_TRUE(
      out.ends_with("\"results\":[\n],\"invocations\":[{\"executionSuccessful\":true,"
                    "\"toolExecutionNotifications\":[\n]}]}]}\n"))
      << out;
}

TEST(ReviewSarifFormat, NoFileScannedAddsANotificationWithoutALocation) {
  for (const bool warning_only : {false, true}) {
    sarif_format format({no_files.text, warning_only});
    const std::string out = formatted_run(format, {{"GONE.cbl", "", true}});
    // Starting at the bracket that closes the results keeps the rest of the log's head out of the
    // comparison.
    const std::string tail = out.substr(out.find("],\"invocations\""));
    EXPECT_EQ(tail,
              "],\"invocations\":[{\"executionSuccessful\":false,"
              "\"toolExecutionNotifications\":[\n"
              "{\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":"
              "\"GONE.cbl\",\"uriBaseId\":\"SRCROOT\"}}}],\"descriptor\":{\"id\":\"not-found\"},"
              "\"level\":\"error\",\"message\":{\"text\":\"No such file or directory\"}},\n"
              "{\"descriptor\":{\"id\":\"no-files\"},\"level\":\"" +
                  std::string(warning_only ? "warning" : "error") +
                  "\",\"message\":{\"text\":\"no files to scan (include patterns: "
                  "'*.cbl')\"}}\n]}]}]}\n");
  }
  // Nothing else failing, --allow-empty leaves the run successful.
  sarif_format format({no_files.text, true});
  // With an empty list the notice is the sole diagnostic, unlike in the loop above, where the
  // missing file decides the outcome.
  EXPECT_NE(formatted_run(format, {}).find("\"executionSuccessful\":true"), std::string::npos);
}

// The value of each result in the log, in order, and the members that follow the
// value's properties: the suppressions of a suppressed result.
std::vector<std::string> results_after_values(const std::string& log) {
  std::vector<std::string> out;
  const std::string marker = "\"properties\":{\"context\":\"statement\",\"value\":";
  // Each slice runs from just behind the marker to the end of that line, which works because a
  // result fills exactly one line. It therefore keeps the closing braces and the comma before the
  // next result.
  for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
    out.push_back(log.substr(at + marker.size(), log.find('\n', at) - at - marker.size()));
  return out;
}

// A is suppressed with a reason, B is not suppressed, C is suppressed without a reason, and the
// comment on the last line has no literal left to apply to.
TEST(ReviewSarifFormat, SuppressedResultsStandInTheirPlacesWithTheirReasons) {
  sarif_format format(no_files);
  const std::string out =
      formatted_run(format, {{"S.cbl",
                              "000100 PROCEDURE DIVISION.\n"
                              "000200     DISPLAY \"A\". *> litscan: ignore why \"not\"\n"
                              "000300     DISPLAY \"B\".\n"
                              "000400     DISPLAY \"C\". *> litscan: ignore\n"
                              "000500* litscan: ignore\n"}});
  // Three entries show that suppressed results are not dropped. The quotes in A's reason come out
  // escaped, and C has no justification member at all rather than an empty one.
  EXPECT_EQ(results_after_values(out),
            (std::vector<std::string>{
                "\"\\\"A\\\"\"},\"suppressions\":[{\"kind\":\"inSource\",\"justification\":"
                "\"why \\\"not\\\"\"}]},",
                "\"\\\"B\\\"\"}},", "\"\\\"C\\\"\"},\"suppressions\":[{\"kind\":\"inSource\"}]}"}));
  // The region gives the line in the file, 5, not the sequence number 000500, and has no columns.
  // The search stops after the level, leaving the message's wording free to change.
  EXPECT_NE(out.find("{\"locations\":[{\"physicalLocation\":{\"artifactLocation\":{\"uri\":"
                     "\"S.cbl\",\"uriBaseId\":\"SRCROOT\"},\"region\":{\"startLine\":5}}}],"
                     "\"descriptor\":{\"id\":\"unused-suppression\"},\"level\":\"note\","),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace litscan::review
