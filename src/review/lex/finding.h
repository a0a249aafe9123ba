#pragma once
// A hard-coded literal found in a source file, with everything every output format
// and the fingerprint need.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/line_texts.h"
#include "review/lex/suppression.h"

namespace litscan::review {

enum class literal_kind : std::uint8_t { string, number };

// Where a literal stands: inside EXEC ... END-EXEC, inside a subscript, or elsewhere.
enum class literal_context : std::uint8_t { statement, subscript, exec };

// The names the formats show.
std::string_view kind_name(literal_kind kind);
std::string_view context_name(literal_context context);

struct finding {
  // Line of the first character and its reported column (code points from 1), and the
  // same of the last character, inclusive (which may be a fill space).
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  std::uint32_t end_line = 0;
  std::uint32_t end_column = 0;
  literal_kind kind = literal_kind::number;
  literal_context context = literal_context::statement;
  // The literal as its value is shown: prefix, quotes and content as written,
  // continued parts joined, fill spaces included.
  std::string value;
  // A string's text between the quotes with doubled quotes undone; empty for a
  // number (see content()).
  std::string string_content;
  // The size of the snippet, which begins the value (see snippet()).
  std::uint32_t snippet_size = 0;
  // Index into file_findings::texts of line `line`'s whole text, and of the text of
  // lines `line` to `end_line` joined by LF (the same index for a one-line literal).
  std::uint32_t text_index = 0;
  std::uint32_t context_text_index = 0;
  std::uint64_t fingerprint = 0;
  // The fingerprint's hash of every field before the occurrence index: the findings
  // of a file with the same key are twins, and occurrence_fingerprint(twin_key, j)
  // is the fingerprint of the twin of index j.
  std::uint64_t twin_key = 0;

  // The literal as written on its first line, up to the end of that line's text area,
  // fill spaces left out.
  // Its content: a string's string_content; for a number, the value itself. What
  // --ignore compares.
  std::string_view content() const {
    return kind == literal_kind::number ? std::string_view(value) : string_content;
  }
  std::string_view snippet() const { return std::string_view(value).substr(0, snippet_size); }
};

// Everything the lexer found in one file.
struct file_findings {
  // By line, then column.
  std::vector<finding> findings;
  // Line texts that findings point at, each stored once however many findings share it.
  line_texts texts;
  // False when no procedure part was found (always true with --whole-file).
  bool found_procedure_part = false;
  // The suppression comments, in order of their lines.
  std::vector<suppression> suppressions;

  std::string_view text_of(const finding& f) const { return texts[f.text_index]; }
  std::string_view context_text_of(const finding& f) const { return texts[f.context_text_index]; }
  void clear() {
    findings.clear();
    texts.clear();
    found_procedure_part = false;
    suppressions.clear();
  }
};

}  // namespace litscan::review
