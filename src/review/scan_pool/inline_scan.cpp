/*
 * Scans, formats and hands over the entries one by one with a single scanner, report and byte
 * buffer, so the first break, unsuccessful write or memory shortage ends the run and leaves later
 * entries unscanned.
 */
#include "review/scan_pool/inline_scan.h"

#include <new>
#include <string>

#include "common/break_signals.h"

namespace litscan::review {

pool_outcome outcome_of_stopped_write(write_status written) {
  // A write that failed while a break is pending counts as interrupted, so the caller reports a
  // break and not an output error.
  return written == write_status::interrupted || break_requested() ? pool_outcome::interrupted
                                                                   : pool_outcome::stopped;
}

pool_outcome scan_on_calling_thread(const scan_job& job, const report_consumer& consume) {
  try {
    file_scanner scanner(job.settings);
    file_report report;
    std::string formatted;
    for (std::size_t index = 0; index < job.paths.size(); ++index) {
      if (break_requested()) return pool_outcome::interrupted;
      const bool scanned = scanner.scan(job.paths[index], report);
      // A break that cut an open or a read short leaves an entry that is not reported.
      if (!scanned || break_requested()) return pool_outcome::interrupted;
      formatted.clear();
      job.format->format_file(report, formatted);
      const write_status written = consume(report, formatted);
      if (written != write_status::written) return outcome_of_stopped_write(written);
    }
  } catch (const std::bad_alloc&) {
    // Also covers memory running out while the scanner is built or inside consume.
    return pool_outcome::out_of_memory;
  }
  // An empty path list gets here too, without consume being called.
  return pool_outcome::finished;
}

}  // namespace litscan::review
