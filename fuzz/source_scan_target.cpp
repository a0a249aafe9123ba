// Fuzz target: arbitrary bytes as a source file, through read_next, the source line
// reader and the literal scan, with the NUL convention set and cleared. Every record
// must match a plain reading of the line rules, line numbers must count every record,
// and the report's bytes must parse back into whole records ending CR LF.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "classic/report/report_writer.h"
#include "classic/runtime/run_options.h"
#include "classic/scan/literal_finder.h"
#include "classic/scan/source_line_reader.h"
#include "reference_reader.h"

namespace {

constexpr std::size_t source_width = 80;
constexpr std::string_view source_name = "FUZZ.CBL";

// The scratch folder, the source file written for each input and the report.
struct scratch_files {
  std::string folder;
  std::string source;
  std::string report;
};

// The source file and the report, as the file loop holds them.
struct scan_files {
  litscan::classic::fixed_field<64> source_path;
  litscan::classic::source_record source_record;
  litscan::classic::text_file source_file{source_path, source_record};
  litscan::classic::report_writer report;
};

scratch_files scratch;
scan_files run;
litscan::classic::fixed_field<litscan::classic::report_name_width> report_name;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void require(bool holds, const char* what) {
  if (!holds) fail(what);
}

void remove_scratch() {
  unlink(scratch.source.c_str());
  unlink(scratch.report.c_str());
  rmdir(scratch.folder.c_str());
}

void write_source(const std::uint8_t* data, std::size_t size) {
  const int fd = open(scratch.source.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  require(fd >= 0, "source file could be written");
  require(write(fd, data, size) == static_cast<ssize_t>(size), "source file was written whole");
  close(fd);
}

std::string read_report() {
  std::string bytes;
  const int fd = open(scratch.report.c_str(), O_RDONLY);
  require(fd >= 0, "report could be read back");
  char block[4096];
  for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) bytes.append(block, got);
  close(fd);
  return bytes;
}

void open_source() {
  run.source_file.open_input();
  require(run.source_file.status.is(litscan::classic::status_code::success), "source opens");
}

// read_next, record by record, against the reference reading.
void check_records(const std::vector<reference::record>& expected) {
  open_source();
  for (const reference::record& want : expected) {
    run.source_file.read_next();
    require(run.source_file.status.view() == (want.ended_on_nul ? "04" : "00"), "record status");
    require(run.source_record.view() == want.bytes, "record bytes match the line rules");
  }
  run.source_file.read_next();
  require(run.source_file.status.is(litscan::classic::status_code::at_end),
          "end of file after the last record");
  require(run.source_record.is_spaces(), "record area all spaces at the end");
  run.source_file.read_next();
  require(run.source_file.status.is(litscan::classic::status_code::read_after_end),
          "read after the end gives 46");
  run.source_file.close_file();
  require(run.source_file.status.is(litscan::classic::status_code::success), "source closes");
}

// read_next_code_line: each code line with the number of its record, none skipped.
void check_code_lines(const std::vector<reference::record>& expected) {
  open_source();
  litscan::classic::source_line_reader reader(run.source_file, run.source_record);
  std::size_t index = 0;
  while (reader.next_code_line()) {
    while (index < expected.size() && reference::is_comment_or_blank(expected[index].bytes))
      ++index;
    require(index < expected.size(), "no code line beyond the last record");
    char number[6];
    std::snprintf(number, sizeof number, "%05zu", (index + 1) % 100000);
    require(reader.line_number().view() == number, "line number counts every record");
    require(run.source_record.view() == expected[index].bytes, "code line is the record");
    ++index;
  }
  while (index < expected.size() && reference::is_comment_or_blank(expected[index].bytes)) ++index;
  require(index == expected.size(), "every code line delivered");
  run.source_file.close_file();
}

// Takes one report byte as data: with the NUL convention every byte below 20h must
// come behind its NUL.
char decode_byte(std::string_view report, std::size_t& pos, bool nul_convention) {
  require(pos < report.size(), "record complete");
  char byte = report[pos++];
  if (nul_convention) {
    if (byte == '\0') {
      require(pos < report.size(), "NUL escape has its byte");
      byte = report[pos++];
      require(static_cast<unsigned char>(byte) < 0x20, "NUL only before a byte below 20h");
    } else {
      require(static_cast<unsigned char>(byte) >= 0x20, "byte below 20h has its NUL before it");
    }
  }
  return byte;
}

// The report's bytes, parsed as literal records of this source: name, space, line
// number, two spaces, the source record less its trailing spaces, then CR LF.
void check_report(std::string_view report, const std::vector<reference::record>& expected,
                  bool nul_convention) {
  std::size_t pos = 0;
  long last_line = 0;
  while (pos < report.size()) {
    std::string head;
    for (std::size_t i = 0; i < source_name.size() + 8; ++i)
      head.push_back(decode_byte(report, pos, nul_convention));
    require(head.compare(0, source_name.size() + 1, std::string(source_name) + " ") == 0,
            "record starts with the file name");
    require(head.compare(source_name.size() + 6, 2, "  ") == 0, "two spaces after the number");
    const long line = std::strtol(head.substr(source_name.size() + 1, 5).c_str(), nullptr, 10);
    require(line > last_line && static_cast<std::size_t>(line) <= expected.size(),
            "line numbers rise within the file");
    last_line = line;
    std::string text = expected[line - 1].bytes;
    require(!reference::is_comment_or_blank(text), "only code lines are reported");
    text.erase(text.find_last_not_of(' ') + 1);
    for (char want : text)
      require(decode_byte(report, pos, nul_convention) == want, "record holds the source line");
    require(report.substr(pos, 2) == "\r\n", "record ends with CR LF");
    pos += 2;
  }
}

// Writes each reported line to the report as its literal record.
class report_sink final : public litscan::classic::literal_sink {
 public:
  void literal_line(const litscan::classic::line_number_counter& line_number,
                    const litscan::classic::source_record& record) override {
    const auto written = run.report.write_literal(source_name, line_number.view(), record.view());
    require(written == litscan::classic::report_outcome::done, "literal record written");
  }
};

void scan_into_report(const std::vector<reference::record>& expected, bool nul_convention) {
  require(run.report.open(report_name) == litscan::classic::report_outcome::done, "report opens");
  open_source();
  report_sink sink;
  litscan::classic::scan_source_file(run.source_file, run.source_record, false, sink);
  run.source_file.close_file();
  require(run.report.close() == litscan::classic::report_outcome::done, "report closes");
  std::string report = read_report();
  for (int header = 0; header < 3; ++header) report.erase(0, report.find('\n') + 1);
  check_report(report, expected, nul_convention);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where the machine has it: on a disk's file system, emptying and closing
  // the report for every input costs more than the scan (the data is written back).
  struct stat shm {};
  const bool in_memory = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode);
  std::string folder = in_memory ? "/dev/shm/lsfz-XXXXXX" : "/tmp/lsfz-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) fail("scratch folder");
  scratch.folder = folder;
  scratch.source = scratch.folder + "/S.CBL";
  scratch.report = scratch.folder + "/R.QRX";
  std::atexit(remove_scratch);
  run.source_path.assign(scratch.source);
  report_name.assign(scratch.report);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Line numbers wrap after 99,999 records; inputs stay well below that.
  if (size > 64 * 1024) return -1;
  write_source(data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool nul_convention : {true, false}) {
    litscan::classic::active_options().set('N', 0, nul_convention);
    const std::vector<reference::record> expected =
        reference::read_records(bytes, nul_convention, source_width);
    check_records(expected);
    check_code_lines(expected);
    scan_into_report(expected, nul_convention);
  }
  litscan::classic::active_options().set('N', 0, true);
  return 0;
}
