/*
 * Derives the report's name in stages kept in the run's work fields: the group is cut into
 * directory and name part, the stem is chosen, and the pieces are joined.
 */
#include "driver/report_name.h"

#include "driver/run_fields.h"

namespace litscan {

namespace {

// "/" separates directories here as ":" and "\" do.
bool ends_directory_part(char c) {
  return c == ':' || c == '\\' || c == '/';
}

// The characters of text up to, not including, the first ".", "*" or space.
std::string_view name_prefix(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] != '.' && text[n] != '*' && text[n] != ' ') ++n;
  return text.substr(0, n);
}

}  // namespace

void derive_report_name(run_fields& run, date_source fetch) {
  const std::string_view group = run.file_group.up_to_space();
  run.dir_end = 0;
  // The last separator wins and dir_end lies one past it: "A/B/PAY*.CBL" gives 4, so "A/B/" and
  // "PAY*.CBL", whose stem is "PAY".
  for (std::size_t i = 0; i < group.size(); ++i)
    if (ends_directory_part(group[i])) run.dir_end = static_cast<unsigned>(i + 1);
  run.dir_prefix.assign(group.substr(0, run.dir_end));
  run.group_name_part.assign(group.substr(run.dir_end));

  if (run.group_name_part[0] == '*') {
    fetch(run.run_date.bytes);
    run.report_stem.assign(run.run_date.view());
  } else {
    run.report_stem.assign(name_prefix(run.group_name_part.view()));
  }

  // Cleared first so that nothing of an earlier name stays behind the new one.
  run.report_name.clear();
  field_writer(run.report_name)
      .append(run.dir_prefix.up_to_space())
      .append(run.report_stem.up_to_space())
      .append(".QRX");
}

}  // namespace litscan
