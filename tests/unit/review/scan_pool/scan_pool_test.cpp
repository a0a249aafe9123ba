// The scan pool on real files: reports come out in list order for any number of
// jobs, no more entries nor formatted bytes are in flight than the window holds, a
// consumer's failure or exhausted memory stops the run, and a break ends a wait for
// a file that never comes.
#include "review/scan_pool/scan_pool.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "common/break_signals.h"
#include "review/scan_pool/pool_window.h"
#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

// A format that writes each file's path on a line, and counts the files formatted
// and not yet consumed; it throws std::bad_alloc for the file named starve_at.
class counting_format final : public report_format {
 public:
  void format_file(const file_report& file, std::string& out) const override {
    if (file.path == starve_at) throw std::bad_alloc();
    const std::size_t now = ++in_flight;
    std::size_t seen = most_in_flight.load();
    while (now > seen && !most_in_flight.compare_exchange_weak(seen, now)) {
    }
    out.append(file.path).push_back('\n');
  }

  std::string starve_at;
  mutable std::atomic<std::size_t> in_flight{0};
  mutable std::atomic<std::size_t> most_in_flight{0};
};

// A job over count small programs F0000.cbl... in dir, in that order.
std::shared_ptr<scan_job> make_job(const temp_dir& dir, int count,
                                   std::shared_ptr<const report_format> format) {
  auto job = std::make_shared<scan_job>();
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%04d.cbl", i);
    const std::string path = dir.write(name, "000100 PROCEDURE DIVISION.\n       DISPLAY 'X'.\n");
    job->paths.add_file(path, name);
  }
  job->format = std::move(format);
  return job;
}

// What the consumer saw.
struct consumed {
  std::string bytes;
  std::vector<std::string> paths;
};

TEST(ReviewScanPool, ReportsComeInListOrderForAnyJobs) {
  temp_dir dir;
  auto format = std::make_shared<counting_format>();
  const auto job = make_job(dir, 150, format);
  std::string expected;
  for (std::size_t i = 0; i < job->paths.size(); ++i)
    expected.append(job->paths[i].shown).push_back('\n');
  for (const unsigned jobs : {1u, 2u, 3u, 8u, 64u, 500u}) {
    consumed seen;
    const pool_outcome outcome =
        scan_in_order(job, jobs, [&](const file_report& file, std::string_view formatted) {
          --format->in_flight;
          seen.bytes.append(formatted);
          seen.paths.emplace_back(file.path);
          return write_status::written;
        });
    EXPECT_EQ(outcome, pool_outcome::finished) << jobs << " jobs";
    EXPECT_EQ(seen.bytes, expected) << jobs << " jobs";
  }
}

TEST(ReviewScanPool, TheWriterKeepsAProcessorWhenEveryProcessorWouldScan) {
  struct case_row {
    unsigned jobs, processors, threads;
  };
  const case_row rows[] = {
      {1, 15, 1}, {2, 15, 2}, {14, 15, 14}, {15, 15, 14}, {64, 15, 14}, {1, 1, 1}, {2, 1, 2},
      {8, 1, 2},  {2, 2, 2},  {3, 2, 2},    {3, 4, 3},    {4, 4, 3},    {0, 4, 0},
  };
  for (const case_row& row : rows)
    EXPECT_EQ(scanning_threads(row.jobs, row.processors), row.threads)
        << row.jobs << " jobs on " << row.processors << " processors";
}

TEST(ReviewScanPool, NoMoreEntriesInFlightThanTheWindow) {
  temp_dir dir;
  auto format = std::make_shared<counting_format>();
  const auto job = make_job(dir, 400, format);
  for (const unsigned jobs : {1u, 4u}) {
    format->most_in_flight = 0;
    bool first = true;
    const pool_outcome outcome =
        scan_in_order(job, jobs, [&](const file_report&, std::string_view) {
          // A slow first file lets the scanners run ahead until the window is full.
          if (first) std::this_thread::sleep_for(std::chrono::milliseconds(100));
          first = false;
          --format->in_flight;
          return write_status::written;
        });
    EXPECT_EQ(outcome, pool_outcome::finished);
    EXPECT_LE(format->most_in_flight.load(), scan_window(jobs)) << jobs << " jobs";
    EXPECT_GE(format->most_in_flight.load(), 1u);
  }
}

// A format that writes `size` bytes for each file, and keeps the most bytes that were
// formatted and not yet consumed at once.
class sized_format final : public report_format {
 public:
  explicit sized_format(std::size_t size) : size_(size) {}
  void format_file(const file_report&, std::string& out) const override {
    out.append(size_, 'x');
    const std::size_t now = in_flight += size_;
    std::size_t seen = most_in_flight.load();
    while (now > seen && !most_in_flight.compare_exchange_weak(seen, now)) {
    }
  }

