// The csv format's file writer: the header row, one CR LF row per finding in
// path order, fields quoted only where a quote or comma needs it, and nothing for a
// diagnostic.
#include "review/output/csv_format.h"

#include <gtest/gtest.h>

#include <string>

#include "formatted_run.h"

namespace litscan::review {
namespace {

using testing::formatted_run;
using testing::hostile_names;
using testing::program;

TEST(ReviewCsvFormat, RowsInPathOrderQuotedWhereTheyMustBe) {
  csv_format format;
  const std::string out = formatted_run(format, hostile_names());
  EXPECT_EQ(out,
            "path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint\r\n"
            "\"A \"\"q\"\".cbl\",\"A \"\"q\"\".cbl\",2,20,2,24,string,statement,\"\"\"ONE\"\"\",\" "
            "          DISPLAY \"\"ONE\"\".\",4605e38201bbe053\r\n"
            "\"B,x.cbl\",\"B,x.cbl\",2,20,2,24,string,statement,\"\"\"TWO\"\"\",\"           "
            "DISPLAY \"\"TWO\"\".\",4c40ffd23070d7f5\r\n"
            "\"B,x.cbl\",\"B,x.cbl\",3,20,3,25,string,statement,\"\"\"a\"\"\"\"b\"\"\",\"          "
            " DISPLAY \"\"a\"\"\"\"b\"\".\",38c05d477cbf97e6\r\n");
}

}  // namespace
}  // namespace litscan::review
