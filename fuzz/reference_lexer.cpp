/*
 * Walks the tokens of a source once and decides which of them are literals of procedure text and
 * in what context, so that another lexer's findings can be compared field by field. lex()
 * tokenizes the lines, lets a state machine pick the literals, then fills in each one's texts and
 * fingerprint. The order matters: the parts of all picked literals are gathered before a line is
 * masked, and the masked line goes into both the occurrence count and the hash. render() turns a
 * literal into one printable line.
 */
#include "reference_lexer.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace reference {

namespace {

using litscan::review::source_line;

// The words after which a ( opens an expression rather than a subscript.
constexpr std::string_view expression_words[] = {
    "IF",           "AND",       "OR",       "NOT",      "WHEN",      "UNTIL",      "COMPUTE",
    "EVALUATE",     "ALSO",      "THEN",     "ELSE",     "VARYING",   "FROM",       "BY",
    "GIVING",       "TO",        "INTO",     "IS",       "EQUAL",     "EQUALS",     "GREATER",
    "LESS",         "THAN",      "ADD",      "SUBTRACT", "MULTIPLY",  "DIVIDE",     "MOVE",
    "DISPLAY",      "RETURN",    "WHILE",    "ROUNDED",  "REMAINDER", "AFTER",      "BEFORE",
    "ADVANCING",    "TIMES",     "USING",    "CALL",     "SEARCH",    "SET",        "UP",
    "DOWN",         "PERFORM",   "EXIT",     "ALL",      "DELIMITED", "SIZE",       "WITH",
    "POINTER",      "TALLYING",  "FOR",      "LEADING",  "REPLACING", "CHARACTERS", "INITIAL",
    "ON",           "OFF",       "ZERO",     "ZEROS",    "ZEROES",    "SPACE",      "SPACES",
    "ANY",          "TRUE",      "FALSE",    "OTHER",    "THRU",      "THROUGH",    "END-IF",
    "END-EVALUATE", "STRING",    "UNSTRING", "INSPECT",  "VALUE",     "VALUES",     "CONTENT",
    "REFERENCE",    "RETURNING", "WRITE",    "READ"};

// Compares exactly, so callers pass a token's upper-case form.
bool is_expression_word(std::string_view upper) {
  for (std::string_view w : expression_words)
    if (w == upper) return true;
  return false;
}

// How a token was taken while walking the list.
enum class mode : std::uint8_t { outside, header, statement, exec, copy };

// State machine over the token list. It keeps a reference to the list's tokens, so the list must
// outlive it, and it is good for one run: the flags are not set back and run() moves the result
// out.
class walker {
 public:
  walker(const token_list& list, bool whole_file)
      : toks_(list.tokens),
        whole_file_(whole_file),
        modes_(toks_.size(), mode::outside),
        closed_subscript_(toks_.size(), false) {}

  // The literals found, each with its context; sets found_procedure_part.
  std::vector<std::pair<std::size_t, context>> run(bool& found) {
    // With whole_file the part is open from the first token and structure() is not called, so even
    // PROCEDURE DIVISION is read as statement words.
    in_part_ = whole_file_;
    // Both calls take k by reference and may step over a second token that they have used.
    for (std::size_t k = 0; k < toks_.size(); ++k) {
      if (!whole_file_ && structure(k)) continue;
      if (in_part_) statement(k);
    }
    found = whole_file_ || found_;
    return std::move(found_literals_);
  }

 private:
  const std::vector<token>& toks_;
  const bool whole_file_;
  // One mode a token, kept for looking back: a PERFORM inside EXEC or COPY text must not turn a
  // later number into a procedure name.
  std::vector<mode> modes_;
  std::vector<bool> closed_subscript_;  // a ) that closed a subscript group
  std::vector<std::pair<std::size_t, context>> found_literals_;
  bool found_ = false;
  bool in_part_ = false;
  bool in_header_ = false;
  bool in_exec_ = false;
  bool in_copy_ = false;
  bool in_pseudo_text_ = false;
  std::vector<bool> groups_;  // open groups, innermost last: true for a subscript

