#pragma once
// The scan with one job: every entry scanned, formatted and consumed in turn on the
// calling thread, with no pool and no writer thread between them.

#include "review/scan_pool/scan_pool.h"

namespace litscan::review {

// Scans job's entries in list order on the calling thread. A break interrupts a read
// or an open that waits (a fifo), as the calling thread takes the break signals.
pool_outcome scan_on_calling_thread(const scan_job& job, const report_consumer& consume);

// The outcome of a run that the consumer's write stopped.
pool_outcome outcome_of_stopped_write(write_status written);

}  // namespace litscan::review
