// The examination of code lines held in memory (lines/s and bytes/s): the header
// test, the quote test and the numeric test on procedure-part lines of the corpus
// mix, with the literal records written to a report in a temporary directory and
// echoed to a standard output that goes to /dev/null.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_fields.h"
#include "micro_fixture.h"
#include "scan/literal_finder.h"
#include "scan/source_line_reader.h"

namespace {

constexpr std::size_t mix_bytes = 8u << 20;
constexpr std::size_t record_width = 80;

// The code lines of the procedure parts of the mix, as the reader hands them over:
// 80-byte records, a TAB for columns 7-8 expanded, the line end dropped.
struct procedure_lines {
  std::vector<char> records;
  std::size_t count = 0;
  std::size_t source_bytes = 0;  // the bytes these lines take in their files

  procedure_lines() {
    const std::string text = litscan_bench::mix_programs(mix_bytes);
    bool in_procedure = false;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      const std::string_view line(text.data() + start, end - start);
      start = end + 1;
      const std::string record = as_record(line);
      if (litscan::is_comment_or_blank(record.data())) continue;
      if (record.find("PROCEDURE DIVISION.") != std::string::npos) in_procedure = true;
      if (record.find("PROGRAM-ID.") != std::string::npos) in_procedure = false;
      if (!in_procedure) continue;
      records.insert(records.end(), record.begin(), record.end());
      source_bytes += line.size() + 1;
      ++count;
    }
  }

  static std::string as_record(std::string_view line) {
    std::string record;
    for (char c : line) {
      if (c == '\r') continue;
      if (c == '\t')
        record.resize((record.size() / 8 + 1) * 8, ' ');
      else
        record += c;
    }
    record.resize(record_width, ' ');
    return record;
  }
};

// Standard output goes to /dev/null while it lives.
class silenced_stdout {
 public:
  silenced_stdout() : saved_(dup(STDOUT_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~silenced_stdout() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  silenced_stdout(const silenced_stdout&) = delete;
  silenced_stdout& operator=(const silenced_stdout&) = delete;

 private:
  int saved_;
};

void examine_procedure_lines(benchmark::State& state) {
  static procedure_lines lines;
  static litscan::run_fields run;
  litscan_bench::scratch_directory directory;
  run.report_name.assign(directory.file("EXAMINE.QRX"));
  run.source_file_name.assign("PGM00001.CBL");
  silenced_stdout silence;
  for (auto _ : state) {
    // A fresh report per pass, so that the temporary file stays small.
    state.PauseTiming();
    if (run.report_file.is_open()) run.report_file.close_file();
    run.report_file.open_output();
    run.line_number.reset();
    state.ResumeTiming();
    for (std::size_t i = 0; i < lines.count; ++i) {
      std::memcpy(run.source_record.bytes, &lines.records[i * record_width], record_width);
      run.line_number.advance();
      run.in_procedure_part = true;
      litscan::examine_code_line(run);
    }
  }
  run.report_file.close_file();
  const auto passes = static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.count));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lines.source_bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(lines.count), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(examine_procedure_lines)->Unit(benchmark::kMillisecond);
