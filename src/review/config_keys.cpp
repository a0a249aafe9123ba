/*
 * Turns a parsed TOML table into review options in two passes. The first looks up every key in the
 * key table, tries its value on a scratch set of options and keeps the fault that stands first in
 * the file. Only without a fault does the second pass apply the keys to the caller's options,
 * leaving out those the command line gave. The key's type decides how its value is unpacked;
 * strings, array items and numbers written out as text all go through take_string.
 */
#include "review/config_keys.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "common/ascii.h"

namespace litscan::review {

namespace {

// The TOML types a key takes.
enum class key_type : std::uint8_t {
  strings,     // an array of strings
  patterns,    // an array of strings, not empty
  whole_file,  // true, false or an array of strings
  boolean,     // true or false: true gives the option
  text,        // a string
  number,      // an integer
};

// One row of the key table. Names stay in lower case, since the near-key search lowers only the
// key it is given.
struct config_key {
  std::string_view name;  // the long name of the option it stands for
  key_type type;
  // refused() puts it in parentheses; encoding has its own wording there and needs none.
  std::string_view hint;  // what a refused value should be, after its name and value
};

// In the order a near key is chosen by, on ties.
constexpr config_key key_table[] = {
    {"include", key_type::patterns, "a pattern of files must not end in '/'"},
    {"exclude", key_type::strings, ""},
    {"whole-file", key_type::whole_file, "a pattern of files must not end in '/'"},
    {"skip", key_type::strings, "use subscript or exec"},
    {"ignore", key_type::strings, ""},
    {"hidden", key_type::boolean, ""},
    {"allow-empty", key_type::boolean, ""},
    {"source-format", key_type::text, "use fixed or free"},
    {"decimal-point", key_type::text, "use period or comma"},
    {"encoding", key_type::text, ""},
    {"baseline", key_type::text, "give a file"},
    {"format", key_type::text, "use text, json, csv, sarif, github, gitlab or checkstyle"},
    {"jobs", key_type::number, "use a whole number of 1 or more"},
    {"color", key_type::text, "use auto, always or never"},
};

std::string_view type_name(key_type type) {
  switch (type) {
    case key_type::strings:
    case key_type::patterns:
      return "an array of strings";
    case key_type::whole_file:
      return "true, false or an array of strings";
    case key_type::boolean:
      return "true or false";
    case key_type::text:
      return "a string";
    case key_type::number:
      break;
  }
  return "a whole number";
}

// The match is exact, so "Color" is not found and ends as an unknown key with color suggested. The
// pointer is into the static table; null means unknown.
const config_key* find_key(std::string_view name) {
  for (const config_key& key : key_table)
    if (key.name == name) return &key;
  return nullptr;
}

config_fault fault_at(const toml::source_region& where, std::string message) {
  return {where.begin.line, where.begin.column, std::move(message)};
}

// For an array item the position is the item's but the type named is the whole key's: skip =
// ["exec", 3] points at the 3 and says 'skip' must be an array of strings.
config_fault wrong_type(const config_key& key, const toml::node& value) {
  return fault_at(value.source(),
                  "'" + std::string(key.name) + "' must be " + std::string(type_name(key.type)));
}

config_fault refused(const config_key& key, std::string_view value, const toml::node& where) {
  if (key.name == "encoding")
    return fault_at(where.source(), "unknown encoding '" + std::string(value) + "'");
  return fault_at(where.source(), "invalid " + std::string(key.name) + " '" + std::string(value) +
                                      "' (" + std::string(key.hint) + ")");
}

// Takes one string of a key as its option would take it; false when refused.
bool take_string(const config_key& key, std::string_view value, std::string_view base_directory,
                 review_options& into) {
  // One entry per string: the option's own comma splitting does not apply.
  if (key.name == "ignore") {
    into.filter.add_ignore_entry(value);
    return true;
  }
  // One item names one context: ["subscript,exec"] is refused, while ["subscript", "exec"] passes
  // this test.
  if (key.name == "skip" && value.find(',') != std::string_view::npos) return false;
  if (key.name == "baseline") {
    // Must come before front(), which is undefined on an empty view.
    if (value.empty()) return false;
    const bool relative = value.front() != '/';
    // With the base "conf/", "old.json" becomes "conf/old.json" and "/tmp/old.json" stays as it
    // is. No slash is added here, so the base has to bring its own.
    into.baseline =
        relative ? std::string(base_directory) + std::string(value) : std::string(value);
    return true;
  }
  return take_config_value(key.name, value, into);
}

// Takes the array of strings of a key; the fault of its first wrong item otherwise.
std::optional<config_fault> take_array(const config_key& key, const toml::array& items,
                                       std::string_view base_directory, review_options& into) {
  if (items.empty() && key.type == key_type::patterns)
    return fault_at(items.source(),
                    "invalid " + std::string(key.name) + " '[]' (give at least one pattern)");
  for (const toml::node& item : items) {
    const std::optional<std::string_view> text = item.value<std::string_view>();
    if (!item.is_string() || !text) return wrong_type(key, item);
    // Items before a refused one have already been taken into the options, which is why
    // apply_config_keys tries the values on a scratch object first.
    if (!take_string(key, *text, base_directory, into)) return refused(key, *text, item);
  }
  return std::nullopt;
}

// Takes one key's value into options; the fault of its value otherwise.
std::optional<config_fault> take_key(const config_key& key, const toml::node& value,
                                     std::string_view base_directory, review_options& into) {
  switch (key.type) {
    case key_type::whole_file:
      if (value.is_boolean()) {
        // No value stands for the bare option. False takes nothing and is still a valid value.
        if (value.value_or(false)) take_config_value(key.name, std::nullopt, into);
        return std::nullopt;
      }
      // What is not a boolean must be an array; the type check below words the fault by the key's
      // own type.
      [[fallthrough]];
    case key_type::strings:
    case key_type::patterns:
      if (!value.is_array()) return wrong_type(key, value);
      return take_array(key, *value.as_array(), base_directory, into);
    case key_type::boolean:
      if (!value.is_boolean()) return wrong_type(key, value);
      if (value.value_or(false)) take_config_value(key.name, std::nullopt, into);
      return std::nullopt;
    case key_type::text: {
      if (!value.is_string()) return wrong_type(key, value);
      const std::string_view text = value.value_or(std::string_view());
      if (!take_string(key, text, base_directory, into)) return refused(key, text, value);
      return std::nullopt;
    }
    case key_type::number:
      break;
  }
  if (!value.is_integer()) return wrong_type(key, value);
  // Written back as text so that the number passes the same check as other values. A float such as
  // 4.0 has already been turned away as the wrong type.
  const std::string written = std::to_string(value.value_or(std::int64_t{0}));
  if (!take_string(key, written, base_directory, into)) return refused(key, written, value);
  return std::nullopt;
}

bool comes_before(const config_fault& a, const config_fault& b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

// The number of single-character insertions, deletions and substitutions that turn
// a into b.
std::size_t levenshtein(std::string_view a, std::string_view b) {
  // Two rows of the distance table are enough: last[j] is the distance from the first i-1 bytes of
  // a to the first j bytes of b, and row[j] the same for i bytes.
  std::vector<std::size_t> last(b.size() + 1), row(b.size() + 1);
  // An empty prefix of a needs j insertions to become j bytes.
  std::iota(last.begin(), last.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j)
      row[j] =
          std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    // The finished row becomes last, so the result is in last after the loop, also for an empty a,
    // where it is b's length.
    last.swap(row);
  }
  return last[b.size()];
}

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = ascii_lower(c);
  return lowered;
}

// Placed at the key itself, not at its value.
config_fault unknown_key(const toml::key& key) {
  std::string message = "unknown key '" + std::string(key.str()) + "'";
  const std::string_view near = nearest_config_key(key.str());
  if (!near.empty()) message += " (did you mean '" + std::string(near) + "'?)";
  return fault_at(key.source(), std::move(message));
}

}  // namespace

