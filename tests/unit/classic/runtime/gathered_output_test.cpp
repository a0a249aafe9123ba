// Console bytes gathered off a terminal: nothing reaches standard output until the
// gathered bytes are written out, then the same bytes in the same order; a full
// buffer goes out whole lines at a time; anything for standard error sends what was
// gathered first. Each case gathers in a child process (gathering, once started,
// lasts for the process), with standard output sent into a file that the test reads.
#include "classic/runtime/gathered_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "classic/runtime/output_streams.h"
#include "support/temp_dir.h"

namespace litscan::classic {
namespace {

using litscan::testing::read_file;
using litscan::testing::stdout_capture;
using litscan::testing::temp_dir;

// The bytes standard output has received so far.
long long written_so_far() {
  struct stat info {};
  return fstat(STDOUT_FILENO, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

// Ends the child with 0 when ok, else 1; the parent sees which.
[[noreturn]] void end_child(bool ok) {
  _exit(ok ? 0 : 1);
}

TEST(GatheredOutput, NothingIsWrittenUntilTheGatheredBytesGoOut) {
  temp_dir dir;
  const std::string console = dir.file("console");
  EXPECT_EXIT(
      {
        stdout_capture capture(console);
        start_gathering();
        write_once(output_stream::standard_output, "ITEM ", 5);
        write_once(output_stream::standard_output, "LINE 1", 6, true);
        write_once(output_stream::standard_output, "LINE 2", 6, true);
        const bool held = written_so_far() == 0;
        write_gathered();
        end_child(held);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file(console), "ITEM LINE 1\r\nLINE 2\r\n");
}

TEST(GatheredOutput, AFullBufferGoesOutWholeLinesFirst) {
  temp_dir dir;
  const std::string console = dir.file("console");
  std::string expected;
  for (int n = 0; n < 2000; ++n)
    expected += std::string(98, static_cast<char>('A' + n % 26)) + "\r\n";
  EXPECT_EXIT(
      {
        stdout_capture capture(console);
        start_gathering();
        for (int n = 0; n < 2000; ++n)
          write_once(output_stream::standard_output,
                     std::string(98, static_cast<char>('A' + n % 26)).data(), 98, true);
        const long long before = written_so_far();
        write_gathered();
        end_child(before > 0 && before < 200000 && before % 100 == 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file(console), expected);
}

TEST(GatheredOutput, StandardErrorWaitsForWhatWasGathered) {
  temp_dir dir;
  const std::string both = dir.file("both");
  EXPECT_EXIT(
      {
        stdout_capture capture(both);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        start_gathering();
        write_once(output_stream::standard_output, "CONSOLE", 7, true);
        write_once(output_stream::standard_error, "REPORT", 6, true);
        write_once(output_stream::standard_output, "AFTER", 5, true);
        write_gathered();
        end_child(true);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file(both), "CONSOLE\r\nREPORT\r\nAFTER\r\n");
}

}  // namespace
}  // namespace litscan::classic
