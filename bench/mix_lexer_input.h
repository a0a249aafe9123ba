#pragma once
// The programs of the corpus mix held in memory as the line reader hands their lines
// to the lexer, for the micro-benchmarks of the lexer and of the formats.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_mix.h"
#include "review/lex/source_line.h"
#include "review/read/card_columns.h"

namespace litscan_bench {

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
      litscan::review::map_card_columns(line, maps_.back());
      lines_.push_back({line, nullptr});
      start = end + 1;
    }
    // Pointers into maps_ are taken once it no longer grows.
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (!maps_[i].empty()) lines_[i].card_columns = maps_[i].data();
  }
  lexer_input(const lexer_input&) = delete;
  lexer_input& operator=(const lexer_input&) = delete;

  const std::vector<litscan::review::source_line>& lines() const { return lines_; }
  std::size_t bytes() const { return text_.size(); }

 private:
  std::string text_;
  std::vector<std::vector<std::uint32_t>> maps_;
  std::vector<litscan::review::source_line> lines_;
};

// The programs of the mix, one file each, about most_bytes in all.
struct mix_files {
  std::vector<std::unique_ptr<lexer_input>> files;
  std::size_t bytes = 0;
  std::size_t lines = 0;

  explicit mix_files(std::size_t most_bytes) {
    mix_random random(0x5245564C4558ull);
    for (unsigned number = 1; bytes < most_bytes; ++number) {
      std::string program;
      append_program(random, number, 3000 + random.below(8000), choose_style(random), program);
      files.push_back(std::make_unique<lexer_input>(program));
      bytes += files.back()->bytes();
      lines += files.back()->lines().size();
    }
  }
};

}  // namespace litscan_bench
