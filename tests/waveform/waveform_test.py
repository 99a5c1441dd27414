#!/usr/bin/env python3
"""Readings from a simulator's waveform, end to end.

Icarus Verilog runs bench.v, which dumps its pins to waveform.vcd and writes
expected.txt: the runs to make and, from the bench's own timing, the reading
and the digits of chosen frames. cthost.exe plays the VCD under Wine once per
run, writing its frames as CSV, and each chosen frame must read as expected.

usage: waveform_test.py WINE_RUN BUILD_DIR CTHOST WORK_DIR

WINE_RUN is cmake/wine-run.sh, BUILD_DIR the win32 build tree (its Wine
lanes), CTHOST the cthost.exe to run and WORK_DIR where the VCD, the table
and the CSV files go. Exit status 0 when every frame matches, 1 otherwise.
"""
import os
import shutil
import subprocess
import sys
from decimal import Decimal

BENCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bench.v")
PS_PER_SECOND = 10**12
MODES = {0: "TIME (secs)", 1: "TIME (hms)", 2: "FREQUENCY", 3: "COUNT"}


class Run:
    def __init__(self, fields):
        self.name = fields[0]
        self.mode, self.gatepol, self.rstedge, self.frame, self.until = map(int, fields[1:6])
        self.frames = []   # (time_ps, reading, display)

    def title(self):
        return "%s (%s, gatepol %d, rstedge %d)" % (self.name, MODES[self.mode], self.gatepol, self.rstedge)


def seconds(ps):
    """ps as exact decimal seconds: 1500000000000 gives "1.5"."""
    whole, fraction = divmod(ps, PS_PER_SECOND)
    text = "%d.%012d" % (whole, fraction)
    return text.rstrip("0").rstrip(".")


def read_expected(path):
    signals, runs = None, []
    with open(path) as table:
        for number, line in enumerate(table, 1):
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "signals" and len(fields) == 4:
                signals = fields[1:]
            elif fields[0] == "run" and len(fields) == 7:
                runs.append(Run(fields[1:]))
            elif fields[0] == "at" and len(fields) == 4 and runs:
                runs[-1].frames.append((int(fields[1]), int(fields[2]), fields[3]))
            else:
                sys.exit("%s:%d: cannot read '%s'" % (path, number, line.rstrip()))
    if not signals or not runs or any(not run.frames for run in runs):
        sys.exit("%s: names no signals, no run, or a run without frames" % path)
    return signals, runs


def read_csv(path):
    """The frames of a cthost CSV: time in ps -> (mode, reading, display)."""
    rows = {}
    with open(path) as csv:
        if csv.readline().strip() != "time_s,mode,reading,display":
            sys.exit("%s: not a cthost CSV" % path)
        for line in csv:
            time, mode, reading, display = line.rstrip("\r\n").split(",")
            rows[int(Decimal(time) * PS_PER_SECOND)] = (int(mode), int(reading), display)
    return rows


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    wine_run, build, cthost, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    for tool in ("iverilog", "vvp"):
        if not shutil.which(tool):
            sys.exit("waveform: no %s; scripts/setup.sh installs Icarus Verilog" % tool)
    for name in ("waveform.vcd", "expected.txt"):
        if os.path.exists(os.path.join(work, name)):
            os.remove(os.path.join(work, name))
    for command in (["iverilog", "-g2005", "-Wall", "-o", "bench.vvp", BENCH], ["vvp", "-n", "bench.vvp"]):
        result = subprocess.run(command, cwd=work, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit("waveform: %s failed with status %d\n%s%s"
                     % (" ".join(command), result.returncode, result.stdout, result.stderr))
    signals, runs = read_expected(os.path.join(work, "expected.txt"))

    failures = []
    for run in runs:
        csv = run.name + ".csv"
        if os.path.exists(os.path.join(work, csv)):
            os.remove(os.path.join(work, csv))
        command = [wine_run, build, cthost, "--vcd", "waveform.vcd",
                   "--clk", signals[0], "--ce", signals[1], "--rst", signals[2],
                   "--mode", str(run.mode), "--gatepol", str(run.gatepol), "--rstedge", str(run.rstedge),
                   "--frame", seconds(run.frame), "--until", seconds(run.until), "--csv", csv, "-q"]
        result = subprocess.run(command, cwd=work, capture_output=True, text=True)
        if result.returncode != 0:
            failures.append("%s: cthost ended with status %d\n%s"
                            % (run.title(), result.returncode, result.stderr))
            continue
        rows = read_csv(os.path.join(work, csv))
        wrong = 0
        for time, reading, display in run.frames:
            where = "%s at %s s" % (run.title(), seconds(time))
            if time not in rows:
                failures.append("%s: no frame" % where)
                wrong += 1
                continue
            mode, read, shown = rows[time]
            if (mode, read, shown) != (run.mode, reading, display):
                failures.append("%s: expected mode %d reading %d shown %s, read mode %d reading %d shown %s"
                                % (where, run.mode, reading, display, mode, read, shown))
                wrong += 1
        print("%s: %d of %d frames as expected" % (run.title(), len(run.frames) - wrong, len(run.frames)))

    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
