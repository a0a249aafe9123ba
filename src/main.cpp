// litscan: lists the lines of COBOL programs that hold hard-coded literals.
#include "driver/run_driver.h"
#include "driver/run_fields.h"
#include "review/run_review.h"
#include "textio/process.h"

int main(int argc, char** argv) {
  if (litscan::review::is_review_run(argc, argv)) return litscan::review::run_review(argc, argv);
  litscan::start_process(argc, argv);
  static litscan::run_fields run;
  litscan::run_litscan(run);
}
