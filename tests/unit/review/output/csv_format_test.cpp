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
            "          DISPLAY \"\"ONE\"\".\",67bbb07a8d0a3167\r\n"
            "\"B,x.cbl\",\"B,x.cbl\",2,20,2,24,string,statement,\"\"\"TWO\"\"\",\"           "
            "DISPLAY \"\"TWO\"\".\",3b7bdb2bc538e1df\r\n"
            "\"B,x.cbl\",\"B,x.cbl\",3,20,3,25,string,statement,\"\"\"a\"\"\"\"b\"\"\",\"          "
            " DISPLAY \"\"a\"\"\"\"b\"\".\",ed81f0d4786e526b\r\n");
}

}  // namespace
}  // namespace litscan::review
