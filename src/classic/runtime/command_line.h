#pragma once
// The command-line text: the joined arguments less their leading option group,
// formed once at start and handed out by fetch_command_line.

#include <cstddef>
#include <string>
#include <string_view>

#include "classic/runtime/run_options.h"

namespace litscan::classic {

// The text and how much of it is still to be fetched.
struct command_line_text {
  std::string bytes;
  std::size_t remaining = 0;
  std::size_t read_position = 0;
};

// Forms the text from a command tail, applying its option group to options. The
// whole tail counts, however long. False when the option group has no ")" or is
// malformed (fatal error 155).
bool form_command_line_text(std::string_view tail, run_options& options, command_line_text& text);

// Fills the field with spaces, then copies the next part of the text into it: as
// much as fits, the rest being left for a later fetch.
void fetch_command_line(command_line_text& text, char* field, std::size_t width);

// The command line's first word: its characters up to the first space.
std::string_view first_word(std::string_view command_line);

// True when another word follows the first one.
bool more_words_follow(std::string_view command_line);

// The program arguments (argv[1] on) joined with one space each: the command tail.
std::string join_arguments(int argc, char** argv);

}  // namespace litscan::classic
