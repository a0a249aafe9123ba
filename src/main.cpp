// litscan: lists the lines of COBOL programs that hold hard-coded literals.
#include "classic/driver/classic_run.h"
#include "classic/runtime/process.h"
#include "review/run_review.h"

namespace {

// True when the command line asks for a review run: its first argument begins with
// "-". Any other command line is a classic run.
bool is_review_run(int argc, char** argv) {
  return argc > 1 && argv[1][0] == '-';
}

}  // namespace

// The arguments pick the run; the classic run ends the process itself.
int main(int argc, char** argv) {
  if (is_review_run(argc, argv)) return litscan::review::run_review(argc, argv);
  litscan::classic::start_process(argc, argv);
  litscan::classic::run_classic();
}
