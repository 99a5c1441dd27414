#!/usr/bin/env python3
"""Mutation testing of the product: does the test suite notice a single
plausible mistake in the instrument (model/, panel/ and its resources) or in
the host (host/)?

Each mutant of the list (mutants.txt) replaces one exact piece of text in one
source file. The tool copies the repository into a scratch tree (never
touching the working tree), builds its native and win32 trees there once,
learns from their build graphs which programs each source file goes into,
checks that the tests pass on the unchanged code, then for each mutant in turn
writes the mutated file into the scratch tree and puts it to every suite of
tests that runs a program the file goes into, the quickest suite first:
before a suite runs, the programs of that build tree that the mutant's suites
need are rebuilt; the first suite with a failing test (or one that runs out of
time) kills the mutant. Then the file is put back.

A mutant is
  killed    when a test fails (or runs out of time),
  survived  when every test passes: a mistake the tests do not see,
  stale     when its original text is not in the file exactly once (the code
            moved on and the list must follow),
  unbuilt   when the mutated code does not compile (the list must be fixed),
  untested  when its file goes into no program that a suite runs (the list,
            or the suites below, must be fixed).

The report (a table, the mutants by folder, the survivors with their
descriptions, the totals and the time taken) is printed and written to the
scratch tree's report.md.
"""

import argparse
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The build trees of the scratch tree, by preset.
TREES = ("native", "win32")

# The judges, written once: each suite is the tests of one program (or one
# script, or a part of a program's cases) in one build tree, the ctest
# regular expressions that select them and leave some out (each GoogleTest
# case is a ctest test of its own), and the programs they run, which are the
# targets built for them. A mutant goes to every suite that runs a program
# its file goes into; which files go into which program comes from the build
# trees themselves (ninja's inputs and the compilers' header dependencies),
# so a new source needs no entry here, and a new test program needs one
# suite. The suites that run the whole product end to end
# (cthost with the DLL; host_tests' Cthost cases, which wait for the panel's
# windows when a fault keeps them from coming) go after the tests of its
# parts; within each group the quickest go first.
Suite = collections.namedtuple("Suite", "tree name tests programs whole exclude", defaults=(False, None))
SUITES = [
    Suite("native", "engine_tests", r"^engine_tests\.", ("engine_tests",)),
    Suite("native", "host_portable_tests", r"^host_portable_tests\.", ("host_portable_tests",)),
    Suite("native", "host_files_tests", r"^host_files_tests\.", ("host_files_tests",)),
    Suite("native", "textlib_tests", r"^textlib_tests\.", ("textlib_tests",)),
    Suite("native", "artwork_tests", r"^artwork_tests\.", ("artwork_tests",)),
    Suite("win32", "dll_exports_and_imports", r"^dll_exports_and_imports$", ("ctimer",)),
    Suite("win32", "pe_files_carry_no_time_stamp", r"^pe_files_carry_no_time_stamp$", ("ctimer", "cthost")),
    Suite("win32", "textlib_tests (win32)", r"^textlib_tests\.", ("textlib_tests",)),
    Suite("win32", "model_tests", r"^model_tests\.", ("model_tests", "ctimer")),
    Suite("win32", "resources_test", r"^resources_test\.", ("resources_test", "ctimer")),
    Suite("win32", "panel_tests", r"^panel_tests\.|^panel_window_size_", ("panel_tests", "ctimer")),
    Suite("win32", "host_files_tests (win32)", r"^host_files_",
          ("host_files_tests", "showarguments", "outputwriter")),
    Suite("win32", "host_tests", r"^host_tests\.", ("host_tests", "ctimer", "nullmodel"), False,
          r"^host_tests\.Cthost\."),
    Suite("win32", "cthost end to end", r"^host_tests\.Cthost\.", ("host_tests", "cthost", "ctimer", "nullmodel"),
          True),
    Suite("win32", "records", r"^records_", ("cthost", "ctimer"), True),
    Suite("win32", "waveform", r"^waveform$", ("cthost", "ctimer"), True),
    Suite("win32", "run_script", r"^run_script$", ("cthost", "ctimer"), True),
]
# The tests of no suite: the Wine lanes' own test (a shell test of the lanes'
# machinery that runs none of our programs), the lanes' stop (ctest's
# fixture), the files' links (the fixture that the files' cases set up,
# run with them) and the host's file lengths (of the sources as written).
NOT_JUDGES = {"wine_lanes", "wine_lanes_stop", "host_files_links", "host_files_are_short"}

