#!/usr/bin/env python3
"""Prints the figures of one benchmark run and how they stand against the targets.

usage: summarise.py CORPUS_DIRECTORY HYPERFINE_JSON

Reads the corpus summary (corpus.info), hyperfine's results and the peak resident
memory that /usr/bin/time -v wrote into c100.rss.N and c400.rss.N (several runs
each: the kernel's resident-set counter is kept in per-CPU batches, so single
readings scatter by up to about 256 KiB whatever the input, in two or three
clusters; the median reading is taken). Times are hyperfine's medians, which another
process's burst on the machine moves less than the mean.
"""
import glob
import json
import re
import sys


def corpus_groups(corpus):
    """{group: (bytes, lines)} from corpus.info."""
    groups = {}
    with open(corpus + "/corpus.info") as f:
        for line in f.readlines()[1:]:
            words = line.split()
            groups[words[0]] = (int(words[4]), int(words[6]))
    return groups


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

    def group_of(name):
        return "c400" if name.endswith("-400") else "c100"

    def base(name):
        return "litscan-400" if group_of(name) == "c400" else "litscan"

    print("\nEach command's standard output goes through `| cat >/dev/null`.")
    print("%-14s %6s %9s %14s %8s %9s %13s" %
          ("command", "corpus", "median s", "mean s", "MB/s", "Mlines/s", "litscan / it"))
    for name, r in results.items():
        nbytes, nlines = groups[group_of(name)]
        median = r["median"]
        ratio = results[base(name)]["median"] / median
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
    print("  litscan / floor, 100 MB:   %.2fx [%.2fx] (at most 1.5x: %s); 400 MB: %.2fx [%.2fx]" %
          (floor_ratio, ratio("litscan", "floor", "min"), verdict(floor_ratio <= 1.5),
           floor_ratio_400, ratio("litscan-400", "floor-400", "min")))
    print("  400 MB time / 100 MB time: %.2fx [%.2fx] for %.2fx the bytes (at most 4.4x: %s)" %
          (growth, ratio("litscan-400", "litscan", "min"), size_growth, verdict(growth <= 4.4)))
    print("  peak RSS (median of %d runs): %d KiB (100 MB), %d KiB (400 MB); "
          "below 4096 KiB: %s; within 64 KiB: %s"
          % (len(readings_100), rss_100, rss_400, verdict(max(rss_100, rss_400) < 4096),
             verdict(abs(rss_100 - rss_400) <= 64)))
    print("  peak RSS readings, KiB: 100 MB %s; 400 MB %s" % (readings_100, readings_400))


if __name__ == "__main__":
    main()
