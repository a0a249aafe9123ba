#include "reference_tokens.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace reference {

namespace {

using litscan::review::source_line;

// The card columns are worked out from the decoded text: the fuzzed lines are UTF-8,
// or ISO-8859-1 decoded one byte to one character, which holds no wide character, so
// the one rule counts both.
card_line split_characters(const source_line& line) {
  return card_characters(line.text);
}

bool is_char(const character& c, char want) {
  return c.bytes.size() == 1 && c.bytes[0] == want;
}

bool is_blank(const character& c) {
  return is_char(c, ' ') || is_char(c, '\t');
}

bool is_quote(const character& c) {
  return is_char(c, '"') || is_char(c, '\'');
}

// Blanks, separators that count as blanks, the one-character separators and quotes:
// everything that ends a word except a period.
bool ends_word(const character& c) {
  return c.bytes.size() == 1 &&
         std::string_view(" \t,;():=<>*/&\"'").find(c.bytes[0]) != std::string_view::npos;
}

enum class line_kind : std::uint8_t { code, comment, directive };

// How one line reads in a given format.
struct line_reading {
  line_kind kind = line_kind::code;
  bool continuation = false;   // fixed format, '-' in column 7
  std::size_t text_begin = 0;  // its text: characters [text_begin, text_end)
  std::size_t text_end = 0;
  std::size_t directive_begin = 0;  // where the >> of a directive line stands
};

bool is_string_prefix(std::string_view upper) {
  for (std::string_view p : {"X", "N", "NX", "G", "Z", "B", "BX", "U"})
    if (upper == p) return true;
  return false;
}

class tokenizer {
 public:
  tokenizer(std::span<const source_line> lines, format start, bool decimal_comma)
      : format_(start), decimal_option_(decimal_comma) {
    for (const source_line& line : lines) lines_.push_back(split_characters(line));
    out_.line_formats.resize(lines.size(), start);
  }

  token_list run() {
    std::size_t i = 0;
    while (i < lines_.size()) {
      out_.line_formats[i] = format_;
      const line_reading r = read_line(i, format_);
      if (r.kind == line_kind::directive) {
        if (const auto f = source_switch(i, r)) format_ = *f;
        ++i;
      } else if (r.kind == line_kind::comment) {
        ++i;
      } else {
        i = scan(i, r.text_begin, true);
      }
    }
    return std::move(out_);
  }

 private:
  std::vector<card_line> lines_;
  format format_;
  bool debugging_ = false;
  const bool decimal_option_;
  // The first line in decimal-comma mode: the one after DECIMAL-POINT [IS] COMMA ends.
  std::size_t decimal_from_ = static_cast<std::size_t>(-1);
  token_list out_;

  bool decimal_at(std::size_t line) const { return decimal_option_ || line >= decimal_from_; }

  bool last_token_is(std::size_t back, std::string_view upper) const {
    const std::size_t n = out_.tokens.size();
    return n >= back && out_.tokens[n - back].kind == token_kind::word &&
           out_.tokens[n - back].upper == upper;
  }

  const std::vector<character>& chars(std::size_t line) const { return lines_[line].chars; }

  line_reading read_line(std::size_t i, format f) const {
    const std::vector<character>& cs = chars(i);
    line_reading r;
    if (f == format::free) {
      r.text_end = cs.size();
      std::size_t b = 0;
      while (b < cs.size() && is_blank(cs[b])) ++b;
      if (b + 1 < cs.size() && is_char(cs[b], '*') && is_char(cs[b + 1], '>'))
        r.kind = line_kind::comment;
      else if (b + 1 < cs.size() && is_char(cs[b], '>') && is_char(cs[b + 1], '>'))
        r.kind = line_kind::directive, r.directive_begin = b;
      return r;
    }
    std::size_t k = 0;
    while (k < cs.size() && cs[k].card < 7) ++k;
    const bool has_indicator = k < cs.size() && cs[k].card == 7;
    const std::size_t indicator = k;
    if (has_indicator) ++k;
    r.text_begin = k;
    while (k < cs.size() && cs[k].card <= 72) ++k;
    r.text_end = k;
    if (has_indicator) {
      const character& c = cs[indicator];
      if (is_char(c, '*') || is_char(c, '/')) {
        r.kind = line_kind::comment;
        return r;
      }
      if ((is_char(c, 'D') || is_char(c, 'd')) && !debugging_) {
        r.kind = line_kind::comment;
        return r;
      }
      r.continuation = is_char(c, '-');
      if (is_char(c, '>') && indicator + 1 < cs.size() && is_char(cs[indicator + 1], '>')) {
        r.kind = line_kind::directive;
        r.directive_begin = indicator;
        return r;
      }
    }
    std::size_t b = r.text_begin;
    while (b < r.text_end && is_blank(cs[b])) ++b;
    if (b + 1 < r.text_end && is_char(cs[b], '>') && is_char(cs[b + 1], '>'))
      r.kind = line_kind::directive, r.directive_begin = b;
    return r;
  }