  bool is_word(std::size_t k, std::string_view upper) const {
    return k < toks_.size() && toks_[k].kind == token_kind::word && toks_[k].upper == upper;
  }
  bool is_kind(std::size_t k, token_kind kind) const {
    return k < toks_.size() && toks_[k].kind == kind;
  }
  bool is_numeric_word(std::size_t k) const {
    return is_kind(k, token_kind::word) && is_numeric(toks_[k].text);
  }
  // Token k - back, taken as a statement token; false before the first token.
  bool statement_word(std::size_t k, std::size_t back, std::string_view upper) const {
    return k >= back && modes_[k - back] == mode::statement && is_word(k - back, upper);
  }

  // Leaves in_header_ and in_part_ alone; the callers set those themselves.
  void reset_statement() {
    in_exec_ = in_copy_ = in_pseudo_text_ = false;
    groups_.clear();
  }

  // Headers and ends of procedure parts. True when token k belongs to one (and so
  // is not a statement token).
  bool structure(std::size_t& k) {
    // Tested ahead of the header state and of statement(), so a new header also ends an EXEC, a
    // COPY or another header left open.
    if (is_word(k, "PROCEDURE") && is_word(k + 1, "DIVISION")) {
      in_header_ = true, in_part_ = false;
      reset_statement();
      modes_[k] = modes_[k + 1] = mode::header;
      ++k;
      return true;
    }
    if (in_header_) {
      modes_[k] = mode::header;
      // The part opens only at the header's period, so literals in the header are not reported,
      // and a header without a period does not count as a found part.
      if (is_kind(k, token_kind::period)) in_header_ = false, in_part_ = found_ = true;
      return true;
    }
    // Only the first word is consumed here; the second is passed over because the part is closed
    // by then. found_ stays true for the parts already seen.
    if (in_part_ &&
        (((is_word(k, "IDENTIFICATION") || is_word(k, "ID")) && is_word(k + 1, "DIVISION")) ||
         (is_word(k, "END") && is_word(k + 1, "PROGRAM")))) {
      in_part_ = false;
      reset_statement();
      return true;
    }
    return false;
  }

  // The innermost group is enough, because a group opened inside a subscript is marked as one too:
  // in A(B + (2)) the 2 is a subscript.
  context current_context() const {
    if (in_exec_) return context::exec;
    return !groups_.empty() && groups_.back() ? context::subscript : context::statement;
  }

  void statement(std::size_t& k) {
    const token& t = toks_[k];
    // Returns before any literal is recorded, so the operands and pseudo-text of COPY and REPLACE
    // yield none.
    if (in_copy_) {
      modes_[k] = mode::copy;
      // Two adjacent = tokens open or close pseudo-text. In COPY X REPLACING ==A.== BY ==B==. the
      // period after A falls inside, so only the last one ends the statement. equals_follows must
      // imply a next token, as modes_ is indexed without a check.
      if (t.kind == token_kind::equals && t.equals_follows) {
        modes_[++k] = mode::copy;
        in_pseudo_text_ = !in_pseudo_text_;
      } else if (t.kind == token_kind::period && !in_pseudo_text_) {
        in_copy_ = false;
        groups_.clear();
      }
      return;
    }
    if (in_exec_) {
      modes_[k] = mode::exec;
      // Only END-EXEC leaves this state; a period drops the open groups and nothing more.
      if (is_word(k, "END-EXEC"))
        in_exec_ = false;
      else if (t.kind == token_kind::period)
        groups_.clear();
      else if (t.kind == token_kind::string || is_numeric_word(k))
        found_literals_.emplace_back(k, context::exec);
      return;
    }
    modes_[k] = mode::statement;
    switch (t.kind) {
      case token_kind::word:
        if (t.upper == "EXEC")
          in_exec_ = true;
        else if (t.upper == "COPY" || t.upper == "REPLACE")
          in_copy_ = true;
        else if (is_numeric(t.text) && !procedure_name(k))
          found_literals_.emplace_back(k, current_context());
        break;
      case token_kind::string:
        found_literals_.emplace_back(k, current_context());
        break;
      case token_kind::open:
        groups_.push_back((!groups_.empty() && groups_.back()) || opens_subscript(k));
        break;
      case token_kind::close:
        if (!groups_.empty()) {
          // Kept on the token because the group is popped next; opens_subscript() reads it so that
          // in A(1)(2:3) the second group is a subscript like the first.
          closed_subscript_[k] = groups_.back();
          groups_.pop_back();
        }
        break;
      case token_kind::period:
        // An unclosed ( must not lend its context to the next sentence.
        groups_.clear();
        break;
      default:
        break;
    }
  }

