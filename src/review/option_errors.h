#pragma once
// The messages of the command-line errors that getopt_long finds: unknown and
// ambiguous options, missing values, and values given to options that take none.

#include <getopt.h>

#include <string>

namespace litscan::review {

// The message for getopt_long's failure on the argument `element`: missing_value
// when it returned ':', else it returned '?'; code is its optopt. The long options
// are those of table, which ends with a zero entry.
std::string option_error_message(bool missing_value, int code, const char* element,
                                 const option* table);

}  // namespace litscan::review
