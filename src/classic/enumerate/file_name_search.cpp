#include "classic/enumerate/file_name_search.h"

#include <cstring>

namespace litscan::classic {

namespace {

// Room for the directory part of any pattern that restart keeps.
constexpr std::size_t directory_room = 64;

// Splits the pattern into the directory to read ("\" handed over as "/") and the
// name part; false when it names a drive, which this platform does not have.
bool split_pattern(std::string_view pattern, char (&directory)[directory_room],
                   std::string_view& name) {
  if (pattern.size() >= 2 && pattern[1] == ':') return false;
  const std::size_t last = pattern.find_last_of("/\\");
  if (last == std::string_view::npos) {
    std::strcpy(directory, ".");
    name = pattern;
    return true;
  }
  const std::size_t length = last == 0 ? 1 : last;  // "/X*" searches the root
  for (std::size_t i = 0; i < length; ++i) directory[i] = pattern[i] == '\\' ? '/' : pattern[i];
  directory[length] = '\0';
  name = pattern.substr(last + 1);
  return true;
}

}  // namespace

void file_name_search::restart(std::string_view pattern) {
  directory_.stop();
  fits_ = pattern.size() < sizeof pattern_;  // a longer pattern finds nothing
  pattern_length_ = fits_ ? pattern.size() : 0;
  if (pattern_length_ > 0) std::memcpy(pattern_, pattern.data(), pattern_length_);
  starting_ = true;
  name_ = {};
}

void file_name_search::stop() {
  directory_.stop();
  starting_ = false;
  name_ = {};
}

search_step file_name_search::next() {
  const bool first_step = starting_;
  if (starting_) {
    starting_ = false;
    char directory[directory_room];
    std::string_view name;
    if (!fits_ || !split_pattern({pattern_, pattern_length_}, directory, name) ||
        !directory_.start(directory, name))
      return search_step::none_found;
  }
  const char* found = directory_.next();
  if (found == nullptr) return first_step ? search_step::none_found : search_step::end;
  name_ = found;
  return search_step::found;
}

}  // namespace litscan::classic
