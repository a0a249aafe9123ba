// The review run's formats (findings/s): the reported findings of the corpus mix's
// programs, lexed once, formatted by text, json and csv as the writer asks for each
// file's bytes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mix_lexer_input.h"
#include "review/file_scan/file_report.h"
#include "review/lex/lexer.h"
#include "review/output/csv_format.h"
#include "review/output/json_format.h"
#include "review/output/text_format.h"

namespace {

namespace review = litscan::review;

// The files of the mix with every finding reported.
struct mix_reports {
  std::vector<review::file_report> reports;
  std::size_t findings = 0;

  mix_reports() {
    static const litscan_bench::mix_files mix(4u << 20);
    review::lexer lexer;
    reports.resize(mix.files.size());
    for (std::size_t i = 0; i < mix.files.size(); ++i) {
      review::file_report& report = reports[i];
      report.start("src/PROGRAM.cbl", "src/PROGRAM.cbl");
      // One lexer serves all files, so each needs its own start, its lines in order, then finish,
      // which fills this report's findings.
      lexer.start(report.root_path, {});
      for (const review::source_line& line : mix.files[i]->lines()) lexer.read(line);
      lexer.finish(report.found);
      report.scanned = true;
      // Reported entries are indices into found.findings; three findings give 0, 1, 2, so none is
      // held back.
      for (std::uint32_t f = 0; f < report.found.findings.size(); ++f) report.reported.push_back(f);
      findings += report.reported.size();
    }
  }
};

// The static mix is shared by the three benchmarks and built on the first call, before the timed
// loop, so lexing stays out of the measured time.
void format_mix(benchmark::State& state, const review::report_format& format) {
  static const mix_reports mix;
  std::string formatted;
  for (auto _ : state) {
    for (const review::file_report& report : mix.reports) {
      // Clearing per file keeps the output to one report while the string's capacity is reused, so
      // later passes seldom allocate.
      formatted.clear();
      format.format_file(report, formatted);
      benchmark::DoNotOptimize(formatted.data());
    }
  }
  // Each iteration formats the whole mix, so 10 iterations over 500 findings count as 5000, which
  // kIsRate divides by the elapsed time.
  state.counters["findings/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * mix.findings), benchmark::Counter::kIsRate);
}

void format_text(benchmark::State& state) {
  // The temporary format lives until this call returns, so passing it by reference is enough.
  format_mix(state, review::text_format({}));
}

void format_json(benchmark::State& state) {
  format_mix(state, review::json_format());
}

void format_csv(benchmark::State& state) {
  format_mix(state, review::csv_format());
}

}  // namespace

BENCHMARK(format_text)->Unit(benchmark::kMillisecond);
BENCHMARK(format_json)->Unit(benchmark::kMillisecond);
BENCHMARK(format_csv)->Unit(benchmark::kMillisecond);
