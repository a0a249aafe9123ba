#pragma once
// The literal finder: finds the header line of the procedure part and reports every
// later code line that holds a quoted or a numeric literal.

#include "classic/scan/source_line_reader.h"
#include "classic/scan/token_table.h"
#include "classic/textio/fixed_field.h"
#include "classic/textio/text_file.h"

namespace litscan::classic {

// What the examination makes of one code line.
enum class code_line_kind {
  header,   // the header line of the procedure part
  plain,    // nothing to report
  literal,  // a line of the procedure part that holds a literal
};

// Where the scan hands the lines it reports.
class literal_sink {
 public:
  // Takes one reported line, with its number, while record holds it.
  virtual void literal_line(const line_number_counter& line_number,
                            const source_record& record) = 0;

 protected:
  ~literal_sink() = default;
};

// The header test on columns 7 to 72 of a code line (text, 66 bytes), then, inside
// the procedure part, the quote test and the numeric test. The line is split into
// tokens only as far as the header test needs.
code_line_kind classify_code_line(const char* text, bool in_procedure_part, bool apostrophes_count,
                                  token_table& tokens);

// Reads the source file (open for input, its lines arriving in record) to its end and
// hands each code line of its procedure part that holds a literal to sink, once. The
// quote test counts the apostrophe too when apostrophes_count is set. Leaves the file
// open.
void scan_source_file(text_file& file, const source_record& record, bool apostrophes_count,
                      literal_sink& sink);

}  // namespace litscan::classic
