// The text format's file writer: one line per finding, nothing for a diagnostic
// (errors go to standard error), and on a terminal colours and control pictures
// that keep a hostile path from reaching the terminal.
#include "review/output/text_format.h"

#include <gtest/gtest.h>

#include <string>

#include "formatted_run.h"

namespace litscan::review {
namespace {

using testing::formatted_run;
using testing::hostile_names;
using testing::program;

TEST(ReviewTextFormat, OneLinePerFindingAndNoDiagnostics) {
  text_format format(text_style{});
  const std::string out = formatted_run(format, hostile_names());
  EXPECT_EQ(out,
            "A \"q\".cbl:2:20: string \"ONE\"\n"
            "B,x.cbl:2:20: string \"TWO\"\n"
            "B,x.cbl:3:20: string \"a\"\"b\"\n");
}

TEST(ReviewTextFormat, OnATerminalControlsArePicturedInsideTheColours) {
  text_style style;
  style.colour = true;
  style.controls = control_form::pictures;
  text_format format(style);
  const std::string out = formatted_run(format, {{"T\x1b[2J.cbl", program({"X\ty"})}});
  EXPECT_EQ(out,
            "\x1b"
            "[35mT\xe2"
            "\x90"
            "\x9b"
            "[2J.cbl\x1b"
            "[0m:\x1b"
            "[32m2\x1b"
            "[0m:\x1b"
            "[32m20\x1b"
            "[0m: string \x1b"
            "[1;31m\"X\xe2"
            "\x90"
            "\x89"
            "y\"\x1b"
            "[0m\n");
}

TEST(ReviewTextFormat, OffATerminalControlsAreEscapedSoNoNameSplitsALine) {
  text_format format(text_style{});
  const std::string out =
      formatted_run(format, {{"T\n::error::\xe2\x80\xae.cbl", program({"X\ty"})}});
  EXPECT_EQ(out, "T\\x0a::error::\\u{202e}.cbl:2:20: string \"X\\x09y\"\n");
}

}  // namespace
}  // namespace litscan::review
