#pragma once
// The review run, from its command line to its exit status.

namespace litscan::review {

// Runs the review that the command line asks for and returns the exit status: 0 when
// no finding was reported, 1 when one was, 2 after a usage error, an unreadable path
// or a failed write, 64 after a break.
int run_review(int argc, char** argv);

}  // namespace litscan::review
