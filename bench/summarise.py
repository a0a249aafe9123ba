#!/usr/bin/env python3
"""Prints the figures of one benchmark run and how they stand against the targets.

usage: summarise.py CORPUS_DIRECTORY HYPERFINE_JSON

Reads the summaries of the corpus and of the review run's trees (corpus.info,
trees.info), hyperfine's results and the peak resident memory that /usr/bin/time -v
wrote into GROUP.rss.N: c100 and c400 for the classic run; review-t100,
review-t1000, review-t10000, review-short and review-long for the review run (several runs each:
the kernel's resident-set counter is kept in per-CPU batches, so single readings
scatter by up to about 256 KiB whatever the input, in two or three clusters; the
median reading is taken). Times are hyperfine's medians, which another process's
burst on the machine moves less than the mean.
"""
import glob
import json
import os
import re
import sys

# The classic run's target against the floor, into a pipe.
FLOOR_TARGET = 1.3
# The review run's line-length cap.
LINE_CAP_KIB = 1024
# How far above the cap a run on a line over it may go.
ABOVE_CAP_KIB = 3 * 1024
# The review run with one job against `cat` of the same files, at most.
ONE_JOB_TO_CAT = 1.5
# A job count may take at most this much longer than the best smaller one.
MORE_JOBS_SLACK = 1.05
# Every job against the parallel read floor, and against rg -n, at most.
EVERY_JOB_TO_FLOOR = 2.0
EVERY_JOB_TO_RG = 0.5
# The review run's default include set.
INCLUDED = (".cbl", ".cob", ".cobol", ".cpy")
# The review run's path list keeps each shown path's bytes once and, per entry, its
# offset, two lengths, state and errno in 24 bytes.
PATH_ENTRY_BYTES = 24


def corpus_groups(corpus):
    """{group: (bytes, lines)} from corpus.info and trees.info."""
    groups = {}
    for summary in ("corpus.info", "trees.info"):
        with open("%s/%s" % (corpus, summary)) as f:
            for line in f.readlines()[1:]:
                words = line.split()
                groups[words[0]] = (int(words[4]), int(words[6]))
    return groups


def group_of(name):
    """The group of files that the hyperfine command `name` reads."""
    if name.endswith("-400"):
        return "c400"
    return "tree" if name.endswith("-tree") else "c100"


def base_of(name):
    """The litscan command that `name` is compared with in the table."""
    return {"c100": "litscan", "c400": "litscan-400", "tree": "review-tree"}[group_of(name)]


def path_list_bytes(corpus, tree):
    """An estimate of the review run's path list for `litscan -R tree`, and its length."""
    paths = []
    for directory, _, names in os.walk(os.path.join(corpus, tree)):
        below = os.path.relpath(directory, corpus)
        paths += [os.path.join(below, n) for n in names if n.lower().endswith(INCLUDED)]
    return sum(len(p.encode()) for p in paths) + PATH_ENTRY_BYTES * len(paths), len(paths)


def peak_kib(path):
    with open(path) as f:
        return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", f.read()).group(1))