  bool is_blank_line(std::size_t i, const line_reading& r) const {
    for (std::size_t k = r.text_begin; k < r.text_end; ++k)
      if (!is_blank(chars(i)[k])) return false;
    return true;
  }

  // The format a directive line switches to: >>SOURCE [FORMAT] [IS] FREE|FIXED and
  // nothing but blanks after it.
  std::optional<format> source_switch(std::size_t i, const line_reading& r) const {
    std::vector<std::string> words(1);
    for (std::size_t k = r.directive_begin; k < r.text_end; ++k) {
      const character& c = chars(i)[k];
      if (is_blank(c)) {
        if (!words.back().empty()) words.emplace_back();
      } else {
        words.back() += c.bytes;
      }
    }
    if (words.back().empty()) words.pop_back();
    std::size_t w = 0;
    auto next_is = [&](std::string_view want) {
      if (w < words.size() && ascii_upper(words[w]) == want) return ++w, true;
      return false;
    };
    if (!next_is(">>SOURCE")) return std::nullopt;
    next_is("FORMAT");
    next_is("IS");
    std::optional<format> f;
    if (next_is("FREE"))
      f = format::free;
    else if (next_is("FIXED"))
      f = format::fixed;
    if (w != words.size()) return std::nullopt;
    return f;
  }

  // Where an open string whose opening quote is `quote` goes on after line i: the
  // next line that counts, when it is a fixed-format continuation line with such a
  // quote in its text, and the index of that quote. Passed-over lines are comment,
  // directive and blank lines.
  std::optional<std::pair<std::size_t, std::size_t>> continuation(std::size_t i,
                                                                  std::string_view quote) const {
    const std::optional<counting_line> next = next_continuation_line(i);
    if (!next) return std::nullopt;
    const std::size_t j = next->index;
    for (std::size_t k = next->reading.text_begin; k < next->reading.text_end; ++k)
      if (chars(j)[k].bytes == quote) return std::pair{j, k};
    return std::nullopt;
  }

  // The line after line i that counts, with how it reads.
  struct counting_line {
    std::size_t index;
    line_reading reading;
  };

  // The next line after line i that counts (comment, directive and blank lines are
  // passed over, a directive's format switch followed), when it is a fixed-format
  // continuation line.
  std::optional<counting_line> next_continuation_line(std::size_t i) const {
    format f = format_;
    for (std::size_t j = i + 1; j < lines_.size(); ++j) {
      const line_reading r = read_line(j, f);
      if (r.kind == line_kind::directive) {
        if (const auto s = source_switch(j, r)) f = *s;
        continue;
      }
      if (r.kind == line_kind::comment || is_blank_line(j, r)) continue;
      if (f != format::fixed || !r.continuation) return std::nullopt;
      return counting_line{j, r};
    }
    return std::nullopt;
  }

  // Takes the lines between an open string's line and its continuation line.
  void pass_over(std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
      out_.line_formats[j] = format_;
      const line_reading r = read_line(j, format_);
      if (r.kind == line_kind::directive)
        if (const auto s = source_switch(j, r)) format_ = *s;
    }
    out_.line_formats[to] = format_;
  }

  position at(std::size_t line, std::size_t index) const {
    return {static_cast<std::uint32_t>(line + 1), static_cast<std::uint32_t>(index + 1)};
  }

