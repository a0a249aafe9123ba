// The named status codes keep the two bytes that users see in the open-failure line
// and in scripts that read it, and each falls into its kind by its first byte.
#include "classic/textio/file_status.h"

#include <gtest/gtest.h>

#include <string_view>

namespace litscan::classic {
namespace {

TEST(FileStatus, NamedCodesKeepTheirBytesAndKinds) {
  const struct {
    status_pair code;
    std::string_view bytes;
    status_kind kind;
  } cases[] = {
      {status_code::success, "00", status_kind::success},
      {status_code::read_ended_on_nul, "04", status_kind::success},
      {status_code::at_end, "10", status_kind::at_end},
      {status_code::not_found, "35", status_kind::failure},
      {status_code::already_open, "41", status_kind::failure},
      {status_code::close_not_open, "42", status_kind::failure},
      {status_code::read_after_end, "46", status_kind::failure},
      {status_code::read_not_input, "47", status_kind::failure},
      {status_code::write_not_output, "48", status_kind::failure},
  };
  for (const auto& c : cases) {
    file_status status;
    status.set(c.code);
    EXPECT_EQ(status.view(), c.bytes);
    EXPECT_TRUE(status.is(c.code)) << c.bytes;
    EXPECT_EQ(status.kind(), c.kind) << c.bytes;
  }
}

TEST(FileStatus, AnErrorNumberFollowsANineAsOneBinaryByte) {
  file_status status;
  status.set_error(error_number::sharing_conflict);
  EXPECT_EQ(status.view(), std::string_view("9\x41", 2));
  EXPECT_EQ(status.kind(), status_kind::failure);
  EXPECT_FALSE(status.is(status_code::already_open)) << "9 and 65 is not 41";
  EXPECT_EQ(status.fatal_error_number(), 65);
}

}  // namespace
}  // namespace litscan::classic
