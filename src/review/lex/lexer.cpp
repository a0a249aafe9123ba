#include "review/lex/lexer.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "review/lex/column_counter.h"
#include "review/lex/context_tracker.h"
#include "review/lex/fingerprint.h"
#include "review/lex/line_layout.h"
#include "review/lex/mode_clauses.h"
#include "review/lex/numeric_literal.h"
#include "review/lex/open_literal.h"
#include "review/lex/part_tracker.h"
#include "review/lex/procedure_name_rules.h"
#include "review/lex/rule_token.h"
#include "review/lex/string_literal.h"
#include "review/lex/token_scanner.h"
#include "review/lex/word_table.h"

namespace litscan::review {
namespace {

constexpr std::uint32_t no_text = std::numeric_limits<std::uint32_t>::max();
// In fixed format a paragraph or section header begins in columns 8 to 11.
constexpr std::uint32_t header_last_column = 11;

// What the rules made of a literal token.
struct token_outcome {
  bool reported = false;
  bool undecided = false;  // a numeric word that may still be a procedure name
  literal_context context = literal_context::statement;
};

}  // namespace

struct lexer::state {
  source_format format = source_format::fixed;
  mode_clauses modes;
  std::uint32_t line_number = 0;
  part_tracker part;
  context_tracker context;
  procedure_name_rules names;
  fingerprinter fingerprints;
  token_scanner scanner;
  std::vector<finding> findings;
  std::vector<std::string> texts;

  // The line being read.
  const source_line* line = nullptr;
  line_layout layout;
  column_counter columns;
  std::uint32_t line_text_index = no_text;          // its entry in texts, once a finding needs it
  fingerprinter::text_number line_text_number = 0;  // of its normalised text

  // A numeric word that waits for the next token to tell whether it is a procedure
  // name. When its line ends first, the line's texts are kept for it.
  bool undecided = false;
  bool undecided_line_kept = false;
  finding undecided_word;
  std::uint32_t undecided_text_index = no_text;
  fingerprinter::text_number undecided_text_number = 0;
  std::string kept_text;

  open_literal literal;
  fingerprinter::text_number literal_text_number = 0;  // of its first line's normalised text

  void start(std::string_view path, const lexer_options& lexing);
  void read(const source_line& source);
  void finish(file_findings& out);

  // Lines.
  bool passes_over_open_literal() const;
  bool continue_literal(std::size_t& scan_from);
  void close_literal();
  void end_line();
  void scan(std::size_t from, bool line_start);
  std::uint32_t fill_spaces() const;
  // The text area without its leading and trailing blanks, which its normalised
  // text drops anyway.
  std::string_view text_area_words() const {
    return line->text.substr(layout.first_nonblank, layout.words_end - layout.first_nonblank);
  }

  // Tokens.
  // Applies the rules of the procedure part, the contexts and the procedure names to
  // the next token, and says whether it is a literal to report.
  token_outcome apply_rules(const rule_token& token, bool at_line_start);
  // Reads a word token: a numeric literal is reported, or waits as undecided.
  void read_word(const scanned_token& token, bool line_start);
  // Reads the string literal that begins at token.
  bool read_string(const scanned_token& token);
  // Reports the undecided numeric word, or drops it as a procedure name, given the
  // token after it (nullptr at the end of the file).
  void settle_undecided(const rule_token* next);