std::string_view nearest_config_key(std::string_view key) {
  const std::string lowered = lower_case(key);
  std::string_view nearest;
  // One more than the largest distance accepted. "colour" is 1 from "color" and gets it; a key of
  // one character is at least 3 from every name and gets none.
  std::size_t nearest_distance = 3;
  for (const config_key& candidate : key_table) {
    const std::size_t distance = levenshtein(lowered, candidate.name);
    if (distance < nearest_distance) {
      nearest = candidate.name;
      nearest_distance = distance;
    }
  }
  return nearest;
}

bool apply_config_keys(const toml::table& table, std::string_view base_directory,
                       review_options& options, config_fault& fault) {
  // Every key is checked, also those the command line replaces.
  std::optional<config_fault> first;
  // Takes the values of the first pass and is then dropped, so a fault halfway leaves the caller's
  // options untouched.
  review_options checked;
  for (const auto& [name, value] : table) {
    const config_key* key = find_key(name.str());
    std::optional<config_fault> found =
        key == nullptr ? unknown_key(name) : take_key(*key, value, base_directory, checked);
    if (found && (!first || comes_before(*found, *first))) first = std::move(found);
  }
  if (first) {
    fault = std::move(*first);
    return false;
  }
  for (const auto& [name, value] : table) {
    const config_key* key = find_key(name.str());
    // key cannot be null here, as an unknown key would have returned above.
    if (!options.given.contains(key->name)) take_key(*key, value, base_directory, options);
  }
  return true;
}

}  // namespace litscan::review
