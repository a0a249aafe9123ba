#pragma once
// The file loop's side of the enumeration: the four fields of c_getfname's contract,
// the search pattern built from the group, and the name the last call gave.

#include <cstdint>
#include <string_view>

#include "classic/enumerate/c_getfname.h"
#include "classic/textio/fixed_field.h"

namespace litscan::classic {

// What one call of the enumeration gave the file loop.
enum class next_name : std::uint8_t {
  delivered,    // name() holds the next file of the group
  end_of_list,  // no further file
  none_found,   // the group matches no file
};

class source_names {
 public:
  // Calls c_getfname for the next file of group (its characters up to the first
  // space); the call's number goes to return_code.
  next_name next(std::string_view group, std::int32_t& return_code);

  // The name delivered last: the found name up to its NUL or first space.
  const fixed_field<name_field_width>& name() const { return current_source_name_; }

 private:
  void build_search_pattern(std::string_view group);

  fixed_field<name_field_width> search_pattern_;
  char search_mode_[2] = {'0', '\0'};
  fixed_field<name_field_width> found_name_;
  char search_status_ = ' ';
  fixed_field<name_field_width> current_source_name_;
};

}  // namespace litscan::classic
