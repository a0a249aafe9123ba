#pragma once
// The widths of the run's own text fields. The console lines and the report show
// these fields padded or cut to their widths, so the widths are part of the bytes.

#include <cstddef>

#include "classic/enumerate/c_getfname.h"
#include "classic/textio/fixed_field.h"

namespace litscan::classic {

// The command line as the preparation takes it.
inline constexpr std::size_t command_line_width = 128;
// The file group: the command line's first word, cut to this width.
inline constexpr std::size_t file_group_width = 50;
// The name a source file goes by: the found name and one space. The open-failure
// line shows all of it, trailing spaces included.
inline constexpr std::size_t source_file_name_width = name_field_width + 1;
// The path a source file is opened under: the group's directory part and the name.
inline constexpr std::size_t source_path_width = file_group_width + name_field_width;

using file_group_field = fixed_field<file_group_width>;
using source_file_name_field = fixed_field<source_file_name_width>;
using source_path_field = fixed_field<source_path_width>;

}  // namespace litscan::classic
