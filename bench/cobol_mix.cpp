/*
 * Builds synthetic fixed-format COBOL programs from a stream of random draws. append_program takes
 * one program_writer through the four divisions in order: the division functions choose the texts,
 * and the writer lays them out in columns, mixes in comment and blank lines and counts them all.
 * Text and layout share one mix_random, so adding, dropping or moving a draw shifts those that
 * follow. The corpus generators keep existing output until their generator_version changes, so a
 * change here needs a new version there.
 */
#include "cobol_mix.h"

#include <cstdio>
#include <string_view>

namespace litscan_bench {

namespace {

constexpr std::size_t text_end_column = 72;
// Columns 12 to 72, where statements go.
constexpr std::size_t area_b_width = 61;

const char* const data_names[] = {
    "WS-COUNT",  "WS-TOTAL",   "WS-AMOUNT", "WS-RATE",    "WS-NAME",     "WS-CODE",
    "WS-FLAG",   "WS-STATUS",  "WS-KEY",    "WS-DATE",    "WS-BALANCE",  "WS-IX",
    "WS-REC-NO", "WS-MESSAGE", "WS-LIMIT",  "WS-ACCOUNT", "WS-CUSTOMER", "WS-PROGRAM"};
const char* const paragraph_names[] = {"P100-INIT",    "P200-READ",   "P300-PROCESS",
                                       "P400-CHECK",   "P500-UPDATE", "P600-WRITE",
                                       "P700-SUMMARY", "P800-ERROR",  "P900-CLOSE"};
const char* const quoted_texts[] = {"\"Y\"",           "\"N\"",        "\"ERROR IN RECORD\"",
                                    "\"TOTAL: \"",     "\"SUBPGM01\"", "\"END OF RUN\"",
                                    "\"INVALID KEY\"", "\"A\"",        "\"CUSTOMER NOT FOUND\""};
const char* const numbers[] = {"0", "1", "10", "100", "1.05", "-1", "+5", "999", "12"};
const char* const comments[] = {
    "----------------------------------------------------------------",
    " CHANGE HISTORY: SEE THE PROGRAM LIBRARY", " THIS PARAGRAPH READS THE NEXT INPUT RECORD",
    " TOTALS ARE KEPT PER ACCOUNT AND PER CUSTOMER", " NOTE: THE TABLE HOLDS AT MOST FIFTY ITEMS"};

template <std::size_t N>
const char* pick(mix_random& random, const char* const (&list)[N]) {
  return list[random.below(N)];
}

// A data name with a two-digit suffix, such as WS-TOTAL-07.
std::string data_name(mix_random& random) {
  // The suffix runs from 00 to 39, so the longest name, such as WS-CUSTOMER-39, has 14 characters.
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, "-%02u", random.below(40));
  return std::string(pick(random, data_names)) + suffix;
}

// A subscripted data name, with or without a space before "(".
std::string subscripted(mix_random& random, std::string_view index) {
  std::string name = data_name(random);
  name += random.percent(50) ? " (" : "(";
  name += index;
  name += ')';
  return name;
}

// A procedure statement (from column 12) without any literal.
std::string plain_statement(mix_random& random) {
  const std::string a = data_name(random);
  const std::string b = data_name(random);
  switch (random.below(12)) {
    case 0:
      return "MOVE " + a + " TO " + b;
    case 1:
      // The subscript is a name, since a number would put a literal in a line that must have none.
      return "MOVE " + subscripted(random, "WS-IX") + " TO " + subscripted(random, "WS-IX");
    case 2:
      return "IF " + a + " = " + b;
    case 3: {
      // Two conditions where they fit in area B, else one.
      const std::string both = "IF " + a + " NOT = " + b + " AND " + data_name(random) + " > " + b;
      // The fixed words take 18 characters: with four names of 8 the line has 50 and fits, with
      // four of 14 it has 74 and falls back to one condition of 38.
      return both.size() <= area_b_width ? both : "IF " + a + " NOT = " + b;
    }
    case 4:
      return random.percent(50) ? "ELSE" : "END-IF";
    case 5:
      return std::string("PERFORM ") + pick(random, paragraph_names) + " THRU " +
             pick(random, paragraph_names) + "-EXIT";
    case 6:
      return std::string("PERFORM ") + pick(random, paragraph_names) + " UNTIL " + a;
    case 7:
      return "DISPLAY " + a + " " + b;
    case 8:
      return "COMPUTE " + a + " = " + b + " * " + subscripted(random, "WS-IX");
    case 9:
      return "CALL " + a + " USING " + b + ", " + data_name(random);
    case 10:
      return "ADD " + a + " TO " + b;
    default:
      return "READ IN-FILE AT END SET WS-EOF TO TRUE";
  }
}

// A procedure statement (from column 12) holding a quoted or a numeric literal.
std::string literal_statement(mix_random& random) {
  const std::string a = data_name(random);
  switch (random.below(10)) {
    case 0:
      return std::string("MOVE ") + pick(random, quoted_texts) + " TO " + a;
    case 1:
      return std::string("MOVE ") + pick(random, numbers) + " TO " + a;
    case 2:
      return "IF " + a + " = " + pick(random, quoted_texts);
    case 3:
      return "IF " + a + " > " + pick(random, numbers);
    case 4:
      return "COMPUTE " + a + " = " + data_name(random) + " * 1.05";
    case 5:
      return "ADD 1 TO " + a;
    case 6:
      return std::string("DISPLAY ") + pick(random, quoted_texts) + " " + a;
    case 7:
      return "MOVE " + subscripted(random, "1") + " TO " + a;
    case 8:
      return std::string("PERFORM ") + pick(random, paragraph_names) + " 10 TIMES";
    default:
      return "SUBTRACT +5 FROM " + a;
  }
}

// A statement line (from column 8). With the paragraph names and EXIT lines around
// them, one procedure code line in five holds a literal.
std::string procedure_text(mix_random& random) {
  // Four spaces move the text from column 8 to 12. A paragraph averages 11.5 statements plus its
  // name, -EXIT and EXIT lines, so 24 % gives 2.76 literal lines in 14.5, about 19 %.
  return "    " + (random.percent(24) ? literal_statement(random) : plain_statement(random));
}

// Builds the lines of one program in out, numbering them as it goes.
class program_writer {
 public:
  program_writer(mix_random& random, unsigned program_number, program_style style, std::string& out)
      : random_(random), style_(style), out_(out) {
    // The modulo keeps the name at eight characters, the width of columns 73-80: program 123456
    // becomes PGM23456.
    std::snprintf(program_id_, sizeof program_id_, "PGM%05u", program_number % 100000);
  }

