#include "enumerate/c_getfname.h"

#include <cstring>
#include <string_view>

#include "enumerate/directory_search.h"

namespace litscan {

namespace {

// The routine's one private search record.
directory_search search;

// Splits the pattern into the directory to read ("\" handed over as "/") and the
// name part; false when it names a drive, which this platform does not have.
bool split_pattern(std::string_view pattern, char* directory, std::string_view& name) {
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

bool start_search(const char* search_pattern) {
  // A pattern with no NUL within its 32 bytes was cut: it is not searched for.
  const void* end = std::memchr(search_pattern, '\0', name_field_width);
  if (end == nullptr) return false;
  const std::string_view pattern(search_pattern, static_cast<const char*>(end) - search_pattern);
  char directory[name_field_width + 1];
  std::string_view name;
  return split_pattern(pattern, directory, name) && search.start(directory, name);
}

// Copies a name, cut to 31 bytes, and its NUL; bytes behind the NUL are kept.
void deliver(const char* name, char* found_name) {
  std::size_t length = std::strlen(name);
  if (length > name_field_width - 1) length = name_field_width - 1;
  std::memcpy(found_name, name, length);
  found_name[length] = '\0';
}

}  // namespace

int c_getfname(const char* search_pattern, const char* search_mode, char* found_name,
               char* search_status) {
  const bool new_search = search_mode[0] == '0';
  if (new_search && !start_search(search_pattern)) {
    search.stop();
    *search_status = '9';
    return 1;
  }
  const char* name = search.next();
  if (name == nullptr) {
    *search_status = new_search ? '9' : '1';
    return new_search ? 1 : 0;
  }
  deliver(name, found_name);
  *search_status = '0';
  return 0;
}

}  // namespace litscan
