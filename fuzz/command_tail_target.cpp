// Fuzz target: a COBSW value and program arguments, through the option items, the
// command-line text, the 128-character command line, the file group and the report
// name. Fields the run hands in are exactly their width on the heap, so any access
// past them is caught; the results are compared with a plain reading of the rules.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "classic/report/report_name.h"
#include "classic/runtime/command_line.h"
#include "classic/runtime/run_options.h"
#include "classic/textio/fixed_field.h"

namespace {

constexpr std::size_t command_line_width = 128;
constexpr std::size_t cobsw_limit = 127;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void fixed_date(char out[6]) {
  for (int i = 0; i < 6; ++i) out[i] = "000315"[i];
}

std::size_t skip_spaces(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The command-line text as the rules form it: spaces skipped, a leading option group
// applied and dropped, spaces skipped again, one space behind a non-empty rest.
// False when the group has no ")" or is malformed.
bool reference_text(std::string_view tail, litscan::classic::run_options& options,
                    std::string& text) {
  std::size_t i = skip_spaces(tail, 0);
  if (i < tail.size() && tail[i] == '(' && i + 1 < tail.size()) {
    const std::size_t close = tail.find(')', i + 1);
    if (close == std::string_view::npos) return false;
    if (!litscan::classic::apply_option_items(tail.substr(i + 1, close - i - 1), options))
      return false;
    i = skip_spaces(tail, close + 1);
  }
  text = std::string(tail.substr(i));
  if (!text.empty()) text.push_back(' ');
  return true;
}

bool separates_directory(char c) {
  return c == ':' || c == '\\' || c == '/';
}

// The report name from a file group, step by step as the naming rules say.
std::string reference_report_name(std::string_view group) {
  group = group.substr(0, group.find(' '));
  std::size_t dir_end = 0;
  for (std::size_t i = 0; i < group.size(); ++i)
    if (separates_directory(group[i])) dir_end = i + 1;
  const std::string_view dir_prefix = group.substr(0, dir_end);
  const std::string_view name_part = group.substr(dir_end).substr(0, 32);
  std::string stem;
  if (!name_part.empty() && name_part[0] == '*')
    stem = "000315";
  else
    stem = std::string(name_part.substr(0, name_part.find_first_of(".* ")));
  std::string name = std::string(dir_prefix) + stem + ".QRX";
  name.resize(32, ' ');
  return name;
}

// Splits the input at its first newline into a COBSW value and the arguments, which
// are separated by NUL bytes.
void split_input(std::string_view input, std::string& cobsw, std::vector<std::string>& args) {
  const std::size_t newline = input.find('\n');
  cobsw = std::string(input.substr(0, newline));
  std::string_view rest = newline == std::string_view::npos ? "" : input.substr(newline + 1);
  args = {"litscan"};
  for (;;) {
    const std::size_t nul = rest.find('\0');
    args.emplace_back(rest.substr(0, nul));
    if (nul == std::string_view::npos) break;
    rest = rest.substr(nul + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return -1;
  std::string cobsw;
  std::vector<std::string> args;
  split_input({reinterpret_cast<const char*>(data), size}, cobsw, args);

  litscan::classic::run_options options;
  if (cobsw.size() <= cobsw_limit) litscan::classic::apply_option_items(cobsw, options);

  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::string expected_tail;
  for (std::size_t a = 1; a < args.size(); ++a) expected_tail += (a > 1 ? " " : "") + args[a];
  const std::string tail =
      litscan::classic::join_arguments(static_cast<int>(argv.size()), argv.data());
  require(tail == expected_tail, "arguments joined with one space each, nothing cut");
  const std::string_view tail_view(tail);

  litscan::classic::run_options expected_options = options;
  std::string expected_text;
  const bool expected_ok = reference_text(tail_view, expected_options, expected_text);
  litscan::classic::command_line_text text;
  const bool ok = litscan::classic::form_command_line_text(tail_view, options, text);
  require(ok == expected_ok, "option group accepted or refused as the rules say");
  if (!ok) return 0;
  require(text.bytes == expected_text && text.remaining == expected_text.size(),
          "command-line text");
  require(std::memcmp(options.letters, expected_options.letters, sizeof options.letters) == 0,
          "option group applied");

  std::vector<char> field(command_line_width);
  litscan::classic::fetch_command_line(text, field.data(), field.size());
  std::string expected_field = expected_text.substr(0, command_line_width);
  expected_field.resize(command_line_width, ' ');
  require(std::string_view(field.data(), field.size()) == expected_field, "command line field");
  std::vector<char> second(command_line_width);
  litscan::classic::fetch_command_line(text, second.data(), second.size());
  std::string expected_second =
      expected_text.size() > command_line_width ? expected_text.substr(command_line_width) : "";
  expected_second = expected_second.substr(0, command_line_width);
  expected_second.resize(command_line_width, ' ');
  require(std::string_view(second.data(), second.size()) == expected_second,
          "a second fetch delivers what the first left over");

  const litscan::classic::fixed_field<50> file_group(
      litscan::classic::first_word({field.data(), field.size()}));
  std::string expected_group = expected_field.substr(0, expected_field.find(' ')).substr(0, 50);
  expected_group.resize(50, ' ');
  require(file_group.view() == expected_group, "file group is the first word, cut to 50");

  const litscan::classic::fixed_field<litscan::classic::report_name_width> report_name =
      litscan::classic::derive_report_name(file_group.up_to_space(), fixed_date);
  require(report_name.view() == reference_report_name(file_group.view()),
          "report name derived as the naming rules say");
  return 0;
}
