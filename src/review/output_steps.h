#pragma once
// The run's -o FILE from the command line to its opening: the signals that must not
// end the run while a temporary file may exist, then, once the walk is done, the
// check that FILE is no input, and the opening.

#include <cstdint>
#include <optional>
#include <string>

#include "review/output/output_destination.h"
#include "review/walk/path_list.h"
#include "review/walk/run_inputs.h"

namespace litscan::review {

// Called once the options are taken: with an -o FILE that may be written under a
// temporary name, a closed stderr fails the write of a message instead of ending
// the run, and the signals that would end it by their default action are breaks.
void guard_output_signals(const std::optional<std::string>& output);

// What became of preparing the output.
enum class output_step : std::uint8_t {
  ready,        // the output is open, or is standard output
  is_input,     // FILE is one of the run's inputs: nothing was touched
  failed,       // FILE, or its temporary file, cannot be opened: reason says why
  interrupted,  // a break came
};

// Looks at FILE, checks it against the inputs and the walked files, gives the
// signals back their default action unless FILE is written under a temporary name,
// and opens it. Without an -o FILE the output is standard output.
output_step prepare_output(const std::optional<std::string>& output, const run_inputs& inputs,
                           const path_list& walked, output_destination& destination,
                           std::string& reason);

}  // namespace litscan::review
