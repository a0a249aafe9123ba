#pragma once
// The benchmark's fixed mix of fixed-format COBOL, the same for the corpus and the
// micro-benchmarks:
// - every line is 72 to 80 bytes before its line end: a sequence number (columns
//   1-6), the indicator (column 7), program text padded to column 72, then 0 to 8
//   bytes of identification area;
// - identification, environment and data divisions (with VALUE clauses), then a
//   procedure part of MOVE, IF, PERFORM, DISPLAY, COMPUTE, CALL, ADD and the like,
//   with subscripts both with and without a space before "(";
// - about 15 % comment and blank lines; a literal on about one procedure line in five;
// - one program in ten with CR LF line ends, one in ten with a TAB for columns 7-8.

#include <string>

#include "mix_random.h"

namespace litscan_bench {

// How one program's lines are laid out.
struct program_style {
  bool crlf = false;  // lines end with CR LF instead of LF
  bool tabs = false;  // a TAB stands for columns 7 and 8 when both are spaces
};

// Chooses the layout of the next program.
program_style choose_style(mix_random& random);

// Appends one whole program of about `lines` lines to out.
void append_program(mix_random& random, unsigned program_number, unsigned lines,
                    program_style style, std::string& out);

}  // namespace litscan_bench
