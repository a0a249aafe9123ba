// litscan: lists the lines of COBOL programs that hold hard-coded literals.
#include "driver/classic_run.h"
#include "runtime/process.h"

int main(int argc, char** argv) {
  litscan::start_process(argc, argv);
  litscan::run_classic();
}
