/*
 * Turns the program arguments into one text and hands it out in pieces. The joined tail first
 * loses its leading option group, whose items go to the run options; the rest becomes the text.
 * Each fetch then moves read_position up and remaining down by the same amount, so their sum stays
 * the text's size.
 */
#include "classic/runtime/command_line.h"

#include <cstring>

namespace litscan::classic {

namespace {

std::size_t skip_spaces(std::string_view tail, std::size_t i) {
  while (i < tail.size() && tail[i] == ' ') ++i;
  return i;
}

}  // namespace

bool form_command_line_text(std::string_view tail, run_options& options, command_line_text& text) {
  std::size_t i = skip_spaces(tail, 0);
  // A "(" that is the tail's last character is ordinary text.
  if (i + 1 < tail.size() && tail[i] == '(') {
    const std::size_t close = tail.find(')', i + 1);
    if (close == std::string_view::npos) return false;
    // For "(+S5) A.CBL", i is 0 and close is 4, so the items are the three characters "+S5" and i
    // then moves to 6, the "A".
    if (!apply_option_items(tail.substr(i + 1, close - i - 1), options)) return false;
    i = skip_spaces(tail, close + 1);
  }
  text.bytes.assign(tail.substr(i));
  if (!text.bytes.empty()) text.bytes.push_back(' ');
  text.remaining = text.bytes.size();
  text.read_position = 0;
  return true;
}

void fetch_command_line(command_line_text& text, char* field, std::size_t width) {
  std::memset(field, ' ', width);
  // Once the text is used up, k is 0 and the field stays all spaces.
  const std::size_t k = text.remaining < width ? text.remaining : width;
  std::memcpy(field, text.bytes.data() + text.read_position, k);
  text.read_position += k;
  text.remaining -= k;
}

std::string_view first_word(std::string_view command_line) {
  return command_line.substr(0, command_line.find(' '));
}

bool more_words_follow(std::string_view command_line) {
  const std::size_t first_end = command_line.find(' ');
  // Trailing spaces are no second word: "A  " gives false, "A B" true.
  return first_end != std::string_view::npos &&
         command_line.find_first_not_of(' ', first_end) != std::string_view::npos;
}

std::string join_arguments(int argc, char** argv) {
  std::string tail;
  for (int a = 1; a < argc; ++a) {
    if (a > 1) tail.push_back(' ');
    tail.append(argv[a]);
  }
  return tail;
}

}  // namespace litscan::classic
