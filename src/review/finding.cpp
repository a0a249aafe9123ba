/*
 * Gives kinds and contexts their words. The kind's word is also hashed into fingerprints, so
 * rewording it changes those of its findings.
 */
#include "review/finding.h"

namespace litscan::review {

std::string_view kind_name(literal_kind kind) {
  return kind == literal_kind::string ? "string" : "number";
}

std::string_view context_name(literal_context context) {
  switch (context) {
    case literal_context::subscript:
      return "subscript";
    case literal_context::exec:
      return "exec";
    case literal_context::statement:
      break;
  }
  return "statement";
}

}  // namespace litscan::review
