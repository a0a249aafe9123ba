#include "classic/driver/preparation.h"

#include <string>
#include <string_view>

#include "classic/driver/console_texts.h"
#include "classic/runtime/command_line.h"
#include "classic/runtime/process.h"
#include "classic/textio/platform_file.h"

namespace litscan::classic {

namespace {

constexpr std::string_view quote_the_group_note =
    "litscan: only the first word is the file group; quote the group so that the shell does not "
    "expand it";

// The word quoted for a POSIX shell, so that the command the hint shows can be
// pasted as it is whatever the name holds.
std::string shell_quoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'')
      quoted += "'\\''";  // close the quotes, an escaped quote, open them again
    else
      quoted += c;
  }
  return quoted + "'";
}

// A group that names a directory matches nothing useful in the classic run: the
// note points to the review run, which walks a tree. The run itself goes on as ever.
void note_directory_group(std::string_view group) {
  if (!platform_is_directory(std::string(group).c_str())) return;
  const std::string quoted = shell_quoted(group);
  const std::string note =
      "litscan: " + quoted + " is a directory; to review a tree, run: litscan -R " + quoted;
  show_note_on_standard_error(note.data(), note.size());
}

}  // namespace

run_request prepare_run(file_group_field& file_group) {
  // The command line is taken before the banner is shown, so that the note on an
  // unquoted group comes first on the terminal.
  fixed_field<command_line_width> command_line;
  fetch_command_line(process_command_line(), command_line.bytes, command_line.width);
  file_group.assign(first_word(command_line.view()));
  const bool wants_usage =
      file_group.is_spaces() || file_group.holds("/?") || file_group.holds("--help");
  const bool wants_version = file_group.holds("--version");
  if (!wants_usage && !wants_version) {
    if (more_words_follow(command_line.view()))
      show_note_on_standard_error(quote_the_group_note.data(), quote_the_group_note.size());
    note_directory_group(first_word(command_line.view()));
  }

  show_banner();
  if (wants_usage) {
    show_usage();
    return run_request::usage;
  }
  return wants_version ? run_request::version : run_request::scan;
}

}  // namespace litscan::classic
