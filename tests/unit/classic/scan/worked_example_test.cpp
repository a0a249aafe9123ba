// The two programs of the report's worked example, each scanned as its own file:
// their literal records byte for byte, as the report holds them.
#include <gtest/gtest.h>

#include <string>

#include "classic/scan/scan_run.h"

namespace litscan::classic::testing {
namespace {

// Each test passes one small COBOL program through scan_source, which writes it to a temporary
// file, scans it and returns the report lines after the headers; comparing them whole also catches
// a line reported by mistake.
const std::string abc1 =
    "000100 IDENTIFICATION DIVISION.\n"
    "000200 PROGRAM-ID. ABC1.\n"
    "000300 DATA DIVISION.\n"
    "000400 WORKING-STORAGE SECTION.\n"
    "000500 01  W-MSG   PIC X(5) VALUE \"START\".\n"
    "000600 LINKAGE SECTION.\n"
    "000700 01  L-CNT   PIC 9(3).\n"
    "000800 PROCEDURE DIVISION USING L-CNT.\n"
    "000900*    COUNT \"RESET\"\n"
    "001000     MOVE 100 TO L-CNT.\n"
    "001100     DISPLAY W-MSG.\n"
    "001200     DISPLAY \"END\".\n"
    "001300     EXIT PROGRAM.\n";

const std::string abc2 =
    "000100 IDENTIFICATION DIVISION.\r\n"
    "000200 PROGRAM-ID. ABC2.\r\n"
    "000300 DATA DIVISION.\r\n"
    "000400 LINKAGE SECTION.\r\n"
    "000500 01  L-A     PIC S9(4).\r\n"
    "000600 PROCEDURE DIVISION USING L-A.\r\n"
    "\r\n"
    "000800     COMPUTE L-A = L-A -1.\r\n"
    "000900     GOBACK.\r\n";

// The "START" in the VALUE clause and the "RESET" in the comment must stay out of the report, but
// the comment still counts, so DISPLAY "END" is 00012.
TEST(WorkedExample, Abc1ReportsLines10And12) {
  const std::string expected =
      "ABC1.CBL 00010  001000     MOVE 100 TO L-CNT.\r\n"
      "ABC1.CBL 00012  001200     DISPLAY \"END\".\r\n";
  EXPECT_EQ(scan_source("ABC1.CBL", abc1), expected);
}

// If the empty line were not counted, the COMPUTE would be reported as 00007.
TEST(WorkedExample, Abc2CountsTheEmptyLineAndReportsLine8) {
  const std::string expected = "ABC2.CBL 00008  000800     COMPUTE L-A = L-A -1.\r\n";
  EXPECT_EQ(scan_source("ABC2.CBL", abc2), expected);
}

}  // namespace
}  // namespace litscan::classic::testing
