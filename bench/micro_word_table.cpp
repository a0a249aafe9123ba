// The lexer's look-up of the words that drive its rules (words/s): every word of the
// programs of the corpus mix, in their order, as the lexer looks them up. Most are
// data names; of the rest, most are table words, which are compared in full.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_mix.h"
#include "common/ascii.h"
#include "review/lex/char_class.h"
#include "review/lex/word_table.h"

namespace {

namespace review = litscan::review;

constexpr std::size_t mix_bytes = 4u << 20;

// The words of the mix: runs of word characters, where a word may begin with a letter
// (a number is never looked up).
struct mix_words {
  std::string text;
  std::vector<std::string_view> words;

  mix_words() {
    litscan_bench::mix_random random(0x574F524454424Cull);
    for (unsigned number = 1; text.size() < mix_bytes; ++number)
      litscan_bench::append_program(random, number, 3000 + random.below(8000),
                                    litscan_bench::choose_style(random), text);
    for (std::size_t i = 0; i < text.size();) {
      if (review::class_of(text[i]) != review::char_class::word || text[i] == '\n') {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && review::class_of(text[end]) == review::char_class::word &&
             text[end] != '\n')
        ++end;
      if (!litscan::is_ascii_digit(text[i])) words.emplace_back(text.data() + i, end - i);
      i = end;
    }
  }
};

void look_up_mix_words(benchmark::State& state) {
  static const mix_words mix;
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (const std::string_view word : mix.words)
      found += review::look_up_word(word).opens_expression ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
  state.counters["words/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * mix.words.size()), benchmark::Counter::kIsRate);
  state.counters["words"] = static_cast<double>(mix.words.size());
}

}  // namespace

BENCHMARK(look_up_mix_words)->Unit(benchmark::kMillisecond);
