#pragma once
// The window of the scan pool: the slots of the entries in flight, scanned on any
// thread and handed to the writer in list order, and the counts that bound it.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "review/scan_pool/scan_pool.h"

namespace litscan::review {

// One entry in flight: its report and formatted bytes, kept from entry to entry so
// that their buffers are reused.
struct pool_slot {
  file_report report;
  std::string formatted;
  bool ready = false;          // scanned, and not yet consumed
  bool out_of_memory = false;  // the scan ran out of memory: the run ends here
};

// What the scanning threads and the writer share, under one mutex.
struct pool_window {
  pool_window(std::shared_ptr<const scan_job> scanned, std::size_t window)
      : job(std::move(scanned)), slots(window) {}

  pool_slot& slot_of(std::size_t index) { return slots[index % slots.size()]; }

  std::shared_ptr<const scan_job> job;
  std::mutex mutex;
  std::condition_variable room;          // the scanners wait for room in the window
  std::condition_variable ready;         // the writer waits for its next entry
  std::condition_variable thread_ended;  // a stop waits for the threads
  std::vector<pool_slot> slots;
  std::size_t next = 0;              // the next entry to scan
  std::size_t written = 0;           // entries consumed
  std::size_t bytes_in_flight = 0;   // formatted bytes scanned and not yet consumed
  std::size_t writer_waits_for = 0;  // the entry the writer sleeps on, when it does
  bool writer_waiting = false;       // the writer sleeps on writer_waits_for
  unsigned scanners_waiting = 0;     // scanners asleep for room
  unsigned running = 0;              // threads not yet ended
  bool stop = false;
  bool out_of_memory = false;  // a thread ran out of memory before it held a slot
};

// Formatted bytes in flight beyond which no entry but the writer's next is claimed,
// so that memory stays flat however large the files.
inline constexpr std::size_t bytes_in_flight_cap = std::size_t{16} << 20;

}  // namespace litscan::review
