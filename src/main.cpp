// litscan: lists the lines of COBOL programs that hold hard-coded literals.
#include "driver/classic_run.h"
#include "review/run_review.h"
#include "runtime/process.h"

// A command line whose first argument begins with "-" is a review run; any other is
// the classic run.
int main(int argc, char** argv) {
  if (litscan::review::is_review_run(argc, argv)) return litscan::review::run_review(argc, argv);
  litscan::start_process(argc, argv);
  litscan::run_classic();
}