  mutable std::atomic<std::size_t> in_flight{0};
  mutable std::atomic<std::size_t> most_in_flight{0};

 private:
  std::size_t size_;
};

TEST(ReviewScanPool, FormattedBytesInFlightStayNearTheCap) {
  temp_dir dir;
  constexpr std::size_t file_bytes = 2 << 20;
  constexpr unsigned jobs = 4;
  auto format = std::make_shared<sized_format>(file_bytes);
  // More files than the cap holds, and fewer than the window: only the cap bounds them.
  const auto job = make_job(dir, 40, format);
  ASSERT_LT(job->paths.size(), scan_window(jobs));
  bool first = true;
  const pool_outcome outcome = scan_in_order(job, jobs, [&](const file_report&, std::string_view) {
    if (first) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    first = false;
    format->in_flight -= file_bytes;
    return write_status::written;
  });
  EXPECT_EQ(outcome, pool_outcome::finished);
  // A claim is taken while the bytes are under the cap: each thread may add one file.
  EXPECT_LE(format->most_in_flight.load(), bytes_in_flight_cap + jobs * file_bytes);
  EXPECT_GE(format->most_in_flight.load(), bytes_in_flight_cap);
}

TEST(ReviewScanPool, FailedOutputStopsTheRunAtThatFile) {
  temp_dir dir;
  auto format = std::make_shared<counting_format>();
  const auto job = make_job(dir, 100, format);
  for (const unsigned jobs : {1u, 4u}) {
    int calls = 0;
    const pool_outcome outcome =
        scan_in_order(job, jobs, [&](const file_report&, std::string_view) {
          return ++calls == 3 ? write_status::failed : write_status::written;
        });
    EXPECT_EQ(outcome, pool_outcome::stopped);
    EXPECT_EQ(calls, 3);
  }
}

TEST(ReviewScanPool, ExhaustedMemoryOnAScanEndsTheRunInItsPlace) {
  temp_dir dir;
  auto format = std::make_shared<counting_format>();
  const auto job = make_job(dir, 60, format);
  format->starve_at = std::string(job->paths[41].shown);
  for (const unsigned jobs : {1u, 2u, 8u}) {
    std::vector<std::string> paths;
    const pool_outcome outcome =
        scan_in_order(job, jobs, [&](const file_report& file, std::string_view) {
          paths.emplace_back(file.path);
          return write_status::written;
        });
    EXPECT_EQ(outcome, pool_outcome::out_of_memory) << jobs << " jobs";
    ASSERT_EQ(paths.size(), 41u) << jobs << " jobs";
    EXPECT_EQ(paths.back(), job->paths[40].shown);
  }
}

// In a child process, as the break cannot be taken back: the first file is a fifo
// that nobody opens for writing, so its scan waits until the break comes.
int outcome_of_a_break_while_waiting(unsigned jobs) {
  take_over_break_signals(closed_pipe::fails_the_write);
  temp_dir dir;
  auto job = make_job(dir, 3, std::make_shared<counting_format>());
  const std::string fifo = dir.file("STUCK.cbl");
  if (mkfifo(fifo.c_str(), 0600) != 0) return 10;
  path_list paths;
  paths.add_file(fifo, "STUCK.cbl");
  for (std::size_t i = 0; i < job->paths.size(); ++i)
    paths.add_file(job->paths[i].opened, job->paths[i].shown);
  job->paths = std::move(paths);
  // The break is sent again until the run ends: one that comes just before the open
  // begins to wait finds nothing to interrupt.
  std::atomic<bool> ended{false};
  std::thread breaker([&ended] {
    const break_signals_held_off held_off;
    while (!ended) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      kill(getpid(), SIGINT);
    }
  });
  int consumed = 0;
  const pool_outcome outcome = scan_in_order(job, jobs, [&](const file_report&, std::string_view) {
    ++consumed;
    return write_status::written;
  });
  ended = true;
  breaker.join();
  return outcome == pool_outcome::interrupted && consumed == 0 ? 0 : 20;
}

TEST(ReviewScanPoolDeathTest, BreakEndsAWaitForAFileThatNeverComes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const unsigned jobs : {1u, 4u})
    EXPECT_EXIT(std::_Exit(outcome_of_a_break_while_waiting(jobs)), ::testing::ExitedWithCode(0),
                "")
        << jobs << " jobs";
}

}  // namespace
}  // namespace litscan::review
