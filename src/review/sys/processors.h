#pragma once
// How many processors the run may scan on.

namespace litscan::review {

// The number of processors online, at least 1.
unsigned online_processors();

}  // namespace litscan::review
