// The review lexer over lines held in memory (bytes/s of source, lines/s): the
// programs of the corpus mix, each lexed as one file by a lexer that is reused, as a
// scanning thread does; and one free-format line of 1 MiB with about 140,000
// literals.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mix_lexer_input.h"
#include "review/lex/lexer.h"

namespace {

namespace review = litscan::review;

void report_rates(benchmark::State& state, std::size_t bytes, std::size_t lines,
                  std::size_t findings) {
  const auto passes = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(lines), benchmark::Counter::kIsRate);
  state.counters["findings"] = static_cast<double>(findings);
}

void lex_mix_programs(benchmark::State& state) {
  static const litscan_bench::mix_files mix(16u << 20);
  review::lexer lexer;
  review::file_findings out;
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = 0;
    for (const auto& file : mix.files) {
      lexer.start("src/PROGRAM.cbl", {});
      for (const review::source_line& line : file->lines()) lexer.read(line);
      lexer.finish(out);
      findings += out.findings.size();
    }
    benchmark::DoNotOptimize(findings);
  }
  report_rates(state, mix.bytes, mix.lines, findings);
}

// A free-format line of 1 MiB: "MOVE n TO T(2) " over and over, n taking `distinct`
// values. The fingerprints hash the line's normalised text once for each distinct
// literal, and at most 256 times: the time grows with the distinct values up to
// that bound.
std::string long_line(std::size_t distinct) {
  std::string line = "PROCEDURE DIVISION.\n";
  const std::size_t start = line.size();
  for (std::size_t i = 0; line.size() - start < (1u << 20) - 32; ++i)
    line += "MOVE " + std::to_string(i % distinct) + " TO T(2) ";
  line.resize(start + (1u << 20));
  return line;
}

void lex_long_line(benchmark::State& state) {
  const litscan_bench::lexer_input input(long_line(static_cast<std::size_t>(state.range(0))));
  review::lexer lexer;
  review::file_findings out;
  for (auto _ : state) {
    lexer.start("src/LONG.cbl", {review::source_format::free, false});
    for (const review::source_line& line : input.lines()) lexer.read(line);
    lexer.finish(out);
    benchmark::DoNotOptimize(out.findings.data());
  }
  report_rates(state, input.bytes(), input.lines().size(), out.findings.size());
}

}  // namespace

BENCHMARK(lex_mix_programs)->Unit(benchmark::kMillisecond);
BENCHMARK(lex_long_line)->Arg(1)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
