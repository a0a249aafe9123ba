#pragma once
// The English text of an errno value, as the review run prints it.

#include <string>

namespace litscan::review {

// The English text of an errno value.
std::string error_reason(int error);

}  // namespace litscan::review
