// The examination of code lines held in memory (lines/s and bytes/s): the header
// test, the quote test and the numeric test on procedure-part lines of the corpus
// mix, first alone, then with the literal records written to a report in a temporary directory and
// echoed to a standard output that goes to /dev/null. A second case takes only the
// lines without a literal, which write nothing: the cost of the tests alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "classic/report/report_writer.h"
#include "classic/scan/literal_finder.h"
#include "classic/scan/source_line_reader.h"
#include "classic/textio/console.h"
#include "micro_fixture.h"

namespace {

constexpr std::size_t mix_bytes = 8u << 20;
constexpr std::size_t record_width = 80;

// Code lines as the reader hands them over (80-byte records), with the bytes the
// lines take in their files.
struct line_set {
  std::vector<char> records;
  std::size_t count = 0;
  std::size_t source_bytes = 0;

  void add(const std::string& record, std::size_t bytes_in_file) {
    records.insert(records.end(), record.begin(), record.end());
    source_bytes += bytes_in_file;
    ++count;
  }
  const char* record(std::size_t i) const { return &records[i * record_width]; }
};

// A line of a file as its record: a TAB expanded to the next stop of 8, the CR of
// a CR LF dropped, padded with spaces to 80 bytes.
std::string as_record(std::string_view line) {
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

// Standard output goes to the named file while it lives.
class redirected_stdout {
 public:
  explicit redirected_stdout(const char* path) : saved_(dup(STDOUT_FILENO)) {
    const int target = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(target, STDOUT_FILENO);
    close(target);
  }
  ~redirected_stdout() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  redirected_stdout(const redirected_stdout&) = delete;
  redirected_stdout& operator=(const redirected_stdout&) = delete;

 private:
  int saved_;
};

// What an examination works on, as the file loop has it: a source line, its number,
// the token table and the report at a path in a temporary directory.
struct examination_run {
  litscan::classic::line_number_counter line_number;
  litscan::classic::token_table tokens;
  litscan::classic::report_writer report;
};

// Opens a fresh report at report_path for a new pass.
void prepare_run(examination_run& run, const std::string& report_path) {
  if (report_path.size() > litscan::classic::report_name_width) {
    std::fprintf(stderr, "micro: %s is longer than a report name; set a shorter TMPDIR\n",
                 report_path.c_str());
    std::exit(1);
  }
  run.line_number.reset();
  if (run.report.is_open()) run.report.close();
  run.report.open(litscan::classic::fixed_field<litscan::classic::report_name_width>(report_path));
}

// One procedure-part code line, as the scan and the file loop treat it: the
// examination, then the literal record written and echoed.
void examine(examination_run& run, const char* record) {
  run.line_number.advance();
  const char* text = record + litscan::classic::split_text_offset;
  if (litscan::classic::classify_code_line(text, true, false, run.tokens) !=
      litscan::classic::code_line_kind::literal)
    return;
  run.report.write_literal("PGM00001.CBL", run.line_number.view(), {record, record_width});
  litscan::classic::console_show_line(run.report.record());
}

// The procedure-part code lines of the mix: all of them, and those that litscan
// reports nothing for (found by running the examination with standard output on a
// file and seeing whether it grew).
struct procedure_lines {
  line_set all;
  line_set without_literals;

  procedure_lines(examination_run& run, litscan_bench::scratch_directory& directory) {
    const std::string text = litscan_bench::mix_programs(mix_bytes);
    const std::string echo_path = directory.file("ECHO.TXT");
    prepare_run(run, directory.file("SORT.QRX"));
    redirected_stdout echo(echo_path.c_str());
    bool in_procedure = false;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      const std::string_view line(text.data() + start, end - start);
      start = end + 1;
      const std::string record = as_record(line);
      if (litscan::classic::is_comment_or_blank(record.data())) continue;
      if (record.find("PROCEDURE DIVISION.") != std::string::npos) in_procedure = true;
      if (record.find("PROGRAM-ID.") != std::string::npos) in_procedure = false;
      if (!in_procedure) continue;
      all.add(record, line.size() + 1);
      const off_t before = lseek(STDOUT_FILENO, 0, SEEK_CUR);
      examine(run, record.data());
      if (lseek(STDOUT_FILENO, 0, SEEK_CUR) == before)
        without_literals.add(record, line.size() + 1);
    }
    run.report.close();
  }
};

// Examines every line of the set once per pass.
void examine_lines(benchmark::State& state, const line_set& lines, examination_run& run,
                   const std::string& report_path) {
  redirected_stdout silence("/dev/null");
  for (auto _ : state) {
    // A fresh report per pass, so that the temporary file stays small.
    state.PauseTiming();
    prepare_run(run, report_path);
    state.ResumeTiming();
    for (std::size_t i = 0; i < lines.count; ++i) examine(run, lines.record(i));
  }
  run.report.close();
  const auto passes = static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.count));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lines.source_bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(lines.count), benchmark::Counter::kIsRate);
}

// What the examination cases share, made once.
struct examination {
  litscan_bench::scratch_directory directory;
  examination_run run;
  procedure_lines lines{run, directory};
  std::string report_path = directory.file("EXAM.QRX");
};

// Static: the report's buffers are large, and the directory goes at exit.
examination& shared_examination() {
  static examination e;
  return e;
}

void examine_procedure_lines(benchmark::State& state) {
  examination& e = shared_examination();
  examine_lines(state, e.lines.all, e.run, e.report_path);
}

void examine_lines_without_literals(benchmark::State& state) {
  examination& e = shared_examination();
  examine_lines(state, e.lines.without_literals, e.run, e.report_path);
  state.counters["share of mix"] =
      static_cast<double>(e.lines.without_literals.count) / static_cast<double>(e.lines.all.count);
}

// The examination proper on the whole mix: the split and the header, quote and
// numeric tests, with the verdict kept but no record built or written.
void classify_procedure_lines(benchmark::State& state) {
  const line_set& lines = shared_examination().lines.all;
  litscan::classic::token_table tokens;
  for (auto _ : state) {
    std::size_t literal_lines = 0;
    for (std::size_t i = 0; i < lines.count; ++i) {
      const char* text = lines.record(i) + litscan::classic::split_text_offset;
      literal_lines += litscan::classic::classify_code_line(text, true, false, tokens) ==
                       litscan::classic::code_line_kind::literal;
    }
    benchmark::DoNotOptimize(literal_lines);
  }
  const auto passes = static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.count));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lines.source_bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(lines.count), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(classify_procedure_lines)->Unit(benchmark::kMillisecond);
BENCHMARK(examine_procedure_lines)->Unit(benchmark::kMillisecond);
BENCHMARK(examine_lines_without_literals)->Unit(benchmark::kMillisecond);
