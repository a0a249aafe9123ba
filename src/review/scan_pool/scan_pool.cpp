#include "review/scan_pool/scan_pool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "common/break_signals.h"

namespace litscan::review {

namespace {

using namespace std::chrono_literals;

// Entries in flight per thread: enough that a thread rarely waits on a slow file's
// turn. Each slot keeps the buffers of the largest file it has held, so the window's
// memory grows with the tree until every slot has held a large file: a smaller window
// keeps that growth small.
constexpr std::size_t window_per_thread = 2;
// How often a waiting writer looks for a break; a signal does not end a wait.
constexpr auto break_poll = 10ms;
// How long a break waits for the threads to end before leaving them behind.
constexpr auto stop_grace = 1s;
// Buffers above these sizes are given back after a big file, to keep memory flat.
constexpr std::size_t kept_bytes = 1 << 20;
constexpr std::size_t kept_findings = 1 << 14;

struct slot {
  file_report report;
  std::string formatted;
  bool ready = false;
  bool out_of_memory = false;  // the scan ran out of memory: the run ends here
};

struct pool_state {
  explicit pool_state(std::shared_ptr<const scan_job> scanned, std::size_t window)
      : job(std::move(scanned)), slots(window) {}

  std::shared_ptr<const scan_job> job;
  std::mutex mutex;
  std::condition_variable slot_freed;    // the threads wait for room in the window
  std::condition_variable report_ready;  // the writer waits for its next entry
  std::condition_variable thread_ended;
  std::vector<slot> slots;
  std::size_t next = 0;     // the next entry to scan
  std::size_t written = 0;  // entries consumed
  unsigned running = 0;     // threads not yet ended
  bool stop = false;
  bool out_of_memory = false;  // a thread ran out of memory before it held a slot
};

// Claims the next entry once the window has room; false when there is none left.
bool claim_entry(pool_state& state, std::size_t& index) {
  std::unique_lock lock(state.mutex);
  const std::size_t count = state.job->paths.size();
  state.slot_freed.wait(lock, [&] {
    return state.stop || state.next >= count || state.next < state.written + state.slots.size();
  });
  if (state.stop || state.next >= count) return false;
  index = state.next++;
  return true;
}

// Scans and formats one claimed entry into its slot; false when a break came or
// memory ran out, which the slot then tells the writer.
bool scan_into_slot(const scan_job& job, file_scanner& scanner, std::size_t index, slot& held) {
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

// Scans entries until none is left, the run stops, or a scan fails to finish.
void scan_claimed(pool_state& state) {
  const scan_job& job = *state.job;
  file_scanner scanner(job.settings);
  std::size_t index = 0;
  while (claim_entry(state, index)) {
    slot& held = state.slots[index % state.slots.size()];
    const bool scanned = scan_into_slot(job, scanner, index, held);
    {
      std::lock_guard lock(state.mutex);
      held.ready = true;
    }
    state.report_ready.notify_one();
    if (!scanned) break;
  }
}

void scan_entries(std::shared_ptr<pool_state> state) {
  try {
    scan_claimed(*state);
  } catch (const std::bad_alloc&) {
    // Only the scanner's own buffers can fail here, before any slot is held.
    std::lock_guard lock(state->mutex);
    state->out_of_memory = true;
  }
  {
    std::lock_guard lock(state->mutex);
    --state->running;
  }
  state->thread_ended.notify_all();
}

// Waits until the slot's entry is scanned: finished once it is, else interrupted by a
// break or out of memory.
pool_outcome wait_for_report(pool_state& state, const slot& held) {
  std::unique_lock lock(state.mutex);
  while (!held.ready && !state.out_of_memory) {
    if (break_requested()) return pool_outcome::interrupted;
    state.report_ready.wait_for(lock, break_poll);
  }
  if (break_requested()) return pool_outcome::interrupted;
  if (state.out_of_memory || held.out_of_memory) return pool_outcome::out_of_memory;
  return pool_outcome::finished;
}

// Frees a consumed slot for the entry one window further on.
void free_slot(pool_state& state, slot& held) {
  if (held.formatted.capacity() > kept_bytes) std::string().swap(held.formatted);
  if (held.report.found.findings.capacity() > kept_findings) held.report = file_report();
  {
    std::lock_guard lock(state.mutex);
    held.ready = false;
    ++state.written;
  }
  // One slot more makes room for one entry more.
  state.slot_freed.notify_one();
}

// Hands the entries to the consumer in list order, one slot at a time.
pool_outcome consume_in_order(pool_state& state, const report_consumer& consume) {
  const std::size_t count = state.job->paths.size();
  for (std::size_t index = 0; index < count; ++index) {
    slot& held = state.slots[index % state.slots.size()];
    if (const pool_outcome waited = wait_for_report(state, held); waited != pool_outcome::finished)
      return waited;
    const write_status written = consume(held.report, held.formatted);
    if (written != write_status::written)
      return written == write_status::interrupted || break_requested() ? pool_outcome::interrupted
                                                                       : pool_outcome::stopped;
    free_slot(state, held);
  }
  return pool_outcome::finished;
}

// Stops the threads. After a break, a thread blocked in a read (a FIFO, a slow
// device) may never come back: once the grace time is over it is left behind, and
// the shared state keeps everything it uses alive until the process ends.
void stop_threads(pool_state& state, std::vector<std::thread>& threads, bool finished) {
  std::unique_lock lock(state.mutex);
  state.stop = true;
  state.slot_freed.notify_all();
  const auto ended = [&] { return state.running == 0; };
  if (finished)
    state.thread_ended.wait(lock, ended);
  else
    state.thread_ended.wait_for(lock, stop_grace, ended);
  const bool all_ended = state.running == 0;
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
void start_threads(const std::shared_ptr<pool_state>& state, unsigned threads,
                   std::vector<std::thread>& pool) {
  // The scanning threads take no break signal: it reaches the writer.
  const break_signals_held_off held_off;
  for (unsigned i = 0; i < threads; ++i) {
    {
      std::lock_guard lock(state->mutex);
      ++state->running;
    }
    try {
      pool.emplace_back(scan_entries, state);
    } catch (const std::system_error&) {
      std::lock_guard lock(state->mutex);
      --state->running;
      return;
    }
  }
}

}  // namespace

std::size_t scan_window(unsigned threads) {
  return std::size_t{threads} * window_per_thread;
}

pool_outcome scan_in_order(std::shared_ptr<const scan_job> job, unsigned jobs,
                           const report_consumer& consume) {
  const unsigned threads = thread_count(*job, jobs);
  auto state = std::make_shared<pool_state>(std::move(job), scan_window(threads));
  std::vector<std::thread> pool;
  start_threads(state, threads, pool);
  if (pool.empty()) return pool_outcome::no_threads;
  pool_outcome outcome = pool_outcome::out_of_memory;
  try {
    outcome = consume_in_order(*state, consume);
  } catch (const std::bad_alloc&) {
    // The threads are stopped below before the run ends.
  }
  stop_threads(*state, pool, outcome == pool_outcome::finished);
  return outcome;
}

}  // namespace litscan::review
