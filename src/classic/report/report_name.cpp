#include "classic/report/report_name.h"

namespace litscan::classic {

namespace {

// The name part is cut to this width before the stem is taken from it.
constexpr std::size_t name_part_width = 32;

// "/" separates directories here as ":" and "\" do.
bool ends_directory_part(char c) {
  return c == ':' || c == '\\' || c == '/';
}

// The characters of text up to, not including, the first "." or "*".
std::string_view name_prefix(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] != '.' && text[n] != '*') ++n;
  return text.substr(0, n);
}

}  // namespace

fixed_field<report_name_width> derive_report_name(std::string_view group, date_source fetch) {
  std::size_t dir_end = 0;
  for (std::size_t i = 0; i < group.size(); ++i)
    if (ends_directory_part(group[i])) dir_end = i + 1;
  const std::string_view name_part = group.substr(dir_end).substr(0, name_part_width);

  char date[6];
  std::string_view stem;
  if (!name_part.empty() && name_part[0] == '*') {
    fetch(date);
    stem = {date, sizeof date};
  } else {
    stem = name_prefix(name_part);
  }

  fixed_field<report_name_width> name;
  field_writer(name).append(group.substr(0, dir_end)).append(stem).append(".QRX");
  return name;
}

}  // namespace litscan::classic
