#pragma once
// A plain reference lexer, written apart from the tool's own so that the fuzz target
// can compare the two literal by literal. It takes the whole file at once, first as a
// flat list of tokens (reference_tokens.h), then walks that list with the procedure
// part, the literal rules and the contexts. Speed is no concern here; being plainly
// right is.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reference_tokens.h"
#include "review/lex/source_line.h"

namespace reference {

struct options {
  format start = format::fixed;
  bool whole_file = false;
  bool decimal_comma = false;  // every line in decimal-comma mode
};

enum class context : std::uint8_t { statement, subscript, exec };

// One literal of a procedure part, with every field a finding has.
struct literal {
  position start;
  position end;  // last character, inclusive
  bool is_string = false;
  reference::context context = context::statement;
  std::string value;
  std::string content;
  std::string snippet;
  std::string text;          // line start.line, whole
  std::string context_text;  // lines start.line to end.line, joined by LF
  std::uint64_t fingerprint = 0;
};

struct result {
  std::vector<literal> literals;
  bool found_procedure_part = false;
  // The masked text of each line that a literal begins on, by line number.
  std::map<std::uint32_t, std::string> masked_texts;
};

// Every literal of the procedure parts of one file, by position.
result lex(std::string_view path, std::span<const litscan::review::source_line> lines,
           const options& opts);

// FNV-1a 64 over the root path, kind, context, value, masked text and occurrence
// index, joined by 0x1F.
std::uint64_t fingerprint(std::string_view root_path, std::string_view kind,
                          std::string_view context, std::string_view value, std::string_view masked,
                          std::size_t occurrence);

std::string_view kind_name(bool is_string);
std::string_view context_name(context c);

// One line showing every field, control bytes escaped.
std::string render(const literal& l);

}  // namespace reference
