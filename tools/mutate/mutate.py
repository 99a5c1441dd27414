#!/usr/bin/env python3
"""Mutation testing of the instrument: does the test suite notice a single
plausible mistake in model/ or panel/?

Each mutant of the list (mutants.txt) replaces one exact piece of text in one
source file. The tool copies the repository into a scratch tree (never
touching the working tree), builds the win32 targets there once, checks that
the tests pass on the unchanged code, then for each mutant in turn writes the
mutated file into the scratch tree, rebuilds ctimer.dll incrementally, runs the
model, panel and host Windows tests under Wine (each with a time limit, so a
mutant that hangs counts as killed) and puts the file back.

A mutant is
  killed    when a test fails (or runs out of time),
  survived  when every test passes: a mistake the tests do not see,
  stale     when its original text is not in the file exactly once (the code
            moved on and the list must follow),
  unbuilt   when the mutated code does not compile (the list must be fixed).

The report (a table, the survivors with their descriptions, the totals and
the time taken) is printed and written to the scratch tree's report.md.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The tests, program by program: the ctest regular expressions that select
# them (each GoogleTest case is a ctest test of its own).
TESTS = [r"^model_tests\.", r"^panel_tests\.", r"^panel_window_size_", r"^host_tests\."]
TARGETS = ["ctimer", "cthost", "nullmodel", "model_tests", "panel_tests", "host_tests"]
FIELDS = ("file", "find", "into", "why", "same")


class Mutant:
    def __init__(self, number, line):
        self.number = number
        self.line = line          # where its block starts in the list
        self.file = self.find = self.into = self.why = None
        self.same = None          # why no test can tell it from the original
        self.result = None        # killed, survived, stale, unbuilt
        self.detail = ""          # the test that killed it, or why stale


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "n\\":
            out.append("\n" if text[i + 1] == "n" else "\\")
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_mutants(path):
    """Blocks of 'field: value' lines separated by blank lines; '#' starts a
    comment line. find and into take \\n for a line break."""
    mutants, current = [], None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                current = None
                continue
            match = re.match(r"(\w+): ?(.*)$", line)
            if not match or match.group(1) not in FIELDS:
                sys.exit(f"{path}:{number}: expected one of {', '.join(FIELDS)} and a colon")
            if current is None:
                current = Mutant(len(mutants) + 1, number)
                mutants.append(current)
            key, value = match.groups()
            if getattr(current, key) is not None:
                sys.exit(f"{path}:{number}: {key} given twice in one mutant")
            setattr(current, key, unescape(value) if key in ("find", "into") else value)
    for m in mutants:
        for key in ("file", "find", "into", "why"):
            if getattr(m, key) is None:
                sys.exit(f"{path}:{m.line}: mutant {m.number} has no {key}")
        if m.find == m.into:
            sys.exit(f"{path}:{m.line}: mutant {m.number} changes nothing")
    return mutants


def select(mutants, spec):
    if not spec:
        return mutants
    wanted = set()
    for part in spec.split(","):
        if "-" in part:
            first, last = part.split("-")
            wanted.update(range(int(first), int(last) + 1))
        else:
            wanted.add(int(part))
    return [m for m in mutants if m.number in wanted]


def write_if_different(path, data):
    """Writes afresh (a new modification time, so that the build sees it)
    only when the content differs."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def sync_sources(source):
    """The scratch tree gets the working tree's files as they are now,
    committed or not (build output and ignored files excepted)."""
    listed = subprocess.run(["git", "ls-files", "-z", "-co", "--exclude-standard"], cwd=ROOT,
                            check=True, capture_output=True).stdout.decode().split("\0")
    files = {name for name in listed if name and os.path.isfile(os.path.join(ROOT, name))}
    for name in files:
        with open(os.path.join(ROOT, name), "rb") as f:
            write_if_different(os.path.join(source, name), f.read())
        shutil.copymode(os.path.join(ROOT, name), os.path.join(source, name))
    for folder, dirs, names in os.walk(source):
        relative = os.path.relpath(folder, source)
        if relative == ".":
            dirs[:] = [d for d in dirs if d != "build"]
        for name in names:
            path = os.path.normpath(os.path.join(relative, name))
            if path not in files:
                os.remove(os.path.join(folder, name))