  // Findings.
  fingerprinter::text_number current_line_text();
  void add(finding&& found, fingerprinter::text_number text);
};

void lexer::state::start(std::string_view path, const lexer_options& lexing) {
  format = lexing.format;
  modes.start(lexing.decimal_comma);
  line_number = 0;
  part.start(lexing.whole_file);
  context.reset();
  names.reset();
  fingerprints.start(path);
  findings.clear();
  texts.clear();
  undecided = false;
  literal.reset();
}

void lexer::state::read(const source_line& source) {
  ++line_number;
  line = &source;
  modes.next_line();
  layout = lay_out_line(source, format, modes.debugging_mode());
  columns.start(source);
  line_text_index = no_text;
  std::size_t scan_from = layout.first_nonblank;
  bool line_start = true;
  if (literal.is_open()) {
    if (passes_over_open_literal()) {
      literal.pass_over(source.text);
    } else if (layout.kind == source_line_kind::continuation && continue_literal(scan_from)) {
      line_start = false;
    } else {
      close_literal();
    }
  }
  if (layout.kind == source_line_kind::directive) {
    const std::string_view directive =
        source.text.substr(layout.directive_begin, layout.text_end - layout.directive_begin);
    if (const auto switched = source_directive(directive)) format = *switched;
  } else if (layout.kind != source_line_kind::comment && !literal.is_open()) {
    scan(scan_from, line_start);
  }
  end_line();
}

void lexer::state::finish(file_findings& out) {
  if (literal.is_open()) close_literal();
  if (undecided) settle_undecided(nullptr);
  fingerprints.assign(findings);
  out.clear();
  out.findings.swap(findings);
  out.texts.swap(texts);
  out.found_procedure_part = part.found();
  findings.clear();
  texts.clear();
}

// Comment lines, directive lines and blank lines leave an open literal undecided.
bool lexer::state::passes_over_open_literal() const {
  return layout.kind == source_line_kind::comment || layout.kind == source_line_kind::directive ||
         layout.blank();
}

// Continues the open literal on this continuation line, after its first quote of
// the literal's kind; false, changing nothing, when the line has none. When the
// literal closes here, scan_from is set to the byte after it.
bool lexer::state::continue_literal(std::size_t& scan_from) {
  const std::string_view text = line->text;
  const std::size_t quote = text.find(literal.quote(), layout.text_begin);
  if (quote == std::string_view::npos || quote >= layout.text_end) return false;
  const std::size_t closing = find_closing_quote(text, quote + 1, layout.text_end, literal.quote());
  const bool closed = closing != std::string_view::npos;
  const std::size_t part_end_at = closed ? closing + 1 : layout.text_end;
  const part_end end{line_number, columns.characters_before(part_end_at)};
  literal.continue_on(text, text.substr(quote + 1, part_end_at - quote - 1), closed, end);
  if (!closed) {
    literal.owe_fill(fill_spaces(), columns.characters_before(text.size()) + 1);
    return true;
  }
  scan_from = part_end_at;
  close_literal();
  return true;
}

// Ends the open literal where it has got to, and adds its finding when it is reported.
void lexer::state::close_literal() {
  finding found = literal.close();
  if (!literal.reported()) return;
  if (found.end_line != found.line) {
    found.context_text_index = static_cast<std::uint32_t>(texts.size());
    texts.emplace_back(literal.context_text());
  }
  add(std::move(found), literal_text_number);
}

void lexer::state::end_line() {
  if (!undecided || undecided_line_kept || undecided_word.line != line_number) return;
  // The word's line is gone when its decision comes: keep what its finding needs.
  undecided_line_kept = true;
  if (line_text_index != no_text) {
    undecided_text_index = line_text_index;
    undecided_text_number = line_text_number;
    return;
  }
  undecided_text_index = no_text;
  kept_text.assign(line->text);
  undecided_text_number = fingerprints.add_text(text_area_words());
}

// The fill spaces a literal open at the end of this line gets if it is continued:
// one for each card column from the end of the line to column 72.
std::uint32_t lexer::state::fill_spaces() const {
  const std::uint32_t past_end = line->card_column(line->text.size());
  return past_end <= text_last_column ? text_last_column + 1 - past_end : 0;
}

void lexer::state::scan(std::size_t from, bool line_start) {
  // Tokens end with the line's last word: the spaces that pad it to column 72 are
  // passed over at once.
  scanner.start(line->text, from, layout.words_end, modes.decimal_comma());
  for (scanned_token token; scanner.next(token); line_start = false) {
    switch (token.kind) {
      case token_kind::word:
        read_word(token, line_start);
        break;
      case token_kind::string:
        if (!read_string(token)) return;
        break;
      default:
        apply_rules(rule_token{token.kind}, false);
        break;
    }
  }
}

token_outcome lexer::state::apply_rules(const rule_token& token, bool at_line_start) {
  if (undecided) settle_undecided(&token);
  modes.see(token);
  if (part.see(token) != part_tracker::change::none) {
    context.reset();
    names.reset();
    return {};
  }
  if (!part.inside()) return {};
  token_outcome outcome;
  const bool skipping = context.skipping();
  const bool names_apply = !skipping && !context.in_exec();
  outcome.context = context.context();
  const auto verdict =
      names_apply ? names.see(token, at_line_start) : procedure_name_rules::verdict::literal;
  context.see(token);
  const bool literal_token =
      token.kind == token_kind::string || (token.kind == token_kind::word && token.numeric);
  outcome.reported = literal_token && !skipping && verdict != procedure_name_rules::verdict::name;
  outcome.undecided = verdict == procedure_name_rules::verdict::undecided;
  return outcome;
}

void lexer::state::read_word(const scanned_token& token, bool line_start) {
  const std::string_view word = line->text.substr(token.begin, token.end - token.begin);
  rule_token rule{token_kind::word};
  rule.numeric = may_be_numeric_literal(word) &&
                 is_numeric_literal(word, word.find(',') != std::string_view::npos ? ',' : '.');
  if (!rule.numeric) {
    const word_info info = look_up_word(word);
    rule.id = info.id;
    // A "+" or "-" standing alone is an operator: a "(" after it opens an expression.
    rule.opens_expression = info.opens_expression || word == "+" || word == "-";
  }
  const bool header_place = line_start && (format == source_format::free ||
                                           line->card_column(token.begin) <= header_last_column);
  const token_outcome outcome = apply_rules(rule, header_place);
  if (!outcome.reported) return;
  finding found;
  found.line = found.end_line = line_number;
  found.column = columns.column_at(token.begin);
  found.end_column = columns.characters_before(token.end);
  found.kind = literal_kind::number;
  found.context = outcome.context;
  found.value = found.content = found.snippet = word;
  if (!outcome.undecided) {
    const fingerprinter::text_number text = current_line_text();
    found.text_index = found.context_text_index = line_text_index;
    add(std::move(found), text);
    return;
  }
  undecided = true;
  undecided_line_kept = false;
  undecided_word = std::move(found);
}

// Reads the string literal that begins at token; false when it stays open to the
// end of the line's text.
bool lexer::state::read_string(const scanned_token& token) {
  const token_outcome outcome = apply_rules(rule_token{token_kind::string}, false);
  const std::string_view text = line->text;
  const char quote = text[token.end];
  const std::size_t closing = find_closing_quote(text, token.end + 1, layout.text_end, quote);
  const bool closed = closing != std::string_view::npos;
  const std::size_t end = closed ? closing + 1 : layout.text_end;
  const bool continuable = !closed && format == source_format::fixed;
  if (!outcome.reported) {
    if (continuable) literal.open(quote, false, finding(), {}, 0, 0);
    scanner.resume_at(end);
    return closed;
  }
  finding found;
  found.line = found.end_line = line_number;
  found.column = columns.column_at(token.begin);
  found.end_column = columns.characters_before(end);
  found.kind = literal_kind::string;
  found.context = outcome.context;
  found.value = text.substr(token.begin, end - token.begin);
  const std::size_t characters_end = closed ? closing : end;
  append_undoubled(found.content, text.substr(token.end + 1, characters_end - token.end - 1),
                   quote);
  found.snippet = found.value;
  const fingerprinter::text_number text_number = current_line_text();
  found.text_index = found.context_text_index = line_text_index;
  if (continuable) {
    literal_text_number = text_number;
    literal.open(quote, true, std::move(found), text, fill_spaces(),
                 columns.characters_before(text.size()) + 1);
    return false;
  }
  add(std::move(found), text_number);
  scanner.resume_at(end);
  return closed;
}

void lexer::state::settle_undecided(const rule_token* next) {
  undecided = false;
  if (!names.undecided_is_literal(next)) return;
  fingerprinter::text_number text_number = undecided_text_number;
  if (!undecided_line_kept) {
    text_number = current_line_text();
    undecided_text_index = line_text_index;
  } else if (undecided_text_index == no_text) {
    undecided_text_index = static_cast<std::uint32_t>(texts.size());
    texts.push_back(kept_text);
  }
  undecided_word.text_index = undecided_word.context_text_index = undecided_text_index;
  add(std::move(undecided_word), text_number);
}

// The entry of the line being read in texts, added when its first finding needs it;
// returns the number of its normalised text.
fingerprinter::text_number lexer::state::current_line_text() {
  if (line_text_index == no_text) {
    line_text_index = static_cast<std::uint32_t>(texts.size());
    texts.emplace_back(line->text);
    line_text_number = fingerprints.add_text(text_area_words());
  }
  return line_text_number;
}

// Fingerprints are given at the end of the file, when all its literals are known.
void lexer::state::add(finding&& found, fingerprinter::text_number text) {
  fingerprints.add_finding(text);
  findings.push_back(std::move(found));
}

lexer::lexer() : state_(std::make_unique<state>()) {}
lexer::~lexer() = default;

void lexer::start(std::string_view path, const lexer_options& options) {
  state_->start(path, options);
}

void lexer::read(const source_line& line) {
  state_->read(line);
}

void lexer::finish(file_findings& out) {
  state_->finish(out);
}

file_findings lex_lines(std::string_view path, std::span<const source_line> lines,
                        const lexer_options& options) {
  lexer lexing;
  lexing.start(path, options);
  for (const source_line& line : lines) lexing.read(line);
  file_findings out;
  lexing.finish(out);
  return out;
}

}  // namespace litscan::review
