// Fuzz target: the review run's line reader on a memfd whose reads return random
// short blocks, as a pipe or a network file system may, against a plain reading of
// the same bytes: the byte order mark dropped, the data cut at 0x1A, lines cut at LF
// with a CR before it dropped, each line UTF-8 when valid and ISO-8859-1 otherwise.
//
// The input is four seed bytes for the block lengths, then the file's bytes.

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "block_splits.h"
#include "input_lines.h"
#include "invariant.h"
#include "review/read/line_reader.h"

namespace {

using fuzzing::require;

// The descriptor whose reads are cut short, and the lengths they are cut to.
struct short_reads {
  int descriptor = -1;
  std::optional<fuzzing::block_splits> splits;
  std::size_t reads = 0;
};

short_reads cut;

// The plain reading: what is left of the bytes once the end-of-file byte and the
// byte order mark have been dealt with.
std::string_view plain_content(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return bytes;
}

int memory_file(std::string_view bytes) {
  static const int descriptor = memfd_create("line_reader_fuzz", MFD_CLOEXEC);
  require(descriptor >= 0, "a memfd can be made");
  require(ftruncate(descriptor, 0) == 0, "the memfd can be emptied");
  require(pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "the memfd takes the bytes");
  require(lseek(descriptor, 0, SEEK_SET) == 0, "the memfd can be rewound");
  return descriptor;
}

}  // namespace

// Every read(2) of the process comes here: only the memfd's are cut short, so that
// the reader meets block ends wherever the seed puts them. The system call itself
// writes past the sanitizer's reach, so the buffer it is given is checked here.
extern "C" ssize_t read(int descriptor, void* buffer, std::size_t length) {
  if (descriptor == cut.descriptor && cut.splits && length > 0) {
    length = std::min(length, cut.splits->next());
    ++cut.reads;
    require(__asan_region_is_poisoned(buffer, length) == nullptr,
            "the reader reads only into its own buffer");
  }
  return syscall(SYS_read, descriptor, buffer, length);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static litscan::review::line_reader reader{litscan::review::source_decoding()};
  static fuzzing::input_lines expected;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  cut.splits.emplace(input);
  expected.assign(plain_content(input), "");

  const int descriptor = memory_file(input);
  cut.descriptor = descriptor;
  cut.reads = 0;
  reader.start(descriptor);
  litscan::review::source_line line;
  for (const litscan::review::source_line& want : expected.lines()) {
    require(reader.next(line) == litscan::review::read_result::line, "a line for each line");
    require(line.text == want.text, "the line's text is the plain reading's");
    for (std::size_t i = 0; i <= line.text.size(); ++i)
      require(line.card_column(i) == want.card_column(i), "card columns agree");
  }
  require(reader.next(line) == litscan::review::read_result::end, "the end after the last line");
  require(reader.next(line) == litscan::review::read_result::end, "the end stays the end");
  require(!reader.saw_long_line(), "no line of a short input is long");
  // The reader stops at a 0x1A, so only the bytes before it need come through.
  const std::size_t reached = std::min(input.size(), input.find('\x1A'));
  require(cut.reads * cut.splits->largest() >= reached, "the reads were cut short");
  cut.descriptor = -1;
  return 0;
}
