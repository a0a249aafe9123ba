"""Runs litscan -o FILE again and again and sends each run one random signal at a
random moment, from a fixed seed, so that every run of the test sends the same
ones. After each run FILE must hold its old bytes or the whole output, and no
temporary file may be left but those of runs that SIGKILL ended, which a later
run writing the same FILE removes.

    signal_loop.py LITSCAN RUNS SEED TREE...
"""
import os
import random
import re
import signal
import subprocess
import sys
import time

SIGNALS = [signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP, signal.SIGPIPE,
           signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGXCPU, signal.SIGVTALRM,
           signal.SIGPROF, signal.SIGKILL]
TEMPORARY = re.compile(r"^\..*litscan-([0-9]+)(-[0-9]+)?\.tmp$")


def temporaries():
    return {int(m.group(1)) for m in map(TEMPORARY.match, os.listdir(".")) if m}


def main():
    litscan, runs, seed, trees = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    command = [litscan, "-R", "-f", "json", "-o", "out.json"] + trees
    whole = subprocess.run(command[:5] + ["whole.json"] + trees).returncode
    with open("whole.json", "rb") as f:
        complete = f.read()
    old = b"old\n"
    with open("out.json", "wb") as f:
        f.write(old)
    chance = random.Random(seed)
    killed = set()
    faults = []
    for run in range(runs):
        number = chance.choice(SIGNALS)
        moment = chance.uniform(0, 0.2)
        process = subprocess.Popen(command)
        time.sleep(moment)
        try:
            process.send_signal(number)
        except ProcessLookupError:
            pass
        status = process.wait()
        with open("out.json", "rb") as f:
            now = f.read()
        if now not in (old, complete):
            faults.append(f"run {run}: {signal.Signals(number).name} after {moment:.3f} s "
                          f"left FILE neither old nor complete")
        if now == complete:
            old = complete
        if status == -signal.SIGKILL:
            killed.add(process.pid)
        elif status not in (whole, 64, -number):
            faults.append(f"run {run}: {signal.Signals(number).name} gave status {status}")
        left = temporaries() - killed
        if left:
            faults.append(f"run {run}: {signal.Signals(number).name} left {sorted(left)}")
    final = subprocess.run(command).returncode
    with open("out.json", "rb") as f:
        if f.read() != complete or final != whole:
            faults.append("the last run did not write FILE whole")
    if temporaries():
        faults.append(f"the last run left {sorted(temporaries())}")
    for fault in faults:
        print(fault)
    print(f"{runs} runs: {'no fault' if not faults else str(len(faults)) + ' faults'}")


main()
