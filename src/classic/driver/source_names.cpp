#include "classic/driver/source_names.h"

#include <cstring>

#include "classic/enumerate/c_getfname.h"

namespace litscan::classic {

// The group up to its first space, as far as the pattern has room, then a NUL when
// there is room for it; the rest of the field stays as it was.
void source_names::build_search_pattern(std::string_view group) {
  const std::size_t n = group.size() < search_pattern_.width ? group.size() : search_pattern_.width;
  std::memcpy(search_pattern_.bytes, group.data(), n);
  if (n < search_pattern_.width) search_pattern_.bytes[n] = '\0';
}

next_name source_names::next(std::string_view group, std::int32_t& return_code) {
  build_search_pattern(group);
  return_code = c_getfname(search_pattern_.bytes, search_mode_, found_name_.bytes, &search_status_);
  search_mode_[0] = '1';
  switch (search_status_) {
    case '0': {
      const char* name = found_name_.bytes;
      std::size_t length = 0;
      while (length < found_name_.width && name[length] != '\0' && name[length] != ' ') ++length;
      current_source_name_.assign({name, length});
      return next_name::delivered;
    }
    case '1':
      return next_name::end_of_list;
    default:
      // "9": c_getfname writes one of these three statuses on every call.
      return next_name::none_found;
  }
}

}  // namespace litscan::classic