  // Whether the ( at k opens a subscript, from the token before it.
  bool opens_subscript(std::size_t k) const {
    if (k == 0) return false;
    if (is_kind(k - 1, token_kind::close)) return closed_subscript_[k - 1];
    if (!is_kind(k - 1, token_kind::word)) return false;
    const token& before = toks_[k - 1];
    // A + or - standing alone is an operator.
    if (before.text == "+" || before.text == "-") return false;
    if (is_numeric(before.text) || is_expression_word(before.upper)) return false;
    // The arguments of a function are no subscript: in FUNCTION MAX(1 2) the word before MAX
    // decides it.
    return !(k >= 2 && is_word(k - 2, "FUNCTION"));
  }

  // Whether the numeric word at k names a paragraph, section or procedure.
  bool procedure_name(std::size_t k) const {
    const token& t = toks_[k];
    if (t.first_word && (is_kind(k + 1, token_kind::period) || is_word(k + 1, "SECTION")))
      return true;
    // In PERFORM 5 TIMES the 5 is a count and so a literal; in PERFORM 100 it is a name.
    const bool times = is_word(k + 1, "TIMES");
    if (statement_word(k, 1, "PERFORM") && !times) return true;
    // For the 200 of PERFORM 100 THRU 200, the tokens one, two and three back are THRU, a word and
    // PERFORM.
    if ((statement_word(k, 1, "THRU") || statement_word(k, 1, "THROUGH")) && k >= 3 &&
        modes_[k - 2] == mode::statement && is_kind(k - 2, token_kind::word) &&
        statement_word(k, 3, "PERFORM") && !times)
      return true;
    // Goes back over a run of numeric words to what stands before it. For the 300 of GO TO 100 200
    // 300, back stops at 3 on TO, and GO is found at 4.
    std::size_t back = 1;
    while (k >= back && modes_[k - back] == mode::statement && is_numeric_word(k - back)) ++back;
    return statement_word(k, back, "GO") ||
           (statement_word(k, back, "TO") && statement_word(k, back + 1, "GO"));
  }
};

// Both line numbers count from 1 and last is included; LF stands between lines, not after the
// last.
std::string join_lines(std::span<const source_line> lines, std::uint32_t first,
                       std::uint32_t last) {
  std::string out;
  for (std::uint32_t line = first; line <= last; ++line) {
    if (line != first) out += '\n';
    out += lines[line - 1].text;
  }
  return out;
}

// The | is escaped because render() delimits fields with it, and the backslash so that a written
// \x0a can't be taken for an escaped LF. Bytes from 0x80 up pass unchanged.
void escape_into(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f || c == '\\' || c == '|') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    } else {
      out += c;
    }
  }
}

// The masked text of line `line` (from 1): its text area (fixed: card columns 8-72;
// free: all of it) with the characters of each literal part on it replaced by one
// 0x1A, then runs of blanks made one space, leading and trailing blanks dropped.
std::string masked_text(std::string_view text, format f, std::uint32_t line,
                        const std::vector<token_part>& parts) {
  const card_line cs = card_characters(text);
  std::string area;
  for (std::size_t c = 0; c < cs.chars.size(); ++c) {
    if (f == format::fixed && (cs.chars[c].card < 8 || cs.chars[c].card > 72)) continue;
    bool masked = false;
    for (const token_part& p : parts) {
      // Parts count lines from 0 while `line` counts from 1; first and last are inclusive
      // character indexes, not byte offsets.
      if (p.line + 1 != line || c < p.first || c > p.last) continue;
      masked = true;
      if (c == p.first) area += '\x1a';
    }
    if (!masked) area += cs.chars[c].bytes;
  }
  std::string out;
  bool blank_run = false;
  for (const char c : area) {
    if (c == ' ' || c == '\t') {
      blank_run = true;
      continue;
    }
    // A blank is written only once something follows it, which drops trailing ones, and only after
    // other output, which drops leading ones. With 12 masked, "  MOVE 12  TO X " becomes MOVE, a
    // space, 0x1A, then " TO X".
    if (blank_run && !out.empty()) out += ' ';
    blank_run = false;
    out += c;
  }
  return out;
}

}  // namespace

