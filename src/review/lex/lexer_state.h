#pragma once
// The lexer's state while it reads a file: shared by lexer_lines.cpp, which reads
// the physical lines (areas, continued literals, directives), and lexer_tokens.cpp,
// which applies the rules to their tokens and makes the findings.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/column_counter.h"
#include "review/lex/context_tracker.h"
#include "review/lex/fingerprint.h"
#include "review/lex/lexer.h"
#include "review/lex/line_layout.h"
#include "review/lex/masked_lines.h"
#include "review/lex/mode_clauses.h"
#include "review/lex/open_literal.h"
#include "review/lex/part_tracker.h"
#include "review/lex/procedure_name_rules.h"
#include "review/lex/rule_token.h"
#include "review/lex/token_scanner.h"

namespace litscan::review {

// No entry yet: of a line in the texts, or of a line in the masked lines.
inline constexpr std::uint32_t no_entry = std::numeric_limits<std::uint32_t>::max();

// What the rules made of a literal token.
struct token_outcome {
  bool reported = false;
  bool undecided = false;  // a numeric word that may still be a procedure name
  literal_context context = literal_context::statement;
};

struct lexer::state {
  source_format format = source_format::fixed;
  mode_clauses modes;
  std::uint32_t line_number = 0;
  part_tracker part;
  context_tracker context;
  procedure_name_rules names;
  fingerprinter fingerprints;
  masked_lines masks;
  token_scanner scanner;
  std::vector<finding> findings;
  std::vector<std::string> texts;

  // The line being read.
  const source_line* line = nullptr;
  line_layout layout;
  column_counter columns;
  std::uint32_t line_text_index = no_entry;  // its entry in texts, once a finding needs it
  std::uint32_t line_note = no_entry;        // its note in masks, made with that entry

  // A numeric word that waits for the next token to tell whether it is a procedure
  // name, with the bytes it takes on its line. When its line ends first, what its
  // finding needs of the line is kept: the line's entry and note when it has them,
  // else its text and text area, which become them only if the word is a literal.
  bool undecided = false;
  bool undecided_line_kept = false;
  finding undecided_word;
  std::size_t undecided_begin = 0;
  std::size_t undecided_end = 0;
  std::uint32_t undecided_text_index = no_entry;
  std::uint32_t undecided_note = no_entry;
  std::string kept_text;
  std::size_t kept_area_begin = 0;
  std::size_t kept_area_end = 0;

  open_literal literal;
  std::uint32_t literal_note = no_entry;  // the note of its first line

  void start(std::string_view root_path, const lexer_options& lexing);
  void read(const source_line& source);
  void finish(file_findings& out);

  // Lines (lexer_lines.cpp).
  bool passes_over_open_literal() const;
  bool continue_literal(std::size_t& scan_from);
  void close_literal();
  void end_line();
  void scan(std::size_t from, bool line_start);
  std::uint32_t fill_spaces() const;

  // Tokens (lexer_tokens.cpp).
  // Applies the rules of the procedure part, the contexts and the procedure names to
  // the next token, and says whether it is a literal to report.
  token_outcome apply_rules(const rule_token& token, bool at_line_start);
  // Reads a word token: a numeric literal is reported, or waits as undecided.
  void read_word(const scanned_token& token, bool line_start);
  // Reads the string literal that begins at token; false when it stays open to the
  // end of the line's text.
  bool read_string(const scanned_token& token);
  // Reports the undecided numeric word, or drops it as a procedure name, given the
  // token after it (nullptr at the end of the file).
  void settle_undecided(const rule_token* next);

  // Findings (lexer_tokens.cpp).
  // The note in masks of the line being read, made with its entry in texts when its
  // first finding needs it.
  std::uint32_t current_line_note();
  // Adds a finding that stands on the line of that note.
  void add(finding&& found, std::uint32_t note);
};

}  // namespace litscan::review