def run(command, cwd, log, limit=None):
    """Runs command in its own process group, output to log; gives the exit
    status, or None when it ran out of time (the group is then killed)."""
    with open(log, "ab") as out:
        out.write(("$ " + " ".join(command) + "\n").encode())
        out.flush()
        process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            return process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return None


class Scratch:
    def __init__(self, directory, jobs, timeout):
        self.directory = directory
        self.source = os.path.join(directory, "src")
        self.build = os.path.join(self.source, "build", "win32")
        self.logs = os.path.join(directory, "logs")
        self.jobs = jobs
        self.timeout = timeout

    def prepare(self):
        os.makedirs(self.source, exist_ok=True)
        if os.path.isdir(self.logs):
            shutil.rmtree(self.logs)
        os.makedirs(self.logs)
        sync_sources(self.source)
        log = os.path.join(self.logs, "build.log")
        if run(["cmake", "--preset", "win32"], self.source, log) != 0:
            sys.exit(f"configuring the scratch tree failed; see {log}")
        if run(["cmake", "--build", self.build, "-j", str(self.jobs), "--target"] + TARGETS,
               self.source, log) != 0:
            sys.exit(f"building the scratch tree failed; see {log}")
        # The Wine lanes' prefixes and sessions, made now so that the first
        # test's time limit does not include them. Their prefixes start no
        # debugger, so a mutant that crashes a test program fails it at once;
        # a run that ctest stops for its time leaves the lane to be started
        # afresh by the next.
        if run([os.path.join(self.source, "cmake", "wine-run.sh"), self.build],
               self.source, log) != 0:
            sys.exit(f"setting up the scratch tree's Wine lanes failed; see {log}")

    def rebuild(self, log):
        return run(["cmake", "--build", self.build, "-j", str(self.jobs), "--target", "ctimer"],
                   self.source, log) == 0

    def test(self, log):
        """'' when every test passed, else the name of the first that failed
        (with 'timeout' when it ran out of time). The tests run program by
        program in the order of TESTS, the quick ones first (most mutants
        are killed by the model tests in a few seconds), each program's
        side by side in the scratch tree's Wine lanes as the test preset
        runs them; the lanes' sessions are kept from one ctest to the next
        (-FA: ctest does not stop them after each)."""
        for selection in TESTS:
            start = os.path.getsize(log) if os.path.exists(log) else 0
            status = run(["ctest", "--test-dir", self.build, "-R", selection, "-FA", "wine_lanes",
                          "--resource-spec-file", os.path.join(self.build, "winelanes.json"),
                          "-j", str(self.jobs), "--output-on-failure", "--timeout", str(self.timeout)],
                         self.source, log, limit=self.timeout + 120)
            with open(log, encoding="utf-8", errors="replace") as f:
                f.seek(start)
                output = f.read()
            if status is None:
                self.stop()
                return selection + " (timeout)"
            failed = re.findall(r"Test\s+#\d+: (\S+) \.*\s*\*+(\w+)", output)
            if failed:
                if failed[0][1].lower().startswith("timeout"):
                    return failed[0][0] + " (timeout)"
                return failed[0][0]
            if status != 0:
                return "ctest failed"
        return ""

    def stop(self):
        """Ends the sessions of the scratch tree's Wine lanes (all started
        here: their Wine processes, such as those of a test program that ran
        out of time, and their displays)."""
        subprocess.run([os.path.join(self.source, "cmake", "wine-stop.sh"), self.build, "none"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def try_mutant(scratch, m):
    path = os.path.join(scratch.source, m.file)
    try:
        with open(path, encoding="utf-8") as f:
            original = f.read()
    except FileNotFoundError:
        m.result, m.detail = "stale", "no such file"
        return
    found = original.count(m.find)
    if found != 1:
        m.result, m.detail = "stale", f"original text found {found} times"
        return
    log = os.path.join(scratch.logs, f"{m.number:03d}.log")
    write_if_different(path, original.replace(m.find, m.into).encode())
    try:
        if not scratch.rebuild(log):
            m.result = "unbuilt"
            return
        failed = scratch.test(log)
        if failed:
            m.result, m.detail = "killed", failed
        else:
            m.result = "survived"
    finally:
        write_if_different(path, original.encode())


def minutes(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 60} min {seconds % 60:02d} s"


def report(mutants, elapsed):
    lines = ["| # | file | result | killed by, or why stale | mistake |", "|---|---|---|---|---|"]
    for m in mutants:
        note = m.why + (f" (equivalent: {m.same})" if m.same and m.result == "survived" else "")
        lines.append(f"| {m.number} | {m.file} | {m.result} | {m.detail} | {note} |")
    counts = {k: sum(1 for m in mutants if m.result == k)
              for k in ("killed", "survived", "stale", "unbuilt")}
    ran = counts["killed"] + counts["survived"]
    survivors = [m for m in mutants if m.result == "survived"]
    explained = sum(1 for m in survivors if m.same)
    lines.append("")
    if survivors:
        lines.append("Survivors:")
        for m in survivors:
            reason = f"equivalent: {m.same}" if m.same else "NOT EXPLAINED"
            lines.append(f"- {m.number} {m.file}: {m.why}; {reason}")
        lines.append("")
    wrong = [m for m in mutants if m.same and m.result == "killed"]
    for m in wrong:
        lines.append(f"- {m.number} is marked equivalent but was killed by {m.detail}")
    for m in mutants:
        if m.result in ("stale", "unbuilt"):
            detail = f" ({m.detail})" if m.detail else ""
            lines.append(f"- {m.number} {m.file} is {m.result}{detail}: {m.why}")
    share = f"{100.0 * counts['killed'] / ran:.1f}% killed" if ran else "none ran"
    lines.append(f"{len(mutants)} mutants: {counts['killed']} killed, {counts['survived']} survived "
                 f"({explained} equivalent), {counts['stale']} stale, {counts['unbuilt']} unbuilt; "
                 f"{share}; {minutes(elapsed)}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mutants", default=os.path.join(HERE, "mutants.txt"),
                        help="the list of mutants (default: tools/mutate/mutants.txt)")
    parser.add_argument("--only", help="mutant numbers to try, as 3,7-9 (default: all)")
    parser.add_argument("--scratch", default=os.path.join(ROOT, "build", "mutate"),
                        help="the scratch directory (default: build/mutate)")
    parser.add_argument("--timeout", type=int, default=90,
                        help="seconds each test program may run (default: 90)")
    parser.add_argument("--jobs", type=int, default=8, help="build jobs (default: 8)")
    parser.add_argument("--check", action="store_true",
                        help="only check that every mutant's original text is found once")
    args = parser.parse_args()

    mutants = select(read_mutants(args.mutants), args.only)
    if args.check:
        for m in mutants:
            with open(os.path.join(ROOT, m.file), encoding="utf-8") as f:
                found = f.read().count(m.find)
            if found != 1:
                print(f"mutant {m.number} ({m.file}): original text found {found} times")
        return 0

    start = time.monotonic()
    scratch = Scratch(os.path.abspath(args.scratch), args.jobs, args.timeout)
    try:
        print(f"scratch tree {scratch.source}: building", flush=True)
        scratch.prepare()
        failed = scratch.test(os.path.join(scratch.logs, "unchanged.log"))
        if failed:
            sys.exit(f"the tests fail on the unchanged code ({failed}); "
                     f"see {os.path.join(scratch.logs, 'unchanged.log')}")
        for m in mutants:
            try_mutant(scratch, m)
            print(f"{m.number:3d} {m.result:8s} {m.detail:28s} {m.file}: {m.why}", flush=True)
        # The scratch tree's DLL is the unchanged one again.
        scratch.rebuild(os.path.join(scratch.logs, "build.log"))
    finally:
        scratch.stop()
    text = report(mutants, time.monotonic() - start)
    with open(os.path.join(scratch.directory, "report.md"), "w", encoding="utf-8") as f:
        f.write(text)
    print()
    print(text, end="")
    return 0


if __name__ == "__main__":
    sys.exit(main())
