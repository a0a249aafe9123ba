/*
 * Decides which findings are reported, from the lists of --skip and --ignore. An ignore entry is
 * sorted by its form when it is added, numbers normalised and strings as bare content, and keeps()
 * brings a finding to the same form before the lookup, so both sides must go on normalising alike.
 */
#include "review/lex/finding_filter.h"

#include "review/lex/numeric_literal.h"
#include "review/lex/string_literal.h"

namespace litscan::review {
namespace {

// Calls each(item) for every comma-separated item of list, empty items included.
template <typename Each>
void for_each_item(std::string_view list, Each each) {
  for (;;) {
    // An empty list still gives one empty item, and "a," gives "a" and an empty one.
    const std::size_t comma = list.find(',');
    each(list.substr(0, comma));
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

bool holds(const text_set& values, std::string_view value) {
  return values.find(value) != values.end();
}

}  // namespace

bool finding_filter::add_skip(std::string_view list) {
  // Gathered in locals first, so that "exec,other" fails without setting skip_exec_.
  bool subscript = false;
  bool exec = false;
  bool valid = true;
  for_each_item(list, [&](std::string_view item) {
    if (item == "subscript")
      subscript = true;
    else if (item == "exec")
      exec = true;
    else
      valid = false;
  });
  if (!valid) return false;
  skip_subscript_ |= subscript;
  skip_exec_ |= exec;
  return true;
}

void finding_filter::add_ignore(std::string_view list) {
  // Quotes do not protect a comma here: 'a,b' is cut into 'a and b', each taken as bare content.
  for_each_item(list, [this](std::string_view item) { add_ignore_entry(item); });
}

void finding_filter::add_ignore_entry(std::string_view entry) {
  // Numbers come first, so 12 leaves out numbers only; the string needs its quotes, as in '12'.
  if (is_numeric_literal(entry)) {
    ignored_numbers_.insert(normalise_number(entry));
  } else if (entry.size() >= 2 && (entry[0] == '"' || entry[0] == '\'') &&
             entry.back() == entry[0]) {
    std::string content;
    append_undoubled(content, entry.substr(1, entry.size() - 2), entry[0]);
    ignored_strings_.insert(std::move(content));
  } else {
    ignored_strings_.emplace(entry);
  }
}

bool finding_filter::keeps(const finding& f) const {
  if (f.context == literal_context::subscript && skip_subscript_) return false;
  if (f.context == literal_context::exec && skip_exec_) return false;
  if (f.kind == literal_kind::number)
    return ignored_numbers_.empty() || !holds(ignored_numbers_, normalise_number(f.value));
  return !holds(ignored_strings_, f.string_content);
}

}  // namespace litscan::review