  void emit(token t) {
    t.upper = ascii_upper(t.text);
    if (t.kind == token_kind::word && t.upper == "MODE" && last_token_is(1, "DEBUGGING"))
      debugging_ = true;
    if (t.kind == token_kind::word && t.upper == "COMMA" &&
        (last_token_is(1, "DECIMAL-POINT") ||
         (last_token_is(1, "IS") && last_token_is(2, "DECIMAL-POINT"))))
      decimal_from_ = std::min<std::size_t>(decimal_from_, t.end.line);  // the next line
    out_.tokens.push_back(std::move(t));
  }

  // The end of the run of periods that starts at index k of the text [.., end), and
  // whether those periods are separators: the run reaches a blank, another separator
  // or the end of the text.
  std::pair<std::size_t, bool> period_run(std::size_t line, std::size_t k, std::size_t end) const {
    while (k < end && is_char(chars(line)[k], '.')) ++k;
    return {k, k == end || ends_word(chars(line)[k])};
  }

  // Reads the code text of line i from character `from`; returns the next line to
  // read (a continued string takes the lines it reaches).
  std::size_t scan(std::size_t i, std::size_t from, bool line_start) {
    std::size_t end = read_line(i, format_).text_end;
    std::size_t k = from;
    for (;;) {
      const std::vector<character>& cs = chars(i);
      while (k < end && (is_blank(cs[k]) || is_char(cs[k], ',') || is_char(cs[k], ';'))) ++k;
      if (k >= end) return i + 1;
      const character& c = cs[k];
      token t;
      t.start = t.end = at(i, k);
      if (is_quote(c)) {
        const std::size_t at_line = i;
        k = scan_string(i, k, k, t);
        if (i != at_line) end = read_line(i, format_).text_end;
        emit(std::move(t));
      } else if (is_char(c, '*') && k + 1 < end && is_char(cs[k + 1], '>')) {
        return i + 1;
      } else if (is_char(c, '.') && period_run(i, k, end).second) {
        for (const std::size_t run_end = period_run(i, k, end).first; k < run_end; ++k) {
          token p;
          p.kind = token_kind::period, p.text = ".", p.start = p.end = at(i, k);
          emit(std::move(p));
        }
      } else if (ends_word(c)) {
        t.kind = is_char(c, '(')   ? token_kind::open
                 : is_char(c, ')') ? token_kind::close
                 : is_char(c, '=') ? token_kind::equals
                                   : token_kind::other;
        t.text = c.bytes;
        t.equals_follows = is_char(c, '=') && k + 1 < end && is_char(cs[k + 1], '=');
        ++k;
        emit(std::move(t));
      } else {
        const std::size_t start = k;
        k = word_end(i, start, end);
        std::string word;
        for (std::size_t w = start; w < k; ++w) word += cs[w].bytes;
        const std::size_t at_line = i;
        if (k < end && is_quote(cs[k]) && is_string_prefix(ascii_upper(word))) {
          k = scan_string(i, start, k, t);
        } else {
          t.first_word = line_start && (format_ == format::free || (c.card >= 8 && c.card <= 11));
          k = join_word(i, start, k, t);
        }
        if (i != at_line) end = read_line(i, format_).text_end;
        emit(std::move(t));
      }
      line_start = false;
    }
  }

  // Where the word that starts at index `start` of line i ends: at a blank, a
  // separator, a quote, a run of separator periods or the end of the text [.., end);
  // in decimal-comma mode a comma between two digits belongs to it.
  std::size_t word_end(std::size_t i, std::size_t start, std::size_t end) const {
    const std::vector<character>& cs = chars(i);
    std::size_t k = start;
    while (k < end) {
      if (is_char(cs[k], '.')) {
        const auto [run_end, separates] = period_run(i, k, end);
        if (separates) break;
        k = run_end;
      } else if (is_char(cs[k], ',') && decimal_at(i) && k > start && k + 1 < end &&
                 is_digit(cs[k - 1]) && is_digit(cs[k + 1])) {
        ++k;
      } else if (ends_word(cs[k])) {
        break;
      } else {
        ++k;
      }
    }
    return k;
  }

  static bool is_digit(const character& c) {
    return c.bytes.size() == 1 && c.bytes[0] >= '0' && c.bytes[0] <= '9';
  }

