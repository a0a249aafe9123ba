#include "enumerate/source_names.h"

#include <cstring>

#include "driver/run_fields.h"
#include "enumerate/c_getfname.h"
#include "textio/console.h"
#include "textio/process.h"

namespace litscan {

namespace {

// The group up to its first space, as far as the pattern has room, then a NUL when
// there is room for it; the rest of the field stays as it was.
void build_search_pattern(run_fields& run) {
  const std::string_view group = run.file_group.up_to_space();
  const std::size_t n =
      group.size() < run.search_pattern.width ? group.size() : run.search_pattern.width;
  std::memcpy(run.search_pattern.bytes, group.data(), n);
  if (n < run.search_pattern.width) run.search_pattern.bytes[n] = '\0';
}

[[noreturn]] void stop_with(run_fields& run, const char* message) {
  console_show_line(message, std::strlen(message));
  end_run(run.return_code);
}

}  // namespace

void fetch_next_source_name(run_fields& run) {
  build_search_pattern(run);
  run.return_code = c_getfname(run.search_pattern.bytes, run.search_mode, run.found_name.bytes,
                               &run.search_status);
  run.search_mode[0] = '1';
  switch (run.search_status) {
    case '0': {
      const char* name = run.found_name.bytes;
      std::size_t length = 0;
      while (length < run.found_name.width && name[length] != '\0' && name[length] != ' ') ++length;
      run.current_source_name.assign({name, length});
      break;
    }
    case '1':
      run.more_files = false;
      break;
    case '9':
      stop_with(run, ">>>>> Tirget File not Found");
    default:
      stop_with(run, ">>>>> error at c_getfname");
  }
}

}  // namespace litscan
