#include "review/scan_pool/scan_pool.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "common/break_signals.h"
#include "review/scan_pool/inline_scan.h"
#include "review/scan_pool/pool_window.h"

namespace litscan::review {

namespace {

using namespace std::chrono_literals;

// Entries in flight per thread: small files take a few microseconds each, so a
// deep window lets the scanners run on while the writer waits on a slow one, and
// lets the writer free many slots with one wake-up.
constexpr std::size_t window_per_thread = 16;
// How often a waiting writer looks for a break; a signal does not end a wait.
constexpr auto break_poll = 10ms;
// How long a break waits for the threads to end before leaving them behind.
constexpr auto stop_grace = 1s;
// Buffers above these sizes are given back after a big file, so that a window of
// slots that once held big files does not keep their memory.
constexpr std::size_t kept_bytes = 64 << 10;
constexpr std::size_t kept_findings = 1 << 10;

// True when the next entry may be claimed: the window has room and the bytes in
// flight are under the cap, or it is the writer's next entry, which never waits.
bool may_claim(const pool_window& window) {
  return window.next < window.written + window.slots.size() &&
         (window.bytes_in_flight < bytes_in_flight_cap || window.next == window.written);
}

// Claims the next entry once it may be claimed; false when there is none left.
bool claim_entry(pool_window& window, std::size_t& index) {
  std::unique_lock lock(window.mutex);
  const std::size_t count = window.job->paths.size();
  while (!window.stop && window.next < count && !may_claim(window)) {
    ++window.scanners_waiting;
    window.room.wait(lock);
    --window.scanners_waiting;
  }
  if (window.stop || window.next >= count) return false;
  index = window.next++;
  return true;
}

// Scans and formats one claimed entry into its slot; false when a break came or
// memory ran out, which the slot then tells the writer.
bool scan_into_slot(const scan_job& job, file_scanner& scanner, std::size_t index,
                    pool_slot& held) {
  bool scanned = false;
  try {
    scanned = scanner.scan(job.paths[index], held.report);
    held.formatted.clear();
    if (scanned) job.format->format_file(held.report, held.formatted);
  } catch (const std::bad_alloc&) {
    held.out_of_memory = true;
  }
  return scanned;
}

// Marks the slot ready, waking the writer only when it sleeps on this very entry.
void publish(pool_window& window, std::size_t index, pool_slot& held) {
  bool wake = false;
  {
    std::lock_guard lock(window.mutex);
    held.ready = true;
    window.bytes_in_flight += held.formatted.size();
    wake = window.writer_waiting && window.writer_waits_for == index;
  }
  if (wake) window.ready.notify_one();
}

void scan_entries(std::shared_ptr<pool_window> window) {
  try {
    const scan_job& job = *window->job;
    file_scanner scanner(job.settings);
    std::size_t index = 0;
    while (claim_entry(*window, index)) {
      pool_slot& held = window->slot_of(index);
      const bool scanned = scan_into_slot(job, scanner, index, held);
      publish(*window, index, held);
      if (!scanned) break;
    }
  } catch (const std::bad_alloc&) {
    // Only the scanner's own buffers can fail here, before any slot is held.
    std::lock_guard lock(window->mutex);
    window->out_of_memory = true;
    window->ready.notify_one();
  }
  {
    std::lock_guard lock(window->mutex);
    --window->running;
  }
  window->thread_ended.notify_all();
}

// Waits until the entry at index is scanned, then takes with it every ready entry
// that follows it in the window: [index, end). finished, else what ends the run.
pool_outcome wait_for_ready_run(pool_window& window, std::size_t index, std::size_t& end) {
  std::unique_lock lock(window.mutex);
  const pool_slot& first = window.slot_of(index);
  while (!first.ready && !window.out_of_memory) {
    if (break_requested()) return pool_outcome::interrupted;
    window.writer_waits_for = index;
    window.writer_waiting = true;
    window.ready.wait_for(lock, break_poll);
    window.writer_waiting = false;
  }
  if (break_requested()) return pool_outcome::interrupted;
  if (window.out_of_memory) return pool_outcome::out_of_memory;
  const std::size_t count = window.job->paths.size();
  const std::size_t last = std::min(count, window.written + window.slots.size());
  end = index + 1;
  while (end < last && window.slot_of(end).ready) ++end;
  return pool_outcome::finished;
}

// Hands the ready entries [index, end) to the consumer in order.
pool_outcome consume_run(pool_window& window, std::size_t index, std::size_t end,
                         const report_consumer& consume) {
  for (; index < end; ++index) {
    const pool_slot& held = window.slot_of(index);
    if (held.out_of_memory) return pool_outcome::out_of_memory;
    const write_status written = consume(held.report, held.formatted);
    if (written != write_status::written) return outcome_of_stopped_write(written);
  }
  return pool_outcome::finished;
}

// Frees the consumed slots [index, end) for the entries one window further on: under
// one lock, with one wake-up, and only when a scanner waits for room.
void free_run(pool_window& window, std::size_t index, std::size_t end) {
  std::size_t freed_bytes = 0;
  for (std::size_t i = index; i < end; ++i) {
    pool_slot& held = window.slot_of(i);
    freed_bytes += held.formatted.size();
    if (held.formatted.capacity() > kept_bytes) std::string().swap(held.formatted);
    if (held.report.found.findings.capacity() > kept_findings) held.report = file_report();
  }
  bool wake = false;
  {
    std::lock_guard lock(window.mutex);
    for (std::size_t i = index; i < end; ++i) window.slot_of(i).ready = false;
    window.written = end;
    window.bytes_in_flight -= freed_bytes;
    wake = window.scanners_waiting > 0;
  }
  if (wake) window.room.notify_all();
}

// Hands every entry to the consumer in list order, a run of ready entries at a time.
pool_outcome consume_in_order(pool_window& window, const report_consumer& consume) {
  const std::size_t count = window.job->paths.size();
  for (std::size_t index = 0, end = 0; index < count; index = end) {
    if (const pool_outcome waited = wait_for_ready_run(window, index, end);
        waited != pool_outcome::finished)
      return waited;
    if (const pool_outcome consumed = consume_run(window, index, end, consume);
        consumed != pool_outcome::finished)
      return consumed;
    free_run(window, index, end);
  }
  return pool_outcome::finished;
}

// Stops the threads. After a break, a thread blocked in a read (a FIFO, a slow
// device) may never come back: once the grace time is over it is left behind, and
// the shared state keeps everything it uses alive until the process ends.
void stop_threads(pool_window& window, std::vector<std::thread>& threads, bool finished) {
  std::unique_lock lock(window.mutex);
  window.stop = true;
  window.room.notify_all();
  const auto ended = [&] { return window.running == 0; };
  if (finished)
    window.thread_ended.wait(lock, ended);
  else
    window.thread_ended.wait_for(lock, stop_grace, ended);
  const bool all_ended = window.running == 0;
  lock.unlock();
  for (std::thread& thread : threads) all_ended ? thread.join() : thread.detach();
}

// As many threads as asked for, but no more than there are files to scan, nor than
// max_scan_threads; at least one, which also reports the paths that failed.
unsigned thread_count(const scan_job& job, unsigned jobs) {
  const std::size_t files = std::max<std::size_t>(job.paths.file_count(), 1);
  return static_cast<unsigned>(
      std::clamp<std::size_t>(std::min<std::size_t>(jobs, files), 1, max_scan_threads));
}

// Starts up to `threads` scanning threads; as many as the system grants.
void start_threads(const std::shared_ptr<pool_window>& window, unsigned threads,
                   std::vector<std::thread>& pool) {
  // The scanning threads take no break signal: it reaches the writer.
  const break_signals_held_off held_off;
  for (unsigned i = 0; i < threads; ++i) {
    {
      std::lock_guard lock(window->mutex);
      ++window->running;
    }
    try {
      pool.emplace_back(scan_entries, window);
    } catch (const std::system_error&) {
      std::lock_guard lock(window->mutex);
      --window->running;
      return;
    }
  }
}

}  // namespace

unsigned scanning_threads(unsigned jobs, unsigned processors) {
  if (jobs < 2) return jobs;
  return std::min(jobs, std::max(processors, 3U) - 1);
}

std::size_t scan_window(unsigned threads) {
  return std::size_t{threads} * window_per_thread;
}

pool_outcome scan_in_order(std::shared_ptr<const scan_job> job, unsigned jobs,
                           const report_consumer& consume) {
  const unsigned threads = thread_count(*job, jobs);
  // One job needs no hand-off: the calling thread scans and writes in turn.
  if (threads == 1) return scan_on_calling_thread(*job, consume);
  auto window = std::make_shared<pool_window>(std::move(job), scan_window(threads));
  std::vector<std::thread> pool;
  start_threads(window, threads, pool);
  if (pool.empty()) return pool_outcome::no_threads;
  pool_outcome outcome = pool_outcome::out_of_memory;
  try {
    outcome = consume_in_order(*window, consume);
  } catch (const std::bad_alloc&) {
    // The threads are stopped below before the run ends.
  }
  stop_threads(*window, pool, outcome == pool_outcome::finished);
  return outcome;
}

}  // namespace litscan::review
