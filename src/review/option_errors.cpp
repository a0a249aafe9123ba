#include "review/option_errors.h"

#include <string_view>
#include <vector>

namespace litscan::review {

namespace {

std::string quoted_long(std::string_view name) {
  return "'--" + std::string(name) + "'";
}

const option* option_with_code(const option* table, int code) {
  for (; table->name != nullptr; ++table)
    if (table->val == code) return table;
  return nullptr;
}

// The options whose names begin with name; only the one when a name is exact.
std::vector<const option*> options_named(const option* table, std::string_view name) {
  std::vector<const option*> found;
  for (; table->name != nullptr; ++table) {
    const std::string_view candidate = table->name;
    if (candidate == name) return {table};
    if (candidate.starts_with(name)) found.push_back(table);
  }
  return found;
}

std::string long_option_message(bool missing_value, int code, std::string_view name,
                                const option* table) {
  if (missing_value) {
    const option* taken = option_with_code(table, code);
    return "option " + quoted_long(taken != nullptr ? taken->name : name) + " requires an argument";
  }
  const std::vector<const option*> found =
      name.empty() ? std::vector<const option*>() : options_named(table, name);
  if (found.empty()) return "unrecognized option " + quoted_long(name);
  if (found.size() == 1)
    return "option " + quoted_long(found.front()->name) + " doesn't allow an argument";
  std::string message = "option " + quoted_long(name) + " is ambiguous; possibilities:";
  for (const option* candidate : found) message += " " + quoted_long(candidate->name);
  return message;
}

}  // namespace

std::string option_error_message(bool missing_value, int code, const char* element,
                                 const option* table) {
  const std::string_view argument = element;
  if (argument.starts_with("--") && argument.size() > 2) {
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    return long_option_message(missing_value, code, name, table);
  }
  const std::string letter(1, static_cast<char>(code));
  if (missing_value) return "option requires an argument -- '" + letter + "'";
  return "invalid option -- '" + letter + "'";
}

}  // namespace litscan::review
