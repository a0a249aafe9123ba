#pragma once
// Running the review lexer over short texts in the unit tests: lines joined by "\n"
// become source lines (with card columns for TABs and UTF-8), and findings become
// compact strings such as "3:12-3:14 number statement 1.5".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/lexer.h"
#include "review/read/card_columns.h"

namespace litscan::review::testing {

// The lines of a text, with the card columns each needs; kept together so that the
// source lines' pointers stay valid.
class source_lines {
 public:
  explicit source_lines(std::string_view text) {
    for (std::size_t start = 0;;) {
      const std::size_t end = text.find('\n', start);
      texts_.emplace_back(text.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    maps_.resize(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      source_line line{texts_[i]};
      if (map_card_columns(texts_[i], maps_[i])) line.card_columns = maps_[i].data();
      lines_.push_back(line);
    }
  }
  const std::vector<source_line>& lines() const { return lines_; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::vector<std::uint32_t>> maps_;
  std::vector<source_line> lines_;
};

inline file_findings lex_text(std::string_view text, const lexer_options& options = {},
                              std::string_view path = "t.cbl") {
  const source_lines lines(text);
  return lex_lines(path, lines.lines(), options);
}

inline std::string render(const finding& f) {
  return std::to_string(f.line) + ":" + std::to_string(f.column) + "-" +
         std::to_string(f.end_line) + ":" + std::to_string(f.end_column) + " " +
         std::string(kind_name(f.kind)) + " " + std::string(context_name(f.context)) + " " +
         f.value;
}

inline std::vector<std::string> rendered(std::string_view text, const lexer_options& options = {}) {
  std::vector<std::string> out;
  for (const finding& f : lex_text(text, options).findings) out.push_back(render(f));
  return out;
}

}  // namespace litscan::review::testing
