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

#include "cobol_mix.h"
#include "review/lex/lexer.h"
#include "review/read/card_columns.h"

namespace {

namespace review = litscan::review;

constexpr std::size_t mix_bytes = 16u << 20;

// One file's lines as the line reader hands them over: without their line ends, with
// card columns where a TAB or a non-ASCII byte needs them.
class lexer_input {
 public:
  explicit lexer_input(const std::string& text) : text_(text) {
    for (std::size_t start = 0; start < text_.size();) {
      std::size_t end = text_.find('\n', start);
      if (end == std::string::npos) end = text_.size();
      std::size_t line_end = end;
      if (line_end > start && text_[line_end - 1] == '\r') --line_end;
      const std::string_view line(text_.data() + start, line_end - start);
      maps_.emplace_back();
      review::map_card_columns(line, maps_.back());
      lines_.push_back({line, nullptr});
      start = end + 1;
    }
    // Pointers into maps_ are taken once it no longer grows.
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (!maps_[i].empty()) lines_[i].card_columns = maps_[i].data();
  }
  lexer_input(const lexer_input&) = delete;
  lexer_input& operator=(const lexer_input&) = delete;

  const std::vector<review::source_line>& lines() const { return lines_; }
  std::size_t bytes() const { return text_.size(); }

 private:
  std::string text_;
  std::vector<std::vector<std::uint32_t>> maps_;
  std::vector<review::source_line> lines_;
};

// The programs of the mix, one file each, about mix_bytes in all.
struct mix_files {
  std::vector<std::unique_ptr<lexer_input>> files;
  std::size_t bytes = 0;
  std::size_t lines = 0;

  mix_files() {
    litscan_bench::mix_random random(0x5245564C4558ull);
    for (unsigned number = 1; bytes < mix_bytes; ++number) {
      std::string program;
      litscan_bench::append_program(random, number, 3000 + random.below(8000),
                                    litscan_bench::choose_style(random), program);
      files.push_back(std::make_unique<lexer_input>(program));
      bytes += files.back()->bytes();
      lines += files.back()->lines().size();
    }
  }
};

void report_rates(benchmark::State& state, std::size_t bytes, std::size_t lines,
                  std::size_t findings) {
  const auto passes = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(lines), benchmark::Counter::kIsRate);
  state.counters["findings"] = static_cast<double>(findings);
}

void lex_mix_programs(benchmark::State& state) {
  static const mix_files mix;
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
  const lexer_input input(long_line(static_cast<std::size_t>(state.range(0))));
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
