#pragma once
// Parallel scanning: a pool of threads scans and formats the entries of the path
// list, while the calling thread hands each entry's report to a consumer in list
// order. At most a bounded window of entries, and of formatted bytes, is in flight,
// so memory does not grow with the tree. With one job the calling thread does it all.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "review/file_scan/file_report.h"
#include "review/file_scan/file_scanner.h"
#include "review/output/output_sink.h"
#include "review/output/report_format.h"
#include "review/walk/path_list.h"

namespace litscan::review {

// Everything the scanning threads read. The pool shares it with them, so that a
// thread still blocked in a read when a break ends the run never outlives it.
struct scan_job {
  path_list paths;
  scan_settings settings;
  std::shared_ptr<const report_format> format;
};

// Takes one entry's report and its formatted bytes; anything but written stops the run.
using report_consumer = std::function<write_status(const file_report&, std::string_view formatted)>;

enum class pool_outcome : std::uint8_t {
  finished,       // every entry was consumed
  interrupted,    // a break came
  stopped,        // the consumer's output failed
  no_threads,     // the system would start no thread
  out_of_memory,  // a thread could not get the memory it asked for
};

// The threads that scanning the job takes at most, however many jobs are asked for.
inline constexpr unsigned max_scan_threads = 64;

// The scanning threads for `jobs` jobs on a machine of `processors` online
// processors: no more than one per processor but one, which the writer keeps for
// itself (when every processor scans, the writer waits for one and every job count
// past that runs slower), yet two when two or more jobs are asked for.
unsigned scanning_threads(unsigned jobs, unsigned processors);

// The entries that may be in flight at once, scanned and not yet consumed, with
// that many scanning threads.
std::size_t scan_window(unsigned threads);

// Scans job's entries on up to `jobs` threads (bounded by the number of entries and
// by max_scan_threads) and consumes their reports in list order.
pool_outcome scan_in_order(std::shared_ptr<const scan_job> job, unsigned jobs,
                           const report_consumer& consume);

}  // namespace litscan::review
