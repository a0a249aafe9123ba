#pragma once
// Opening and closing the files the review run reads: sources and baselines.

#include "review/sys/sys_result.h"

namespace litscan::review {

// Opens a file for reading; gives its descriptor.
sys_result<int> open_source(const char* path);
// Closes a file opened with open_source.
void close_source(int descriptor);

}  // namespace litscan::review