FIELDS = ("file", "find", "into", "why", "same")
RESULTS = ("killed", "survived", "stale", "unbuilt", "untested")


def selects(suite, test):
    return re.search(suite.tests, test) is not None and not (suite.exclude and re.search(suite.exclude, test))


class Mutant:
    def __init__(self, number, line):
        self.number = number
        self.line = line          # where its block starts in the list
        self.file = self.find = self.into = self.why = None
        self.same = None          # why no test can tell it from the original
        self.result = None        # one of RESULTS
        self.detail = ""          # the test that killed it, or why stale
        self.seconds = 0.0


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
    committed or not (build output and ignored files excepted). Gives their
    paths, from the root."""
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
    return files


def run(command, cwd, log, limit=None):
    """Runs command in its own process group, output to log; gives the exit
    status, or None when it ran out of time (the group is then killed)."""
    with open(log, "ab") as out:
        out.write(("$ " + " ".join(command) + "\n").encode())
        out.flush()
        start = time.monotonic()
        process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            status = process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            status = None
        out.write(f"$ status {status} after {time.monotonic() - start:.1f} s\n".encode())
        return status


def ninja_tool(build, *arguments):
    return subprocess.run(["ninja", "-C", build, "-t"] + list(arguments), check=True,
                          capture_output=True, text=True).stdout


def header_dependencies(build):
    """Each object's dependencies as its compiler found them (ninja's deps
    log): the object's path in the tree -> the files it was made from."""
    deps, current = {}, None
    for line in ninja_tool(build, "deps").splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            current = line.split(": #deps")[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip())
    return deps


