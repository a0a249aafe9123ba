#include "review/option_errors.h"

#include <algorithm>
#include <numeric>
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

// The number of single-character insertions, deletions, substitutions and swaps of
// two neighbours that turn a into b (the optimal string alignment distance).
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // Three rows of the distance table: two rows back, the row before, this row.
  std::vector<std::size_t> before_last(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  std::iota(last.begin(), last.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before_last[j - 2] + 1);
    }
    before_last.swap(last);
    last.swap(row);
  }
  return last[b.size()];
}

// The long option nearest to a misspelt name, or none when none is near: at most
// one edit away for a name of up to four characters, two for a longer one. Of
// options equally near, the first in the table.
const option* nearest_option(const option* table, std::string_view name) {
  const std::size_t most = name.size() <= 4 ? 1 : 2;
  const option* nearest = nullptr;
  std::size_t nearest_distance = most + 1;
  for (; table->name != nullptr; ++table) {
    const std::size_t distance = edit_distance(name, table->name);
    if (distance < nearest_distance) {
      nearest = table;
      nearest_distance = distance;
    }
  }
  return nearest;
}

std::string long_option_message(bool missing_value, int code, std::string_view name,
                                const option* table) {
  if (missing_value) {
    const option* taken = option_with_code(table, code);
    return "option " + quoted_long(taken != nullptr ? taken->name : name) + " requires an argument";
  }
  const std::vector<const option*> found =
      name.empty() ? std::vector<const option*>() : options_named(table, name);
  if (found.empty()) {
    std::string message = "unrecognized option " + quoted_long(name);
    if (const option* nearest = nearest_option(table, name); nearest != nullptr)
      message += "; did you mean " + quoted_long(nearest->name) + "?";
    return message;
  }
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
