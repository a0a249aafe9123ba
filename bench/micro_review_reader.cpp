// The review run's line reader over page-cached files (bytes/s and lines/s): every
// line read and decoded, with its card columns, as the lexer receives it. Three
// files: the corpus mix (some programs with CR LF, some with TABs), plain 80-column
// ASCII lines, and the corpus mix with one line in four holding an ISO-8859-1 "é",
// the last also read as CP1252 through iconv.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "micro_fixture.h"
#include "review/read/line_reader.h"

namespace {

constexpr std::size_t file_bytes = 32u << 20;

// A file read by every iteration: written once, then in the page cache.
struct cached_file {
  litscan_bench::scratch_directory directory;
  std::string path;
  std::size_t bytes = 0;
  std::size_t lines = 0;

  cached_file(const std::string& name, const std::string& text) : path(directory.file(name)) {
    for (char c : text) lines += c == '\n';
    bytes = text.size();
    if (!litscan_bench::write_whole_file(path, text)) {
      std::perror(path.c_str());
      std::exit(1);
    }
  }
};

std::string plain_lines() {
  std::string text;
  const std::string line =
      "001200     MOVE WS-CUSTOMER-NAME TO PR-NAME OF PRINT-RECORD              PGM00001\n";
  while (text.size() < file_bytes) text += line;
  return text;
}

std::string accented_mix() {
  std::string text = litscan_bench::mix_programs(file_bytes);
  std::size_t line = 0;
  for (std::size_t at = 0, lf; (lf = text.find('\n', at)) != std::string::npos; at = lf + 1) {
    if (line++ % 4 == 0 && lf - at > 12) text[at + 12] = '\xE9';
  }
  return text;
}

void read_every_line(benchmark::State& state, const cached_file& file,
                     const litscan::review::source_decoding& decoding) {
  litscan::review::line_reader reader(decoding);
  litscan::review::source_line line;
  for (auto _ : state) {
    const int descriptor = open(file.path.c_str(), O_RDONLY);
    if (descriptor < 0) {
      state.SkipWithError("the file does not open");
      return;
    }
    reader.start(descriptor);
    litscan::review::read_result result;
    while ((result = reader.next(line)) == litscan::review::read_result::line) {
      benchmark::DoNotOptimize(line.text.data());
      benchmark::DoNotOptimize(line.card_columns);
    }
    close(descriptor);
    if (result == litscan::review::read_result::failed) {
      state.SkipWithError("a read failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * file.lines), benchmark::Counter::kIsRate);
}

void review_reader_corpus_mix(benchmark::State& state) {
  static const cached_file file("MIX.cbl", litscan_bench::mix_programs(file_bytes));
  read_every_line(state, file, {});
}

void review_reader_plain_80_columns(benchmark::State& state) {
  static const cached_file file("PLAIN.cbl", plain_lines());
  read_every_line(state, file, {});
}

void review_reader_iso_8859_1_mix(benchmark::State& state) {
  static const cached_file file("LATIN1.cbl", accented_mix());
  read_every_line(state, file, {});
}

void review_reader_cp1252_mix(benchmark::State& state) {
  static const cached_file file("CP1252.cbl", accented_mix());
  read_every_line(state, file, litscan::review::source_decoding("CP1252"));
}

}  // namespace

BENCHMARK(review_reader_corpus_mix)->Unit(benchmark::kMillisecond);
BENCHMARK(review_reader_plain_80_columns)->Unit(benchmark::kMillisecond);
BENCHMARK(review_reader_iso_8859_1_mix)->Unit(benchmark::kMillisecond);
BENCHMARK(review_reader_cp1252_mix)->Unit(benchmark::kMillisecond);