class Scratch:
    def __init__(self, directory, jobs, timeout):
        self.directory = directory
        self.source = os.path.join(directory, "src")
        self.builds = {tree: os.path.join(self.source, "build", tree) for tree in TREES}
        self.logs = os.path.join(directory, "logs")
        self.jobs = jobs
        self.timeout = timeout
        self.feeds = {}        # a source file, from the root -> {(tree, program)}
        self.seconds = {}      # a suite's name -> its time on the unchanged code

    def prepare(self):
        os.makedirs(self.source, exist_ok=True)
        if os.path.isdir(self.logs):
            shutil.rmtree(self.logs)
        os.makedirs(self.logs)
        files = sync_sources(self.source)
        log = os.path.join(self.logs, "build.log")
        for tree in TREES:
            if run(["cmake", "--preset", tree], self.source, log) != 0:
                sys.exit(f"configuring the scratch tree's {tree} build failed; see {log}")
            if not self.build(tree, self.programs(tree), log):
                sys.exit(f"building the scratch tree's {tree} programs failed; see {log}")
            self.check_suites(tree)
            self.learn_feeds(tree, files)
        # The Wine lanes' prefixes and sessions, made now so that the first
        # test's time limit does not include them. Their prefixes start no
        # debugger, so a mutant that crashes a test program fails it at once;
        # a run that ctest stops for its time leaves the lane to be started
        # afresh by the next.
        if run([os.path.join(self.source, "cmake", "wine-run.sh"), self.builds["win32"]],
               self.source, log) != 0:
            sys.exit(f"setting up the scratch tree's Wine lanes failed; see {log}")

    @staticmethod
    def programs(tree, suites=SUITES):
        return sorted({p for s in suites if s.tree == tree for p in s.programs})

    def build(self, tree, programs, log):
        return run(["cmake", "--build", self.builds[tree], "-j", str(self.jobs), "--target"] + programs,
                   self.source, log) == 0

    def check_suites(self, tree):
        """Every test of the tree is in exactly one suite, or no judge; every
        suite has tests."""
        listed = subprocess.run(["ctest", "--test-dir", self.builds[tree], "-N"], check=True,
                                capture_output=True, text=True).stdout
        tests = re.findall(r"^\s*Test\s+#\d+: (\S+)", listed, re.MULTILINE)
        suites = [s for s in SUITES if s.tree == tree]
        for test in tests:
            judges = [s.name for s in suites if selects(s, test)]
            if len(judges) != 1 and test not in NOT_JUDGES:
                sys.exit(f"the {tree} test {test} is in {len(judges)} suites of tools/mutate/mutate.py "
                         f"({', '.join(judges) or 'none'}); give it one, or name it among NOT_JUDGES")
        for s in suites:
            if not any(selects(s, test) for test in tests):
                sys.exit(f"the suite {s.name} of tools/mutate/mutate.py selects no {tree} test")

    def learn_feeds(self, tree, files):
        """Which of the repository's files go into each program of the
        suites: the program's inputs (its sources, objects and libraries, and
        the programs it depends on) and the objects' header dependencies. A
        header that the build tree copies from the sources (the model's
        boundary) stands for its original."""
        build = self.builds[tree]
        deps = header_dependencies(build)
        by_name = collections.defaultdict(list)
        for name in files:
            by_name[os.path.basename(name)].append(name)
        originals = {}

        def original(path):
            """The repository file that path (absolute) is or copies; None
            for a file of neither (the system's, a generated one)."""
            if path not in originals:
                relative = os.path.relpath(path, self.source)
                found = None
                if relative.startswith(os.path.join("build", "")):
                    with open(path, "rb") as f:
                        data = f.read()
                    same = [n for n in by_name.get(os.path.basename(path), [])
                            if open(os.path.join(self.source, n), "rb").read() == data]
                    found = same[0] if len(same) == 1 else None
                elif relative in files:
                    found = relative
                originals[path] = found
            return originals[path]

        for program in self.programs(tree):
            for line in ninja_tool(build, "inputs", program).splitlines():
                node = line.strip()
                for made in [node] + deps.get(node, []):
                    path = made if os.path.isabs(made) else os.path.join(build, made)
                    name = original(os.path.normpath(path)) if os.path.isfile(path) else None
                    if name:
                        self.feeds.setdefault(name, set()).add((tree, program))

    def suites_for(self, name):
        """The suites that see the file: those of the product's parts, then
        those of the whole product, each the quickest first (by their time on
        the unchanged code)."""
        fed = self.feeds.get(name, set())
        suites = [s for s in SUITES if any((s.tree, p) in fed for p in s.programs)]
        return sorted(suites, key=lambda s: (s.whole, self.seconds.get(s.name, 0.0)))

    def measure(self, log):
        """Runs every suite on the unchanged code, timing each; '' when all
        pass, else the first failure."""
        for s in SUITES:
            start = time.monotonic()
            failed = self.test(s, log)
            self.seconds[s.name] = time.monotonic() - start
            if failed:
                return failed
        return ""

    def test(self, suite, log):
        """'' when every test of the suite passed, else the name of the first
        that failed (with 'timeout' when it ran out of time). Its tests run
        side by side, the Windows ones in the scratch tree's Wine lanes as
        the test preset runs them; the lanes' sessions are kept from one
        ctest to the next (-FA: ctest does not stop them after each); the
        suite stops at its first failure."""
        build = self.builds[suite.tree]
        command = ["ctest", "--test-dir", build, "-R", suite.tests, "-j", str(self.jobs),
                   "--output-on-failure", "--stop-on-failure", "--timeout", str(self.timeout)]
        if suite.exclude:
            command += ["-E", suite.exclude]
        if suite.tree == "win32":
            command += ["-FA", "wine_lanes", "--resource-spec-file", os.path.join(build, "winelanes.json")]
        start = os.path.getsize(log) if os.path.exists(log) else 0
        status = run(command, self.source, log, limit=self.timeout + 120)
        with open(log, encoding="utf-8", errors="replace") as f:
            f.seek(start)
            output = f.read()
        if status is None:
            self.stop()
            return suite.name + " (timeout)"
        failed = re.findall(r"Test\s+#\d+: (\S+) \.*\s*\*+(\w+)", output)
        if failed:
            if failed[0][1].lower().startswith("timeout"):
                return failed[0][0] + " (timeout)"
            return failed[0][0]
        if status != 0:
            return suite.name + " (ctest failed)"
        return ""

    def stop(self):
        """Ends the sessions of the scratch tree's Wine lanes (all started
        here: their Wine processes, such as those of a test program that ran
        out of time, and their displays)."""
        subprocess.run([os.path.join(self.source, "cmake", "wine-stop.sh"), self.builds["win32"], "none"],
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
    suites = scratch.suites_for(m.file)
    if not suites:
        m.result, m.detail = "untested", "the file goes into no program of a suite"
        return
    log = os.path.join(scratch.logs, f"{m.number:03d}.log")
    write_if_different(path, original.replace(m.find, m.into).encode())
    try:
        built = set()
        for suite in suites:
            if suite.tree not in built:
                built.add(suite.tree)
                if not scratch.build(suite.tree, scratch.programs(suite.tree, suites), log):
                    m.result = "unbuilt"
                    m.detail = f"{suite.tree} build"
                    return
            failed = scratch.test(suite, log)
            if failed:
                m.result, m.detail = "killed", failed
                return
        m.result = "survived"
    finally:
        # Written back with a new time, so that every build tree that
        # compiled the mutant compiles the original again.
        write_if_different(path, original.encode())


def minutes(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 60} min {seconds % 60:02d} s"


def folder_of(name):
    """The folder a mutant's file is in, as the report groups them: the
    host's rooms each, the rest by their top folder (panel/res apart)."""
    parts = name.split("/")
    if parts[0] == "host" or name.startswith("panel/res/"):
        return "/".join(parts[:2])
    return parts[0]


def report(mutants, elapsed):
    lines = ["| # | file | result | killed by, or why not run | mistake |", "|---|---|---|---|---|"]
    for m in mutants:
        note = m.why + (f" (equivalent: {m.same})" if m.same and m.result == "survived" else "")
        lines.append(f"| {m.number} | {m.file} | {m.result} | {m.detail} | {note} |")
    lines += ["", "| folder | mutants | killed | survived | equivalent | not run |", "|---|---|---|---|---|---|"]
    folders = collections.OrderedDict()
    for m in sorted(mutants, key=lambda m: folder_of(m.file)):
        folders.setdefault(folder_of(m.file), []).append(m)
    for folder, group in folders.items():
        killed = sum(1 for m in group if m.result == "killed")
        survived = [m for m in group if m.result == "survived"]
        same = sum(1 for m in survived if m.same)
        lines.append(f"| {folder} | {len(group)} | {killed} | {len(survived)} | {same} | "
                     f"{len(group) - killed - len(survived)} |")
    counts = {k: sum(1 for m in mutants if m.result == k) for k in RESULTS}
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
        if m.result in ("stale", "unbuilt", "untested"):
            detail = f" ({m.detail})" if m.detail else ""
            lines.append(f"- {m.number} {m.file} is {m.result}{detail}: {m.why}")
    share = f"{100.0 * counts['killed'] / ran:.1f}% killed" if ran else "none ran"
    lines.append(f"{len(mutants)} mutants: {counts['killed']} killed, {counts['survived']} survived "
                 f"({explained} equivalent), {counts['stale']} stale, {counts['unbuilt']} unbuilt, "
                 f"{counts['untested']} untested; {share}; {minutes(elapsed)}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--mutants", default=os.path.join(HERE, "mutants.txt"),
                        help="the list of mutants (default: tools/mutate/mutants.txt)")
    parser.add_argument("--only", help="mutant numbers to try, as 3,7-9 (default: all)")
    parser.add_argument("--scratch", default=os.path.join(ROOT, "build", "mutate"),
                        help="the scratch directory (default: build/mutate)")
    parser.add_argument("--timeout", type=int, default=90,
                        help="seconds each test may run (default: 90)")
    parser.add_argument("--jobs", type=int, default=8, help="build jobs and tests at once (default: 8)")
    parser.add_argument("--check", action="store_true",
                        help="only check that every mutant's original text is found once")
    args = parser.parse_args()

    mutants = select(read_mutants(args.mutants), args.only)
    if args.check:
        for m in mutants:
            try:
                with open(os.path.join(ROOT, m.file), encoding="utf-8") as f:
                    found = f.read().count(m.find)
            except FileNotFoundError:
                print(f"mutant {m.number} ({m.file}): no such file")
                continue
            if found != 1:
                print(f"mutant {m.number} ({m.file}): original text found {found} times")
        return 0

    start = time.monotonic()
    scratch = Scratch(os.path.abspath(args.scratch), args.jobs, args.timeout)
    try:
        print(f"scratch tree {scratch.source}: building", flush=True)
        scratch.prepare()
        print(f"built in {minutes(time.monotonic() - start)}; the tests on the unchanged code", flush=True)
        failed = scratch.measure(os.path.join(scratch.logs, "unchanged.log"))
        if failed:
            sys.exit(f"the tests fail on the unchanged code ({failed}); "
                     f"see {os.path.join(scratch.logs, 'unchanged.log')}")
        print("suites, the quickest first: " +
              ", ".join(f"{name} {seconds:.1f} s" for name, seconds in
                        sorted(scratch.seconds.items(), key=lambda item: item[1])), flush=True)
        for m in mutants:
            began = time.monotonic()
            try_mutant(scratch, m)
            m.seconds = time.monotonic() - began
            print(f"{m.number:3d} {m.result:8s} {m.seconds:5.1f}s {m.detail:40s} {m.file}: {m.why}", flush=True)
        # The scratch tree's programs are the unchanged ones again.
        for tree in TREES:
            scratch.build(tree, scratch.programs(tree), os.path.join(scratch.logs, "build.log"))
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