  // Takes the word of line i from `start` to `k`, and in fixed format, while it
  // reaches the end of the line's text, the start of each continuation line that
  // continues it. Leaves i at its last line and returns the index just past it.
  std::size_t join_word(std::size_t& i, std::size_t start, std::size_t k, token& t) {
    for (;;) {
      for (std::size_t w = start; w < k; ++w) t.text += chars(i)[w].bytes;
      if (t.parts.empty()) t.snippet = t.text;  // what its first line holds
      t.end = at(i, k - 1);
      t.parts.push_back({i, start, k - 1});
      const std::size_t end = read_line(i, format_).text_end;
      for (std::size_t b = k; b < end; ++b)
        if (!is_blank(chars(i)[b])) return k;
      const bool completes_debugging =
          ascii_upper(t.text) == "MODE" && last_token_is(1, "DEBUGGING");
      const auto next = word_continuation(i, completes_debugging);
      if (!next) return k;
      pass_over(i + 1, next->first);
      i = next->first;
      start = next->second;
      k = word_end(i, start, read_line(i, format_).text_end);
    }
  }

  // The line that continues a word ending line i, and where its rest begins: the
  // next line that counts, when it is a fixed-format continuation line whose text
  // begins, after blanks, with neither a separator nor a quote. When the word would
  // complete DEBUGGING MODE, the lines are read as in debugging mode: a debugging line
  // then counts, and continues nothing.
  std::optional<std::pair<std::size_t, std::size_t>> word_continuation(std::size_t i,
                                                                       bool debugging) {
    if (format_ != format::fixed) return std::nullopt;
    const bool before = debugging_;
    debugging_ = debugging_ || debugging;
    std::optional<std::pair<std::size_t, std::size_t>> found;
    if (const std::optional<counting_line> next = next_continuation_line(i)) {
      const std::size_t j = next->index;
      std::size_t b = next->reading.text_begin;
      while (is_blank(chars(j)[b])) ++b;
      const character& c = chars(j)[b];
      if (!ends_word(c) && !(is_char(c, '.') && period_run(j, b, next->reading.text_end).second))
        found = std::pair{j, b};
    }
    debugging_ = before;
    return found;
  }

  // Reads the string whose prefix starts at `start` and whose opening quote stands at
  // `quote` on line i. Leaves i at the line where it ended and returns the index just
  // past it.
  std::size_t scan_string(std::size_t& i, std::size_t start, std::size_t quote, token& t) {
    t.kind = token_kind::string;
    const std::string q(chars(i)[quote].bytes);
    t.text.clear();
    for (std::size_t w = start; w <= quote; ++w) t.text += chars(i)[w].bytes;
    t.end = at(i, quote);
    bool first_line = true;
    std::size_t k = quote + 1;
    std::size_t part_first = start;
    for (;;) {
      const std::vector<character>& cs = chars(i);
      const std::size_t end = read_line(i, format_).text_end;
      for (; k < end; ++k) {
        if (cs[k].bytes == q) {
          if (k + 1 < end && cs[k + 1].bytes == q) {
            t.text += q + q, t.content += q, ++k;
            t.end = at(i, k);
            continue;
          }
          t.text += q;
          t.end = at(i, k);
          t.parts.push_back({i, part_first, k});
          if (first_line) t.snippet = t.text;
          return k + 1;
        }
        t.text += cs[k].bytes, t.content += cs[k].bytes;
        t.end = at(i, k);
      }
      t.parts.push_back({i, part_first, end - 1});
      if (first_line) t.snippet = t.text;
      first_line = false;
      const auto next = format_ == format::fixed ? continuation(i, q) : std::nullopt;
      if (!next) return end;
      // The part on this line runs to column 72; columns the line does not reach are
      // spaces of the literal.
      const std::uint32_t card_end = lines_[i].card_end;
      for (std::uint32_t fill = card_end; fill <= 72; ++fill) {
        t.text += ' ', t.content += ' ';
        t.end = at(i, cs.size() + fill - card_end);
      }
      pass_over(i + 1, next->first);
      i = next->first;
      k = next->second + 1;
      part_first = next->second;
    }
  }
};

}  // namespace

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

token_list tokenize(std::span<const source_line> lines, format start, bool decimal_comma) {
  return tokenizer(lines, start, decimal_comma).run();
}

}  // namespace reference
