#include "classic/driver/preparation.h"

#include <string_view>

#include "classic/driver/console_texts.h"
#include "classic/runtime/command_line.h"
#include "classic/runtime/process.h"
#include "classic/textio/console.h"

namespace litscan::classic {

namespace {

constexpr std::string_view quote_the_group_note =
    "litscan: only the first word is the file group; quote the group so that the shell does not "
    "expand it";

// Shown after the usage screen of a bare "litscan" typed at a terminal, where a new
// user most likely wanted the other run.
constexpr std::string_view review_run_hint =
    "litscan: to review a source tree, run: litscan -R DIR ('litscan --help' shows both runs)";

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
  }

  show_banner();
  if (wants_usage) {
    show_usage();
    // Only a terminal gets the hint: scripts that read the usage screen see no change.
    if (process_has_no_arguments() && console_is_terminal())
      show_note_on_standard_error(review_run_hint.data(), review_run_hint.size());
    return run_request::usage;
  }
  return wants_version ? run_request::version : run_request::scan;
}

}  // namespace litscan::classic