  // One line: the indicator, then the text from column 8, then a chance of comment
  // or blank lines before the next one (about 15 % of all lines).
  void code(std::string_view text) {
    line(' ', text);
    // The repeated chance adds 0.15 / 0.85, about 0.18, lines per code line, which makes 15 % of
    // the total. These lines are numbered and count in lines() too.
    while (random_.percent(15)) {
      if (random_.percent(80))
        line('*', pick(random_, comments));
      else
        line(' ', "");
    }
  }

  unsigned lines() const { return lines_; }
  const char* program_id() const { return program_id_; }

 private:
  void line(char indicator, std::string_view text) {
    ++lines_;
    char sequence[8];
    std::snprintf(sequence, sizeof sequence, "%06u", (lines_ * 10) % 1000000);
    std::string row(sequence);
    row += indicator;
    // Seven columns are filled, so 65 characters remain; the cut and the padding make the
    // identification start at column 73.
    row += text.substr(0, text_end_column - 7);
    row.resize(text_end_column, ' ');
    row += std::string_view(program_id_, identification_length());
    // Done last, because the padding counts bytes as columns. The TAB at column 7 reaches the next
    // stop of 8, so column 9 onward keeps its place. Comment lines and text that starts in column
    // 8 get no TAB.
    if (style_.tabs && row[6] == ' ' && row[7] == ' ') row.replace(6, 2, "\t");
    out_ += row;
    out_ += style_.crlf ? "\r\n" : "\n";
  }

