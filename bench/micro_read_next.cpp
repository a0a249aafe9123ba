// read_next over a page-cached file of the corpus mix (bytes/s and lines/s): the
// reading half of litscan's hot path, one 80-byte record per call.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "classic/textio/fixed_field.h"
#include "classic/textio/text_file.h"
#include "micro_fixture.h"

namespace {

constexpr std::size_t file_bytes = 32u << 20;

// The file read by every iteration: written once, then in the page cache.
struct cached_source {
  litscan_bench::scratch_directory directory;
  std::string path = directory.file("READ.CBL");
  std::size_t bytes = 0;
  std::size_t lines = 0;

  cached_source() {
    const std::string text = litscan_bench::mix_programs(file_bytes);
    for (char c : text) lines += c == '\n';
    bytes = text.size();
    if (!litscan_bench::write_whole_file(path, text)) {
      std::perror(path.c_str());
      std::exit(1);
    }
  }
};

void read_next_over_cached_file(benchmark::State& state) {
  static cached_source source;
  litscan::classic::fixed_field<128> name(source.path);
  litscan::classic::fixed_field<80> record;
  litscan::classic::text_file file(name, record);
  for (auto _ : state) {
    file.open_input();
    if (!file.status.is(litscan::classic::status_code::success)) {
      state.SkipWithError("the source file does not open");
      return;
    }
    do {
      file.read_next();
      benchmark::DoNotOptimize(record.bytes);
    } while (file.status.kind() == litscan::classic::status_kind::success);
    file.close_file();
  }
  const auto passes = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.bytes));
  state.counters["lines/s"] =
      benchmark::Counter(passes * static_cast<double>(source.lines), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(read_next_over_cached_file)->Unit(benchmark::kMillisecond);
