// litscan: lists the lines of COBOL programs that hold hard-coded literals.
#include <sys/stat.h>

#include <string_view>

#include "classic/driver/classic_run.h"
#include "classic/runtime/process.h"
#include "review/run_review.h"

namespace {

// True when the command line asks for a review run. The first of these that applies
// decides: a first argument "/?", or one that opens a classic option group with "(",
// is a classic run whatever follows, since the group's words may begin with "-";
// any argument that begins with "-" ("-" and "--" too) is a review run, so options
// may follow the paths; a first argument that names an existing directory (a link
// to one included) is a review run of that tree; anything else is a classic run.
bool is_review_run(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string_view first = argv[1];
  if (first == "/?" || first.starts_with('(')) return false;
  for (int a = 1; a < argc; ++a)
    if (argv[a][0] == '-') return true;
  struct stat info {};
  return stat(argv[1], &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// The arguments pick the run; the classic run ends the process itself.
int main(int argc, char** argv) {
  if (is_review_run(argc, argv)) return litscan::review::run_review(argc, argv);
  litscan::classic::start_process(argc, argv);
  litscan::classic::run_classic();
}