// Returns a view of a whole string literal, as context_name() does; render() relies on the NUL
// behind it when it passes data() to %s.
std::string_view kind_name(bool is_string) {
  return is_string ? "string" : "number";
}

std::string_view context_name(context c) {
  return c == context::exec ? "exec" : c == context::subscript ? "subscript" : "statement";
}

// 64-bit FNV-1a over the six fields; the multiplication is meant to wrap. Changing the order, the
// separator or the decimal form of the occurrence changes every fingerprint.
std::uint64_t fingerprint(std::string_view root_path, std::string_view kind,
                          std::string_view context, std::string_view value, std::string_view masked,
                          std::size_t occurrence) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  auto add = [&](std::string_view bytes) {
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3u;
    }
  };
  // Needs a name of its own, since fields only holds a view of it.
  const std::string index = std::to_string(occurrence);
  const std::string_view fields[] = {root_path, kind, context, value, masked, index};
  for (std::size_t i = 0; i < 6; ++i) {
    // The separator keeps the fields "ab", "c" apart from "a", "bc".
    if (i != 0) add("\x1f");
    add(fields[i]);
  }
  return hash;
}

result lex(std::string_view path, std::span<const source_line> lines, const options& opts) {
  const token_list list = tokenize(lines, opts.start, opts.decimal_comma);
  result out;
  walker w(list, opts.whole_file);
  const auto found = w.run(out.found_procedure_part);
  // Collected before any masking, because a line must also hide literals found later on it and
  // those continued from an earlier line.
  std::vector<token_part> parts;  // of every literal found
  for (const auto& [k, ctx] : found)
    parts.insert(parts.end(), list.tokens[k].parts.begin(), list.tokens[k].parts.end());
  // Numbers literals alike in kind, context, value and masked line, in token order: two identical
  // MOVE 1 TO X lines get 0 and 1, so their fingerprints differ.
  std::map<std::tuple<bool, context, std::string, std::string>, std::size_t> seen;
  for (const auto& [k, ctx] : found) {
    const token& t = list.tokens[k];
    literal l;
    l.start = t.start, l.end = t.end;
    l.is_string = t.kind == token_kind::string;
    l.context = ctx;
    l.value = t.text;
    l.content = l.is_string ? t.content : t.text;
    l.snippet = t.snippet;
    l.text = lines[l.start.line - 1].text;
    l.context_text = join_lines(lines, l.start.line, l.end.line);
    const std::uint32_t line = l.start.line;
    // Masked once for each line on which a literal begins; the map is also part of the result, for
    // callers that recompute fingerprints.
    if (!out.masked_texts.contains(line))
      out.masked_texts[line] =
          masked_text(lines[line - 1].text, list.line_formats[line - 1], line, parts);
    const std::string& masked = out.masked_texts[line];
    const std::size_t index = seen[{l.is_string, ctx, l.value, masked}]++;
    l.fingerprint =
        fingerprint(path, kind_name(l.is_string), context_name(ctx), l.value, masked, index);
    out.literals.push_back(std::move(l));
  }
  return out;
}

std::string render(const literal& l) {
  // Four numbers of up to ten digits, the longest names and the separators come to 61 characters,
  // so nothing is cut.
  char head[96];
  std::snprintf(head, sizeof head, "%u:%u-%u:%u %s %s ", l.start.line, l.start.column, l.end.line,
                l.end.column, kind_name(l.is_string).data(), context_name(l.context).data());
  std::string out = head;
  for (const auto& [name, field] : {std::pair<const char*, const std::string*>{"value", &l.value},
                                    {"content", &l.content},
                                    {"snippet", &l.snippet},
                                    {"text", &l.text},
                                    {"context_text", &l.context_text}}) {
    out += name;
    out += "=|";
    // Escaping turns the LFs of a multi-line context into \x0a, which keeps the output on one
    // line.
    escape_into(out, *field);
    out += "| ";
  }
  char fp[32];
  std::snprintf(fp, sizeof fp, "fingerprint=%016llx",
                static_cast<unsigned long long>(l.fingerprint));
  return out + fp;
}

}  // namespace reference
