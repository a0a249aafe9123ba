#include <utility>

#include "review/lex/lexer_state.h"
#include "review/lex/numeric_literal.h"
#include "review/lex/string_literal.h"
#include "review/lex/word_table.h"

namespace litscan::review {
namespace {

// In fixed format a paragraph or section header begins in columns 8 to 11.
constexpr std::uint32_t header_last_column = 11;

}  // namespace

// Always inlined, and defined before its callers: it runs for every token, and where a
// caller knows much of the token, the compiler drops the trackers' tests it cannot pass.
[[gnu::always_inline]] inline token_outcome lexer::state::apply_rules(const rule_token& token,
                                                                      bool at_line_start) {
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

[[gnu::always_inline]] inline token_outcome lexer::state::apply_word_rules(const rule_token& rule,
                                                                           bool at_line_start) {
  // Most words of a program drive no rule: data names, numbers, and words such as MOVE
  // or IF. For them the rules run with all of the token known to the compiler but
  // whether a "(" after it opens an expression (a number opens none), and it drops
  // nearly every test of the trackers.
  if (rule.id != word_id::other) return apply_rules(rule, at_line_start);
  if (rule.numeric)
    return apply_rules({token_kind::word, word_id::other, true, false}, at_line_start);
  return apply_rules({token_kind::word, word_id::other, false, rule.opens_expression},
                     at_line_start);
}

bool lexer::state::header_place(std::size_t begin, bool line_start) const {
  return line_start &&
         (format == source_format::free || line->card_column(begin) <= header_last_column);
}

// Always inlined into scan below, its one caller, which reads every token.
[[gnu::always_inline]] inline void lexer::state::read_word(const scanned_token& token,
                                                           bool line_start) {
  if (format == source_format::fixed && token.end == layout.words_end) {
    hold_last_word(token, line_start);
    return;
  }
  // The token lies inside the line: its bounds need no check.
  const std::string_view word(line->text.data() + token.begin, token.end - token.begin);
  const token_outcome outcome =
      apply_word_rules(word_rule(word), header_place(token.begin, line_start));
  if (outcome.reported) take_word(token, outcome);
}

// The token loop of a line. It stands here, with the word reader and the rules that it
// runs for every token, so that they are inlined into it, and the compiler knows what
// the calls it keeps leave untouched.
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

// Here, apart from the pending word's other functions, so that the rules are inlined
// into it as they are into the token loop: it runs on nearly every line.
void lexer::state::flush_pending_word() {
  pending.active = false;
  const std::string_view word = pending.text;
  // Only a number's place matters to the rules, and only a word that may be a number
  // has its place held.
  const bool header = pending.may_be_number && pending.header_place;
  const token_outcome outcome = apply_word_rules(word_rule(word), header);
  if (!outcome.reported) return;
  finding found;
  found.line = pending.line;
  found.column = pending.column;
  found.end_line = pending.end_line;
  found.end_column = pending.end_column;
  found.kind = literal_kind::number;
  found.context = outcome.context;
  found.value = word;
  found.snippet_size = static_cast<std::uint32_t>(pending.first_part_size);
  take_number(std::move(found), outcome, pending.parts,
              std::string_view(pending.context).substr(0, pending.context_end), true);
}

// Apart from read_word, which most words leave at once: they pay for none of this.
void lexer::state::take_word(const scanned_token& token, const token_outcome& outcome) {
  const std::string_view word = line->text.substr(token.begin, token.end - token.begin);
  finding found;
  found.line = found.end_line = line_number;
  found.column = columns.column_at(token.begin);
  found.end_column = columns.characters_before(token.end);
  found.kind = literal_kind::number;
  found.context = outcome.context;
  found.value = word;
  found.snippet_size = static_cast<std::uint32_t>(word.size());
  const literal_part part{line_number, token.begin, token.end};
  take_number(std::move(found), outcome, {&part, 1}, {}, false);
}

void lexer::state::take_number(finding&& found, const token_outcome& outcome,
                               std::span<const literal_part> parts, std::string_view context,
                               bool from_pending) {
  if (outcome.undecided) {
    // Kept apart from the pending word, which the next token may take over.
    undecided = true;
    undecided_line_kept = from_pending;
    undecided_kept = pending.kept;
    undecided_word = std::move(found);
    undecided_parts.assign(parts.begin(), parts.end());
    undecided_context.assign(context);
    return;
  }
  add_number(std::move(found), parts, context, from_pending, pending.kept);
}

void lexer::state::add_number(finding&& found, std::span<const literal_part> parts,
                              std::string_view context, bool line_kept, std::uint32_t place) {
  std::uint32_t note = 0;
  if (line_kept) {
    note = note_of_kept(place);
    found.text_index = kept[place].text_index;
  } else {
    note = current_line_note();
    found.text_index = line_text_index;
  }
  found.context_text_index = context_entry(found, context);
  for (const literal_part& part : parts) masks.add_part(part);
  add(std::move(found), note);
}

std::uint32_t lexer::state::context_entry(const finding& found, std::string_view context) {
  if (found.end_line == found.line) return found.text_index;
  return texts.add(context);
}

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
  append_undoubled(found.string_content, text.substr(token.end + 1, characters_end - token.end - 1),
                   quote);
  found.snippet_size = static_cast<std::uint32_t>(found.value.size());
  const std::uint32_t note = current_line_note();
  found.text_index = found.context_text_index = line_text_index;
  masks.add_part({line_number, token.begin, end});
  if (continuable) {
    literal_note = note;
    literal.open(quote, true, std::move(found), text, fill_spaces(),
                 columns.characters_before(text.size()) + 1);
    return false;
  }
  add(std::move(found), note);
  scanner.resume_at(end);
  return closed;
}

void lexer::state::settle_undecided(const rule_token* next) {
  undecided = false;
  if (!names.undecided_is_literal(next)) return;
  add_number(std::move(undecided_word), undecided_parts, undecided_context, undecided_line_kept,
             undecided_kept);
}

std::uint32_t lexer::state::current_line_note() {
  if (line_note == no_entry) {
    line_text_index = texts.add(line->text);
    line_note =
        masks.add_line(line_number, line_text_index, layout.first_nonblank, layout.words_end);
  }
  return line_note;
}

std::uint32_t lexer::state::keep_current_line() {
  return kept.keep(line_number, line->text, layout.first_nonblank, layout.words_end,
                   line_text_index, line_note, line_note != no_entry);
}

std::uint32_t lexer::state::note_of_kept(std::uint32_t place) {
  kept_line& k = kept[place];
  if (!k.has_note) {
    k.text_index = texts.add(k.text);
    k.note = masks.add_line(k.line, k.text_index, k.area_begin, k.area_end);
    k.has_note = true;
  }
  return k.note;
}

// Fingerprints are given at the end of the file, when all its literals are known.
void lexer::state::add(finding&& found, std::uint32_t note) {
  fingerprints.add_finding(note);
  findings.push_back(std::move(found));
}

}  // namespace litscan::review