  // Columns 73-80: empty on some lines, the program's name on most, cut on a few.
  std::size_t identification_length() {
    // Rolls 0 to 3 leave the area empty, 4 to 7 give all eight bytes, and 8 or 9 cut the name to 1
    // to 7, as in PGM0.
    const unsigned roll = random_.below(10);
    return roll < 4 ? 0 : roll < 8 ? 8 : 1 + random_.below(7);
  }

  mix_random& random_;
  program_style style_;
  std::string& out_;
  unsigned lines_ = 0;
  char program_id_[16];
};

void identification_division(program_writer& w) {
  w.code("IDENTIFICATION DIVISION.");
  // micro_examine.cpp searches for PROGRAM-ID. to leave a procedure part and for PROCEDURE
  // DIVISION. to enter one, so both spellings must stay.
  w.code(std::string("PROGRAM-ID. ") + w.program_id() + ".");
  w.code("AUTHOR. BENCH-GENERATOR.");
  w.code("DATE-WRITTEN. 1994-03-01.");
}

void environment_division(program_writer& w) {
  w.code("ENVIRONMENT DIVISION.");
  w.code("CONFIGURATION SECTION.");
  w.code("SOURCE-COMPUTER. GENERIC-PC.");
  w.code("OBJECT-COMPUTER. GENERIC-PC.");
  w.code("INPUT-OUTPUT SECTION.");
  w.code("FILE-CONTROL.");
  w.code("    SELECT IN-FILE ASSIGN TO \"INFILE.DAT\"");
  w.code("        ORGANIZATION IS LINE SEQUENTIAL.");
}

// Working storage up to `until` lines: groups of items, many with VALUE clauses.
void data_division(mix_random& random, program_writer& w, unsigned until) {
  w.code("DATA DIVISION.");
  w.code("FILE SECTION.");
  w.code("FD  IN-FILE.");
  w.code("01  IN-RECORD                 PIC X(80).");
  w.code("WORKING-STORAGE SECTION.");
  // The limit includes the lines of the earlier divisions and is tested between groups only, so
  // the last group may run past it.
  while (w.lines() < until) {
    w.code("01  " + data_name(random) + "-GROUP.");
    for (unsigned i = 0, n = 3 + random.below(8); i < n; ++i) {
      std::string item = "    05  " + data_name(random);
      // Makes PIC start in column 42; the longest item name ends after 22 characters, so nothing
      // is cut.
      item.resize(34, ' ');
      switch (random.below(5)) {
        case 0:
          item += "PIC 9(5) VALUE 0.";
          break;
        case 1:
          item += std::string("PIC X(20) VALUE ") + pick(random, quoted_texts) + ".";
          break;
        case 2:
          item += "PIC X VALUE SPACE.";
          break;
        case 3:
          item += "PIC S9(7)V99 COMP-3.";
          break;
        default:
          item += "PIC X(10) OCCURS 50 TIMES.";
          break;
      }
      w.code(item);
    }
  }
}

void procedure_division(mix_random& random, program_writer& w, unsigned until) {
  w.code("PROCEDURE DIVISION.");
  while (w.lines() < until) {
    // Drawn once, so that the closing -EXIT paragraph carries the same name; PERFORM ... THRU
    // statements refer to these -EXIT names.
    const char* paragraph = pick(random, paragraph_names);
    w.code(std::string(paragraph) + ".");
    for (unsigned i = 0, n = 6 + random.below(12); i < n; ++i) w.code(procedure_text(random));
    w.code(std::string(paragraph) + "-EXIT.");
    w.code("    EXIT.");
  }
  w.code("    GOBACK.");
}

}  // namespace

program_style choose_style(mix_random& random) {
  program_style style;
  // The two draws are independent, so about one program in a hundred has both CR LF and TABs.
  style.crlf = random.percent(10);
  style.tabs = random.percent(10);
  return style;
}

void append_program(mix_random& random, unsigned program_number, unsigned lines,
                    program_style style, std::string& out) {
  program_writer w(random, program_number, style, out);
  identification_division(w);
  environment_division(w);
  data_division(random, w, lines / 4);
  procedure_division(random, w, lines);
}

}  // namespace litscan_bench
