#!/usr/bin/env python3
"""Prints the figures of one benchmark run and how they stand against the targets.

usage: summarise.py CORPUS_DIRECTORY HYPERFINE_JSON

Reads the corpus summary (corpus.info), hyperfine's results and the peak resident
memory that /usr/bin/time -v wrote into c100.rss and c400.rss.
"""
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
    print("%-14s %6s %12s %9s %11s %14s" %
          ("command", "corpus", "mean s", "MB/s", "Mlines/s", "litscan / it"))
    for name, r in results.items():
        nbytes, nlines = groups[group_of(name)]
        mean = r["mean"]
        ratio = results[base(name)]["mean"] / mean
        print("%-14s %6s %7.3f±%.3f %9.0f %11.2f %13.2fx" %
              (name, group_of(name), mean, r["stddev"], nbytes / mean / 1e6,
               nlines / mean / 1e6, ratio))

    floor_ratio = results["litscan"]["mean"] / results["floor"]["mean"]
    floor_ratio_400 = results["litscan-400"]["mean"] / results["floor-400"]["mean"]
    growth = results["litscan-400"]["mean"] / results["litscan"]["mean"]
    size_growth = groups["c400"][0] / groups["c100"][0]
    rss_100, rss_400 = peak_kib(corpus + "/c100.rss"), peak_kib(corpus + "/c400.rss")

    print("\nTargets")
    print("  litscan / floor, 100 MB:   %.2fx (at most 1.5x: %s); 400 MB: %.2fx" %
          (floor_ratio, verdict(floor_ratio <= 1.5), floor_ratio_400))
    print("  400 MB time / 100 MB time: %.2fx for %.2fx the bytes (at most 4.4x: %s)" %
          (growth, size_growth, verdict(growth <= 4.4)))
    print("  peak RSS: %d KiB (100 MB), %d KiB (400 MB); below 4096 KiB: %s; within 64 KiB: %s"
          % (rss_100, rss_400, verdict(max(rss_100, rss_400) < 4096),
             verdict(abs(rss_100 - rss_400) <= 64)))


if __name__ == "__main__":
    main()