def peak_readings(corpus, group):
    """The sorted peak resident memory readings (KiB) of the runs on group."""
    return sorted(peak_kib(p) for p in glob.glob("%s/%s.rss.*" % (corpus, group)))


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    corpus, results_path = sys.argv[1:]
    groups = corpus_groups(corpus)
    with open(results_path) as f:
        results = {r["command"]: r for r in json.load(f)["results"]}

    print("\nEach command's standard output goes through `| cat >/dev/null`.")
    print("%-14s %6s %9s %14s %8s %9s %13s" %
          ("command", "corpus", "median s", "mean s", "MB/s", "Mlines/s", "litscan / it"))
    for name, r in results.items():
        nbytes, nlines = groups[group_of(name)]
        median = r["median"]
        ratio = results[base_of(name)]["median"] / median
        print("%-14s %6s %9.3f %7.3f±%.3f %8.0f %9.2f %12.2fx" %
              (name, group_of(name), median, r["mean"], r["stddev"], nbytes / median / 1e6,
               nlines / median / 1e6, ratio))

    def ratio(a, b, statistic="median"):
        return results[a][statistic] / results[b][statistic]

    floor_ratio = ratio("litscan", "floor")
    floor_ratio_400 = ratio("litscan-400", "floor-400")
    growth = ratio("litscan-400", "litscan")
    size_growth = groups["c400"][0] / groups["c100"][0]
    readings_100, readings_400 = peak_readings(corpus, "c100"), peak_readings(corpus, "c400")
    # The median reading: single readings fall into clusters whatever the input (a
    # two-file run and /bin/true scatter by as much), and the median is the usual one.
    rss_100 = readings_100[len(readings_100) // 2]
    rss_400 = readings_400[len(readings_400) // 2]

    print("\nTargets (from medians; from the fastest runs in brackets, which a busy machine"
          " disturbs least)")
    print("  litscan / floor, 100 MB:   %.2fx [%.2fx] (at most %.1fx: %s); 400 MB: %.2fx [%.2fx]" %
          (floor_ratio, ratio("litscan", "floor", "min"), FLOOR_TARGET,
           verdict(floor_ratio <= FLOOR_TARGET),
           floor_ratio_400, ratio("litscan-400", "floor-400", "min")))
    print("  400 MB time / 100 MB time: %.2fx [%.2fx] for %.2fx the bytes (at most 4.4x: %s)" %
          (growth, ratio("litscan-400", "litscan", "min"), size_growth, verdict(growth <= 4.4)))
    print("  peak RSS (median of %d runs): %d KiB (100 MB), %d KiB (400 MB); "
          "below 4096 KiB: %s; within 64 KiB: %s"
          % (len(readings_100), rss_100, rss_400, verdict(max(rss_100, rss_400) < 4096),
             verdict(abs(rss_100 - rss_400) <= 64)))
    print("  peak RSS readings, KiB: 100 MB %s; 400 MB %s" % (readings_100, readings_400))
    review_targets(corpus, groups, results)


def median_peak(corpus, group):
    """The median peak resident memory reading (KiB) of the runs on group, and all of them."""
    readings = peak_readings(corpus, group)
    return readings[len(readings) // 2], readings


def review_targets(corpus, groups, results):
    one_job = groups["c100"][0] / results["review-j1"]["median"] / 1e6
    tree_ratio = results["review-tree"]["median"] / results["rg-tree"]["median"]
    print("\nReview run targets")
    print("  one job, c100 into a pipe: %.0f MB/s [%.0f MB/s] (at least 200 MB/s: %s)" %
          (one_job, groups["c100"][0] / results["review-j1"]["min"] / 1e6,
           verdict(one_job >= 200)))
    print("  all jobs, tree / rg -n on tree: %.2fx [%.2fx] (below 1x: %s)" %
          (tree_ratio, results["review-tree"]["min"] / results["rg-tree"]["min"],
           verdict(tree_ratio < 1)))

    one_job_ratios(results)
    every_job_ratios(results)

    # The scanning threads hold up to 16 files each in flight, so a tree of 100 files
    # fills less of that window than a larger one: the memory is flat in the tree's
    # size from 1,000 files on, and the 100 files show the window's own share.
    few, few_readings = median_peak(corpus, "review-t100")
    small, small_readings = median_peak(corpus, "review-t1000")
    large, large_readings = median_peak(corpus, "review-t10000")
    small_list, small_paths = path_list_bytes(corpus, "t1000")
    large_list, large_paths = path_list_bytes(corpus, "t10000")
    list_kib = (large_list - small_list) / 1024
    print("  path list: %d paths, %.0f KiB; %d paths, %.0f KiB" %
          (small_paths, small_list / 1024, large_paths, large_list / 1024))
    print("  peak RSS, %d files: %d KiB; %d files: %d KiB; difference %d KiB "
          "(below 1024 KiB + %.0f KiB of path list: %s)" %
          (small_paths, small, large_paths, large, large - small, list_kib,
           verdict(large - small < 1024 + list_kib)))
    print("  peak RSS, 100 files (less than the scan window): %d KiB" % few)
    print("  peak RSS readings, KiB: 100 files %s; %d files %s; %d files %s" %
          (few_readings, small_paths, small_readings, large_paths, large_readings))

    short, short_readings = median_peak(corpus, "review-short")
    long_, long_readings = median_peak(corpus, "review-long")
    print("  peak RSS, one line of %d bytes: %d KiB; of %d bytes: %d KiB; difference %d KiB "
          "(at most the %d KiB cap + %d KiB: %s)" %
          (groups["short"][0] - 1, short, groups["long"][0] - 1, long_, long_ - short,
           LINE_CAP_KIB, ABOVE_CAP_KIB, verdict(long_ - short <= LINE_CAP_KIB + ABOVE_CAP_KIB)))
    print("  peak RSS readings, KiB: short line %s; long line %s" % (short_readings, long_readings))


def one_job_ratios(results):
    """One job in each format against cat of the files and against rg -j1 -n."""
    def median(name):
        return results[name]["median"]
    for name, shown in (("review-j1", "text"), ("review-j1-json", "json"),
                        ("review-j1-csv", "csv")):
        to_cat, to_rg = median(name) / median("cat"), median(name) / median("rg-j1-literal")
        print("  one job, %-4s: %.2fx cat (at most %.1fx: %s), %.2fx rg -j1 -n (below 1x: %s)" %
              (shown, to_cat, ONE_JOB_TO_CAT, verdict(to_cat <= ONE_JOB_TO_CAT), to_rg,
               verdict(to_rg < 1)))


def every_job_ratios(results):
    """Each job count against the best smaller one; the most jobs against the floors."""
    counts = sorted(int(m.group(1)) for m in
                    (re.fullmatch(r"review-j(\d+)-tree", name) for name in results) if m)
    if not counts:
        return
    best = None
    shown = []
    grows = False
    for jobs in counts:
        median = results["review-j%d-tree" % jobs]["median"]
        slower = best is not None and median > best * MORE_JOBS_SLACK
        grows = grows or slower
        shown.append("-j%d %.3fs%s" % (jobs, median, " (slower)" if slower else ""))
        best = median if best is None else min(best, median)
    print("  every -j, json on tree: %s" % ", ".join(shown))
    print("  no -jN more than %d %% above the best smaller N: %s" %
          (round((MORE_JOBS_SLACK - 1) * 100), verdict(not grows)))
    most = results["review-j%d-tree" % counts[-1]]["median"]
    to_floor = most / results["read-floor-tree"]["median"]
    to_rg = most / results["rg-tree"]["median"]
    print("  -j%d / parallel read floor: %.2fx (at most %.1fx: %s); / rg -n: %.2fx "
          "(at most %.1fx: %s)" % (counts[-1], to_floor, EVERY_JOB_TO_FLOOR,
                                   verdict(to_floor <= EVERY_JOB_TO_FLOOR), to_rg,
                                   EVERY_JOB_TO_RG, verdict(to_rg <= EVERY_JOB_TO_RG)))


if __name__ == "__main__":
    main()
