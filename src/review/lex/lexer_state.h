#pragma once
// The lexer's state while it reads a file: shared by lexer_lines.cpp, which reads
// the physical lines (areas, continued literals, directives), and lexer_tokens.cpp,
// which applies the rules to their tokens and makes the findings.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/column_counter.h"
#include "review/lex/context_tracker.h"
#include "review/lex/fingerprint.h"
#include "review/lex/kept_lines.h"
#include "review/lex/lexer.h"
#include "review/lex/line_layout.h"
#include "review/lex/masked_lines.h"
#include "review/lex/mode_clauses.h"
#include "review/lex/open_literal.h"
#include "review/lex/part_tracker.h"
#include "review/lex/procedure_name_rules.h"
#include "review/lex/rule_token.h"
#include "review/lex/suppression_tracker.h"
#include "review/lex/token_scanner.h"

namespace litscan::review {

// No entry yet: of a line in the texts, or of a line in the masked lines.
inline constexpr std::uint32_t no_entry = std::numeric_limits<std::uint32_t>::max();

// The last word of the last line that counted, while the next line that counts tells
// whether a continuation line continues it (fixed format only).
struct pending_word {
  bool active = false;
  std::string text;  // its characters so far, the parts of its lines joined
  std::uint32_t line = 0;
  std::uint32_t end_line = 0;
  // Only a word that may be a number can become a finding: only then are the members
  // below set, its first line kept, and the lines it reaches joined by LF in context
  // (context_end bytes up to the last line it reaches).
  bool may_be_number = false;
  std::uint32_t column = 0;  // the reported column of its first character
  std::uint32_t end_column = 0;
  bool header_place = false;  // it is the first word of its line, where a header may be
  std::size_t first_part_size = 0;
  std::uint32_t kept = 0;  // its first line in the kept lines
  std::vector<literal_part> parts;
  std::string context;
  std::size_t context_end = 0;
};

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
  line_texts texts;

  // The line being read.
  const source_line* line = nullptr;
  line_layout layout;
  column_counter columns;
  std::uint32_t line_text_index = no_entry;  // its entry in texts, once a finding needs it
  std::uint32_t line_note = no_entry;        // its note in masks, made with that entry

  // A numeric word that waits for the next token to tell whether it is a procedure
  // name, with its parts. When its line ends first, the line is kept for it.
  bool undecided = false;
  bool undecided_line_kept = false;
  std::uint32_t undecided_kept = 0;
  finding undecided_word;
  std::vector<literal_part> undecided_parts;
  std::string undecided_context;  // of a word joined over lines

  pending_word pending;
  kept_lines kept;

  open_literal literal;
  std::uint32_t literal_note = no_entry;  // the note of its first line

  suppression_tracker suppressions;

  void start(std::string_view root_path, const lexer_options& lexing);
  void read(const source_line& source);
  void finish(file_findings& out);

  // Lines (lexer_lines.cpp).
  // Comment lines, directive lines and blank lines leave an open literal or a pending
  // word undecided.
  bool passes_over() const;
  void read_continuation(std::size_t& scan_from, bool& line_start);
  bool continue_literal(std::size_t& scan_from);
  void close_literal();
  void end_line();
  std::uint32_t fill_spaces() const;

  // Comments (lexer_comments.cpp).
  // Gives the suppression comments the line being read when it holds a comment: a
  // comment line, or a line whose scan stopped at a "*>" at byte comment_begin.
  void note_suppressions(std::size_t comment_begin);

  // Tokens (lexer_tokens.cpp).
  // Reads the tokens of the line being read from byte `from` to the end of its words.
  void scan(std::size_t from, bool line_start);
  // Applies the rules of the procedure part, the contexts and the procedure names to
  // the next token, and says whether it is a literal to report. Inlined into its
  // callers, all in lexer_tokens.cpp.
  token_outcome apply_rules(const rule_token& token, bool at_line_start);
  // The same for a word, which most often takes a short way through the rules.
  token_outcome apply_word_rules(const rule_token& rule, bool at_line_start);
  // Reads a word token: a numeric literal is reported, or waits as undecided; the
  // last word of a line in fixed format waits for the next line.
  void read_word(const scanned_token& token, bool line_start);
  // Makes the finding of a word of the line being read that the rules report.
  void take_word(const scanned_token& token, const token_outcome& outcome);
  // Whether a word that begins at byte `begin` of the line stands where a paragraph
  // or section header may begin.
  bool header_place(std::size_t begin, bool line_start) const;
  // Reads the string literal that begins at token; false when it stays open to the
  // end of the line's text.
  bool read_string(const scanned_token& token);
  // Reports the undecided numeric word, or drops it as a procedure name, given the
  // token after it (nullptr at the end of the file).
  void settle_undecided(const rule_token* next);

  // Words continued over lines (lexer_words.cpp).
  // Holds the last word of the line, which ends at its text's end.
  void hold_last_word(const scanned_token& token, bool line_start);
  // Joins the start of this continuation line to the pending word when it continues
  // it; scan_from is then set to the byte after the part joined.
  bool continue_word(std::size_t& scan_from);
  // A line the pending word passes over.
  void pass_over_pending_word();
  // Applies the rules to the pending word, and reports it when it is a literal (in
  // lexer_tokens.cpp, with the rules).
  void flush_pending_word();

  // Findings (lexer_tokens.cpp).
  // The reported numeric word of the rules' outcome: added at once, or undecided.
  // A word from the pending word has its first line kept, and context holds its
  // lines joined by LF; any other is on the line being read.
  void take_number(finding&& found, const token_outcome& outcome,
                   std::span<const literal_part> parts, std::string_view context,
                   bool from_pending);
  // Adds a number with its parts; it stands on the line being read, or on the kept
  // line at place when line_kept.
  void add_number(finding&& found, std::span<const literal_part> parts, std::string_view context,
                  bool line_kept, std::uint32_t place);
  // The entry in texts of a finding's lines joined by LF, or its line's entry when it
  // stands on one line.
  std::uint32_t context_entry(const finding& found, std::string_view context);
  // Keeps the line being read for a finding that waits.
  std::uint32_t keep_current_line();
  // The note of a kept line, made with its entry in texts when it has none.
  std::uint32_t note_of_kept(std::uint32_t place);
  // The note in masks of the line being read, made with its entry in texts when its
  // first finding needs it.
  std::uint32_t current_line_note();
  // Adds a finding that stands on the line of that note.
  void add(finding&& found, std::uint32_t note);
};

}  // namespace litscan::review
