// Fuzz target: arbitrary bytes as a source file, through the review run's lexer and
// through the plain reference lexer, which must agree on every field of every literal
// and on whether a procedure part was found. The lexer's output must also hold on its
// own: findings in order of position, positions inside the file, texts where they
// point, and fingerprints as recomputed from their fields.
//
// The first byte chooses the options: bit 0 free format, bit 1 the whole file as
// procedure text, bits 2-3 what stands in front of every line (nothing; six spaces,
// so that the input's first byte of a line is its indicator; seven spaces, so that it
// is text; six digits), bit 4 decimal-comma mode from the first line. The rest is the
// file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "input_lines.h"
#include "reference_lexer.h"
#include "review/lex/lexer.h"

namespace {

namespace review = litscan::review;

constexpr std::string_view path = "src/FUZZ.cbl";
constexpr std::string_view sequence_areas[] = {"", "      ", "       ", "000100"};

fuzzing::input_lines input;

std::string render(const review::file_findings& out, const review::finding& f) {
  reference::literal l;
  l.start = {f.line, f.column};
  l.end = {f.end_line, f.end_column};
  l.is_string = f.kind == review::literal_kind::string;
  l.context = f.context == review::literal_context::exec        ? reference::context::exec
              : f.context == review::literal_context::subscript ? reference::context::subscript
                                                                : reference::context::statement;
  l.value = f.value, l.content = f.content(), l.snippet = f.snippet();
  if (f.text_index < out.texts.size()) l.text = out.text_of(f);
  if (f.context_text_index < out.texts.size()) l.context_text = out.context_text_of(f);
  l.fingerprint = f.fingerprint;
  return reference::render(l);
}

// Both outputs whole, then the message; ends the run.
[[noreturn]] void fail(const char* what, const review::file_findings& got,
                       const reference::result& want) {
  std::fprintf(stderr, "lexer (found_procedure_part=%d):\n", got.found_procedure_part);
  for (const review::finding& f : got.findings)
    std::fprintf(stderr, "  %s\n", render(got, f).c_str());
  std::fprintf(stderr, "reference (found_procedure_part=%d):\n", want.found_procedure_part);
  for (const reference::literal& l : want.literals)
    std::fprintf(stderr, "  %s\n", reference::render(l).c_str());
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// What the lexer's output must hold whatever the reference says.
void check_alone(const review::file_findings& got, const reference::result& want) {
  const auto lines = input.lines();
  std::map<std::tuple<review::literal_kind, review::literal_context, std::string, std::string>,
           std::size_t>
      seen;
  for (std::size_t i = 0; i < got.findings.size(); ++i) {
    const review::finding& f = got.findings[i];
    auto require = [&](bool holds, const char* what) {
      if (!holds) fail(what, got, want);
    };
    require(f.line >= 1 && f.column >= 1, "positions count from 1");
    require(f.end_line <= lines.size(), "a finding ends inside the file");
    require(std::tie(f.line, f.column) <= std::tie(f.end_line, f.end_column),
            "a finding ends at or after its start");
    if (i > 0) {
      const review::finding& p = got.findings[i - 1];
      require(std::tie(p.line, p.column) < std::tie(f.line, f.column),
              "findings in order of position");
    }
    require(f.text_index < got.texts.size() && f.context_text_index < got.texts.size(),
            "text indexes inside the texts");
    require(got.text_of(f) == lines[f.line - 1].text, "text is the literal's line");
    std::string joined(lines[f.line - 1].text);
    for (std::uint32_t line = f.line + 1; line <= f.end_line; ++line)
      joined.append("\n").append(lines[line - 1].text);
    require(got.context_text_of(f) == joined, "context text is the literal's lines joined by LF");
    require(f.snippet_size <= f.value.size(), "the snippet begins the value");
    if (f.kind == review::literal_kind::number)
      require(f.content() == f.value && f.string_content.empty(), "a number is its own content");
    // The masked text needs every literal of the line: the reference's is taken.
    const auto masked = want.masked_texts.find(f.line);
    require(masked != want.masked_texts.end(), "a literal begins on a line the reference masks");
    const std::size_t index = seen[{f.kind, f.context, f.value, masked->second}]++;
    require(f.fingerprint == reference::fingerprint(path, review::kind_name(f.kind),
                                                    review::context_name(f.context), f.value,
                                                    masked->second, index),
            "fingerprint as recomputed from its fields and the masked text");
  }
}

// What the suppressions must hold: one a comment, in order of their lines, each
// covering its own line or a later one of the file, with a reason without blanks
// at its ends.
void check_suppressions(const review::file_findings& got, const reference::result& want) {
  const auto lines = input.lines();
  std::uint32_t previous = 0;
  for (const review::suppression& s : got.suppressions) {
    auto require = [&](bool holds, const char* what) {
      if (!holds) fail(what, got, want);
    };
    require(s.comment_line > previous, "suppressions in order of their lines, one a line");
    require(s.comment_line <= lines.size(), "a suppression stands in the file");
    require(
        s.target_line == 0 || (s.target_line >= s.comment_line && s.target_line <= lines.size()),
        "a suppression covers its line or a later one");
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    require(s.reason.empty() || (!blank(s.reason.front()) && !blank(s.reason.back())),
            "a reason has no blanks at its ends");
    require(lines[s.comment_line - 1].text.find(s.reason) != std::string_view::npos,
            "a reason is text of its comment's line");
    previous = s.comment_line;
  }
}

// Field by field against the reference.
void compare(const review::file_findings& got, const reference::result& want) {
  if (got.found_procedure_part != want.found_procedure_part)
    fail("found_procedure_part differs", got, want);
  if (got.findings.size() != want.literals.size()) fail("number of findings differs", got, want);
  for (std::size_t i = 0; i < got.findings.size(); ++i) {
    const review::finding& f = got.findings[i];
    const reference::literal& l = want.literals[i];
    auto require = [&](bool holds, const char* what) {
      if (!holds) fail(what, got, want);
    };
    require(f.line == l.start.line && f.column == l.start.column, "start differs");
    require(f.end_line == l.end.line && f.end_column == l.end.column, "end differs");
    require(review::kind_name(f.kind) == reference::kind_name(l.is_string), "kind differs");
    require(review::context_name(f.context) == reference::context_name(l.context),
            "context differs");
    require(f.value == l.value, "value differs");
    require(f.content() == l.content, "content differs");
    require(f.snippet() == l.snippet, "snippet differs");
    require(got.text_of(f) == l.text, "text differs");
    require(got.context_text_of(f) == l.context_text, "context text differs");
    require(f.fingerprint == l.fingerprint, "fingerprint differs");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::uint8_t choice = data[0];
  const review::lexer_options options{
      (choice & 1) != 0 ? review::source_format::free : review::source_format::fixed,
      (choice & 2) != 0, (choice & 16) != 0};
  input.assign(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1),
               sequence_areas[choice >> 2 & 3]);

  const review::file_findings got = review::lex_lines(path, input.lines(), options);
  const reference::result want =
      reference::lex(path, input.lines(),
                     {options.format == review::source_format::free ? reference::format::free
                                                                    : reference::format::fixed,
                      options.whole_file, options.decimal_comma});
  check_alone(got, want);
  check_suppressions(got, want);
  compare(got, want);
  return 0;
}
