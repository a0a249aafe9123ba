#include "classic/enumerate/c_getfname.h"

#include <cstring>
#include <string_view>

#include "classic/enumerate/file_name_search.h"

namespace litscan::classic {

namespace {

// The routine's one private search record.
file_name_search search;

// Copies a name, cut to 31 bytes, and its NUL; bytes behind the NUL are kept.
void deliver(std::string_view name, char* found_name) {
  const std::size_t length = name.size() < name_field_width ? name.size() : name_field_width - 1;
  std::memcpy(found_name, name.data(), length);
  found_name[length] = '\0';
}

}  // namespace

int c_getfname(const char* search_pattern, const char* search_mode, char* found_name,
               char* search_status) {
  if (search_mode[0] == '0') {
    // A pattern with no NUL within its 32 bytes was cut: it is not searched for.
    const void* end = std::memchr(search_pattern, '\0', name_field_width);
    if (end == nullptr) {
      search.stop();
      *search_status = '9';
      return 1;
    }
    search.restart(
        {search_pattern, static_cast<std::size_t>(static_cast<const char*>(end) - search_pattern)});
  }
  switch (search.next()) {
    case search_step::found:
      deliver(search.name(), found_name);
      *search_status = '0';
      return 0;
    case search_step::end:
      *search_status = '1';
      return 0;
    case search_step::none_found:
      break;
  }
  *search_status = '9';
  return 1;
}

}  // namespace litscan::classic
