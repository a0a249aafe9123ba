// The json format's file writer: one line per finding and per diagnostic, each
// file's lines in its place, the path escaped, and the summary last.
#include "review/output/json_format.h"

#include <gtest/gtest.h>

#include <string>

#include "formatted_run.h"

namespace litscan::review {
namespace {

using testing::formatted_run;
using testing::hostile_names;
using testing::program;

// The missing path sits between two readable files, so its diagnostic must come out between their
// findings and not be gathered at either end.
TEST(ReviewJsonFormat, FindingsAndDiagnosticsInTheirPlaces) {
  json_format format;
  // The third entry gets a backslash in its name in place of the comma, since JSON must escape a
  // backslash but not a comma.
  const std::string out = formatted_run(
      format, {hostile_names()[0], hostile_names()[1], {"B\\.cbl", program({"TWO", "THREE"})}});
  // Eleven blanks, DISPLAY and one more blank fill columns 1 to 19, so each literal opens at
  // column 20. The end column is inclusive and counts both quotes: "ONE" ends at 24, "THREE" at
  // 26. In the summary the missing path adds to errors and not to files, and lines is 3 although
  // the two sources hold five lines together. The fingerprints are fixed text, so a change in how
  // they are computed fails here.
  EXPECT_EQ(out,
            "{\"type\":\"finding\",\"path\":\"A \\\"q\\\".cbl\",\"root_path\":\"A "
            "\\\"q\\\".cbl\",\"line\":2,\"column\":20,\"end_line\":2,\"end_column\":24,\"kind\":"
            "\"string\",\"context\":\"statement\",\"value\":\"\\\"ONE\\\"\",\"text\":\"           "
            "DISPLAY \\\"ONE\\\".\",\"fingerprint\":\"4605e38201bbe053\"}\n"
            "{\"type\":\"diagnostic\",\"path\":\"GONE.cbl\",\"root_path\":\"GONE.cbl\",\"code\":"
            "\"not-found\",\"message\":\"No such file or directory\"}\n"
            "{\"type\":\"finding\",\"path\":\"B\\\\.cbl\",\"root_path\":\"B\\\\.cbl\",\"line\":2,"
            "\"column\":20,\"end_line\":2,\"end_column\":24,\"kind\":\"string\",\"context\":"
            "\"statement\",\"value\":\"\\\"TWO\\\"\",\"text\":\"           DISPLAY "
            "\\\"TWO\\\".\",\"fingerprint\":\"920bb3f168d83d73\"}\n"
            "{\"type\":\"finding\",\"path\":\"B\\\\.cbl\",\"root_path\":\"B\\\\.cbl\",\"line\":3,"
            "\"column\":20,\"end_line\":3,\"end_column\":26,\"kind\":\"string\",\"context\":"
            "\"statement\",\"value\":\"\\\"THREE\\\"\",\"text\":\"           DISPLAY "
            "\\\"THREE\\\".\",\"fingerprint\":\"9ffaffae8679092d\"}\n"
            "{\"type\":\"summary\",\"files\":2,\"findings\":3,\"lines\":3,\"baseline\":0,"
            "\"suppressed\":0,\"without_"
            "procedure_division\":0,\"errors\":1,\"config\":null,\"diff\":null}\n");
}

}  // namespace
}  // namespace litscan::review
