#pragma once
// The review run's lexer: reads a file's lines as a compiler does (fixed and free
// format, comment and directive lines, continued literals), finds the procedure
// parts, and reports every string and numeric literal in them with its position,
// context and fingerprint. It does no I/O: lines come in, findings go out.

#include <memory>
#include <span>
#include <string_view>

#include "review/lex/finding.h"
#include "review/lex/source_line.h"

namespace litscan::review {

enum class source_format : std::uint8_t { fixed, free };

struct lexer_options {
  // The format a file starts in; >>SOURCE directives switch it.
  source_format format = source_format::fixed;
  // Every line is procedure text; headers and ends of procedure parts are ignored.
  bool whole_file = false;
  // Every line is in decimal-comma mode, as if the file began with
  // DECIMAL-POINT IS COMMA.
  bool decimal_comma = false;
};

// Lexes one file at a time, a line at a time; one lexer per thread, reused across
// files so that its buffers are kept.
class lexer {
 public:
  lexer();
  ~lexer();
  lexer(const lexer&) = delete;
  lexer& operator=(const lexer&) = delete;

  // Starts a file. root_path is its root path (UTF-8); it is part of every fingerprint.
  void start(std::string_view root_path, const lexer_options& options);
  // Reads the file's next physical line; the first line read is line 1.
  void read(const source_line& line);
  // Ends the file and hands over its findings, by line then column. Every literal is
  // there: contexts and values are left to the caller to filter.
  void finish(file_findings& out);

 private:
  struct state;
  std::unique_ptr<state> state_;
};

// The whole of one file at once: a pure function from its lines to its findings.
file_findings lex_lines(std::string_view root_path, std::span<const source_line> lines,
                        const lexer_options& options);

}  // namespace litscan::review
