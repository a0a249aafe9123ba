/*
 * Moves the -o FILE from guarded signals to an opened destination. guard_output_signals comes
 * first; prepare_output then undoes both of its settings when the destination's way turns out not
 * to be atomic.
 */
#include "review/output_steps.h"

#include "common/break_signals.h"

namespace litscan::review {

void guard_output_signals(const std::optional<std::string>& output) {
  if (!output || *output == "-") return;
  set_closed_pipe(closed_pipe::fails_the_write);
  take_over_stray_signals();
}

output_step prepare_output(const std::optional<std::string>& output, const run_inputs& inputs,
                           const path_list& walked, output_destination& destination,
                           std::string& reason) {
  if (!output) return output_step::ready;
  destination.look_at(*output);
  // Tested before the opening, so that a FILE that is also an input is still untouched when the
  // run is refused.
  if (destination.existing() != nullptr && inputs.include(*destination.existing(), walked))
    return output_step::is_input;
  if (destination.way() != output_way::atomic) {
    // Nothing can be left behind, so the signals get their default action back.
    release_stray_signals();
    set_closed_pipe(closed_pipe::ends_the_process);
  }
  const bool opened = destination.open(reason);
  // A break outranks the result of the opening: even a successful one is reported as interrupted.
  if (break_requested()) return output_step::interrupted;
  return opened ? output_step::ready : output_step::failed;
}

}  // namespace litscan::review
