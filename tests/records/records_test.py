#!/usr/bin/env python3
"""A run's plot and VCD out, checked with tools that are not ours.

plot: cthost.exe draws examples with --plot; rsvg-convert (librsvg) renders
each SVG to PNG, and the pixels must show the reading line and the lanes where
the picture's own axis labels say they are. A 10 MHz clock over one second
must give a small file that still renders its clock as a band.

vcd: cthost.exe writes examples with --vcd-out; GTKWave's vcd2fst takes each
VCD in and fst2vcd writes it out again, and the declarations and the values at
chosen times must be the run's.

junit: cthost.exe runs a folder of scenarios as a batch with --junit; Debian's
junitparser reads the report, which must hold a suite per scenario with its
counts, a case per expectation with its result, a failure's message the line
cthost printed, an error for a scenario that was bad input or failed an action,
and the warnings' failing case under --strict.

usage: records_test.py plot|vcd|junit WINE_RUN BUILD_DIR CTHOST EXAMPLES WORK_DIR

Exit status 0 when every check holds, 1 otherwise.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zlib

SVG = "{http://www.w3.org/2000/svg}"
READING = (0x1F, 0x5F, 0xBF)
TRACE = (0x26, 0x33, 0x4D)
BAND = (0x8A, 0x9B, 0xBD)
SIZE_LIMIT = 48 * 1024   # bytes of the plot of a 10 MHz clock over 1 s

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def need(tool, package):
    if not shutil.which(tool):
        sys.exit("records: no %s; scripts/setup.sh installs %s" % (tool, package))


def run_cthost(args, wine_run, build, cthost, work):
    result = subprocess.run([wine_run, build, cthost] + args + ["-q"], cwd=work, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("records: cthost %s ended with status %d\n%s" % (" ".join(args), result.returncode, result.stderr))
    return result


# --- PNG, as rsvg-convert writes it: 8-bit RGB or RGBA, not interlaced ---

def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG" % path)
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit("%s: a PNG of depth %d, colour type %d, interlace %d" % (path, depth, colour, interlace))
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


class Picture:
    def __init__(self, png):
        self.width, self.height, self.channels, self.rows = read_png(png)

    def pixel(self, x, y):
        row, at = self.rows[int(y)], int(x) * self.channels
        return tuple(row[at:at + 3])

    def near(self, x, y, colour, reach=2, tolerance=40):
        """Whether a pixel within reach of (x, y) is the colour."""
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                p = self.pixel(x + dx, y + dy)
                if max(abs(a - b) for a, b in zip(p, colour)) <= tolerance:
                    return True
        return False


# --- the picture's own axes ---

def value_of(label):
    """A tick label as a number: "500ms" 0.5, "1kHz" 1000, "0" 0, "5min" 300, "2h" 7200."""
    m = re.fullmatch(r"(-?[0-9.]+)(min|h)", label)
    if m:
        return float(m.group(1)) * (60 if m.group(2) == "min" else 3600)
    m = re.fullmatch(r"(-?[0-9.]+)([TGMkmunp]?)(s|Hz)?", label)
    if not m:
        sys.exit("records: cannot read the tick label '%s'" % label)
    scale = {"T": 1e12, "G": 1e9, "M": 1e6, "k": 1e3, "": 1, "m": 1e-3, "u": 1e-6, "n": 1e-9, "p": 1e-12}
    return float(m.group(1)) * scale[m.group(2)]


def groups(root, cls):
    return [g for g in root.iter(SVG + "g") if g.get("class") == cls]


class Axes:
    """Where the SVG's tick labels put times and the first stretch's values."""

    def __init__(self, svg):
        root = ElementTree.parse(svg).getroot()
        xlines = [float(l.get("x1")) for l in groups(root, "xtick")[0].iter(SVG + "line")]
        xlabels = [value_of(t.text) for t in groups(root, "xlabel")[0].iter(SVG + "text")]
        ylines = [float(l.get("y1")) for l in groups(root, "ytick")[0].iter(SVG + "line")]
        ylabels = [value_of(t.text) for t in groups(root, "ylabel")[0].iter(SVG + "text")]
        if len(xlines) != len(xlabels) or len(ylines) != len(ylabels) or len(xlines) < 2 or len(ylines) < 2:
            sys.exit("%s: the ticks and their labels do not pair up" % svg)
        self.times, self.values = list(zip(xlabels, xlines)), list(zip(ylabels, ylines))
        self.lanes = {}
        for g in root.iter(SVG + "g"):
            if g.get("class") == "lane":
                box = [r for r in g.iter(SVG + "rect") if r.get("class") == "lanebox"][0]
                self.lanes[g.get("id")[5:]] = (float(box.get("y")), float(box.get("height")))

    @staticmethod
    def place(pairs, value):
        (v0, p0), (v1, p1) = pairs[0], pairs[-1]
        return p0 + (value - v0) / (v1 - v0) * (p1 - p0)

    def x(self, seconds):
        return self.place(self.times, seconds)

    def y(self, value):
        return self.place(self.values, value)


def plot_checks(wine_run, build, cthost, examples, work):
    need("rsvg-convert", "librsvg2-bin")
    # The reading: 0 held from the frame at 0.5 s, 1000 from 1 s on; CE high
    # all along; the 1 kHz clock's edges closer than a pixel.
    run_cthost([os.path.join(examples, "frequency.txt"), "--plot", "frequency.svg"], wine_run, build, cthost, work)
    subprocess.run(["rsvg-convert", "frequency.svg", "-o", "frequency.png"], cwd=work, check=True)
    axes = Axes(os.path.join(work, "frequency.svg"))
    picture = Picture(os.path.join(work, "frequency.png"))
    check(picture.near(axes.x(0.75), axes.y(0), READING), "frequency: no reading line at 0 at 0.75 s")
    check(picture.near(axes.x(2.0), axes.y(1000), READING), "frequency: no reading line at 1000 at 2 s")
    check(not picture.near(axes.x(2.0), axes.y(0), READING), "frequency: a reading line at 0 at 2 s")
    top, height = axes.lanes["CE"]
    check(picture.near(axes.x(1.5), top + 4, TRACE), "frequency: CE is not drawn high at 1.5 s")
    check(not picture.near(axes.x(1.5), top + height - 4, TRACE), "frequency: CE is drawn low at 1.5 s")
    top, height = axes.lanes["CLK"]
    check(picture.near(axes.x(1.5), top + height / 2, BAND, reach=0), "frequency: CLK is not a band at 1.5 s")

    # The gate example: CE low from 0 to 0.25 s and from 1.75 s, high between.
    run_cthost([os.path.join(examples, "gate-time.txt"), "--plot", "gate.svg"], wine_run, build, cthost, work)
    subprocess.run(["rsvg-convert", "gate.svg", "-o", "gate.png"], cwd=work, check=True)
    axes = Axes(os.path.join(work, "gate.svg"))
    picture = Picture(os.path.join(work, "gate.png"))
    top, height = axes.lanes["CE"]
    for seconds, high in ((0.1, False), (1.0, True), (2.2, False)):
        check(picture.near(axes.x(seconds), top + 4 if high else top + height - 4, TRACE, reach=1),
              "gate: CE is not drawn %s at %g s" % ("high" if high else "low", seconds))
        check(not picture.near(axes.x(seconds), top + height - 4 if high else top + 4, TRACE, reach=1),
              "gate: CE is drawn %s at %g s" % ("low" if high else "high", seconds))
    check(picture.near(axes.x(2.0), axes.y(1.5), READING), "gate: no reading line at 1.5 s at 2 s")

    # A 2400 s gate over 45 minutes: the time axis in minutes, the reading
    # (TIME (secs) in seconds) where those labels put it, until it wraps.
    run_cthost(["--mode", "secs", "--do", "at 2400s ce low", "--until", "45min", "--frame", "10s", "--plot",
                "long.svg"], wine_run, build, cthost, work)
    subprocess.run(["rsvg-convert", "long.svg", "-o", "long.png"], cwd=work, check=True)
    axes = Axes(os.path.join(work, "long.svg"))
    picture = Picture(os.path.join(work, "long.png"))
    check(axes.times[-1][0] == 45 * 60, "long: the time axis ends at %g s, not at 45min" % axes.times[-1][0])
    check(picture.near(axes.x(20 * 60), axes.y(1200), READING), "long: no reading line at 1200 s at 20 min")
    top, height = axes.lanes["CE"]
    check(picture.near(axes.x(42 * 60), top + height - 4, TRACE, reach=1), "long: CE is not drawn low at 42 min")

    # Twenty million edges in a few tens of kilobytes, still a band.
    run_cthost(["--clock", "10MHz", "--mode", "count", "--until", "1s", "--plot", "fast.svg"],
               wine_run, build, cthost, work)
    size = os.path.getsize(os.path.join(work, "fast.svg"))
    print("plot of a 10 MHz clock over 1 s: %d bytes" % size)
    if not check(size <= SIZE_LIMIT, "fast: the plot has %d bytes, more than %d" % (size, SIZE_LIMIT)):
        return
    subprocess.run(["rsvg-convert", "fast.svg", "-o", "fast.png"], cwd=work, check=True)
    axes = Axes(os.path.join(work, "fast.svg"))
    picture = Picture(os.path.join(work, "fast.png"))
    top, height = axes.lanes["CLK"]
    for seconds in (0.01, 0.5, 0.99):
        check(picture.near(axes.x(seconds), top + height / 2, BAND, reach=0), "fast: CLK is not a band at %g s" % seconds)
    check(picture.near(axes.x(0.5), axes.y(5000000), READING), "fast: no reading line at 5000000 at 0.5 s")


# --- VCD, as fst2vcd writes it back ---

def read_vcd(path):
    """The declarations (name -> (kind, width, code)), the timescale, the
    scopes and the changes (code -> [(time, value)]) of a VCD."""
    with open(path) as f:
        text = f.read()
    header, _, body = text.partition("$enddefinitions")
    declarations, scopes = {}, re.findall(r"\$scope\s+(\w+)\s+(\S+)\s+\$end", header)
    for kind, width, code, name in re.findall(r"\$var\s+(\w+)\s+(\d+)\s+(\S+)\s+(\S+)[^$]*\$end", header):
        declarations[name] = (kind, int(width), code)
    timescale = re.search(r"\$timescale\s+(\S+)\s+\$end", header).group(1)
    changes, time = {}, 0
    tokens = body.split()
    at = 0
    while at < len(tokens):
        token = tokens[at]
        at += 1
        if token.startswith("$"):
            continue
        if token.startswith("#"):
            time = int(token[1:])
        elif token[0] in "bBrR":
            changes.setdefault(tokens[at], []).append((time, token[1:]))
            at += 1
        else:
            changes.setdefault(token[1:], []).append((time, token[0]))
    return declarations, timescale, scopes, changes


def value_at(changes, code, time):
    value = None
    for t, v in changes.get(code, []):
        if t > time:
            break
        value = v
    return value


def vcd_checks(wine_run, build, cthost, examples, work):
    need("vcd2fst", "gtkwave")
    need("fst2vcd", "gtkwave")
    ms = 10**9
    cases = [
        # example, [(time ps, signal, value as fst2vcd writes it)]
        ("count-vcd.txt", [
            (0, "mode", "11"), (0, "reading", "x" * 32), (150 * ms, "reading", format(10, "032b")),
            (200 * ms, "RST", "1"), (250 * ms, "RST", "0"), (300 * ms, "reading", format(10, "032b")),
            (600 * ms, "CE", "0"), (1000 * ms, "reading", format(40, "032b")), (1000 * ms, "points", "00000000"),
            (5 * ms, "CLK", "1"), (10 * ms, "CLK", "0")]),
        ("gate-time.txt", [
            (0, "mode", "00"), (100 * ms, "CE", "0"), (1000 * ms, "CE", "1"), (2000 * ms, "CE", "0"),
            (750 * ms, "reading", format(500000, "032b")), (1750 * ms, "reading", format(1500000, "032b")),
            (2500 * ms, "points", format(64, "08b"))]),
        ("frequency.txt", [
            (0, "mode", "10"), (500 * ms, "points", "00000001"), (1000 * ms, "points", "00000000"),
            (1000 * ms, "reading", format(1000, "032b")), (3000 * ms, "reading", format(1000, "032b"))]),
    ]
    widths = {"CLK": ("wire", 1), "CE": ("wire", 1), "RST": ("wire", 1), "mode": ("reg", 2),
              "reading": ("reg", 32), "points": ("reg", 8)}
    for example, expected in cases:
        name = os.path.splitext(example)[0]
        run_cthost([os.path.join(examples, example), "--vcd-out", name + ".vcd"], wine_run, build, cthost, work)
        for command in (["vcd2fst", name + ".vcd", name + ".fst"], ["fst2vcd", "-f", name + ".fst", "-o", name + ".back.vcd"]):
            result = subprocess.run(command, cwd=work, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit("records: %s failed with status %d\n%s" % (" ".join(command), result.returncode, result.stderr))
        declarations, timescale, scopes, changes = read_vcd(os.path.join(work, name + ".back.vcd"))
        check(timescale == "1ps", "%s: timescale %s" % (example, timescale))
        check(scopes == [("module", "ctimer")], "%s: scopes %s" % (example, scopes))
        for signal, (kind, width) in widths.items():
            got = declarations.get(signal)
            if check(got is not None, "%s: no signal %s" % (example, signal)):
                check(got[:2] == (kind, width), "%s: %s is %s %d, not %s %d" % (example, signal, got[0], got[1], kind, width))
        for time, signal, value in expected:
            if signal not in declarations:
                continue
            got = value_at(changes, declarations[signal][2], time)
            check(got == value, "%s: %s at %d ps is %s, not %s" % (example, signal, time, got, value))
        print("%s: %d values checked" % (example, len(expected)))


# --- JUnit, as junitparser reads it ---

JUNIT_SCENARIOS = {
    "a-passes.txt": "mode count\nclock 1kHz\nuntil 1s\nexpect at 0.5s reading 501\nexpect at 1s digits 00001001\n",
    "b-fails.txt": "mode count\nclock 1kHz\nuntil 1s\nexpect at 0.5s reading 500\n"
                   "expect from 0.2s to 0.8s reading 0..300\nexpect at 2s reading 2001\n",
    "c-bad.txt": "mode count\nclok 1kHz\n",
    "d-warns.txt": "mode secs\nuntil 101s\nframe 101s\nexpect at 101s reading 101000000\n",
    "e-action & \u00fc.txt": "mode count\nclock 1kHz\nuntil 1s\nat 0.5s picture no-such-folder/x.png\n"
                             "expect at 1s reading 1001\n",
}

# Each suite in name order: its cases in time order (name after
# "FILE:LINE: ", or as it is; the kind of its result, None when it passed).
JUNIT_SUITES = [
    ("a-passes.txt", [("expect at 0.5s reading 501", None), ("expect at 1s digits 00001001", None),
                      ("warnings (--strict)", None)]),
    ("b-fails.txt", [("expect from 0.2s to 0.8s reading 0..300", "failure"), ("expect at 0.5s reading 500", "failure"),
                     ("expect at 2s reading 2001", "failure"), ("warnings (--strict)", None)]),
    ("c-bad.txt", [("run", "error")]),
    ("d-warns.txt", [("expect at 101s reading 101000000", None), ("warnings (--strict)", "failure")]),
    ("e-action & \u00fc.txt", [("expect at 1s reading 1001", None), ("warnings (--strict)", None), ("run", "error")]),
]


def junit_checks(wine_run, build, cthost, examples, work):
    try:
        import junitparser
    except ImportError:
        sys.exit("records: %s has no junitparser; scripts/setup.sh installs python3-junitparser" % sys.executable)
    folder = os.path.join(work, "suite")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, text in JUNIT_SCENARIOS.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
    report = os.path.join(work, "report.xml")
    if os.path.exists(report):
        os.remove(report)
    result = subprocess.run([wine_run, build, cthost, "suite", "--strict", "-q", "--junit", "report.xml"], cwd=work,
                            capture_output=True, text=True, encoding="utf-8")
    check(result.returncode == 2, "junit: the batch ended with status %d, not 2 (a scenario is bad input)\n%s"
          % (result.returncode, result.stderr))
    # What cthost printed of each failure, without its "cthost: ".
    printed = {line[len("cthost: "):] if line.startswith("cthost: ") else line for line in result.stderr.splitlines()}
    xml = junitparser.JUnitXml.fromfile(report)
    suites = list(xml)
    check([s.name for s in suites] == ["suite/" + name for name, _ in JUNIT_SUITES],
          "junit: the suites are %s" % [s.name for s in suites])
    totals = [0, 0, 0]
    for suite, (name, cases) in zip(suites, JUNIT_SUITES):
        got = []
        for case in suite:
            results = [r for r in case.result if isinstance(r, (junitparser.Failure, junitparser.Error))]
            kind = None
            if results:
                kind = "failure" if isinstance(results[0], junitparser.Failure) else "error"
                check(results[0].message in printed, "junit: %s: %s's message %r is no line cthost printed"
                      % (name, case.name, results[0].message))
            check(case.classname == name[:-4], "junit: %s: the classname of %s is %s" % (name, case.name, case.classname))
            got.append((case.name.split(": ", 1)[1] if case.name.startswith("suite/") else case.name, kind))
        check(got == cases, "junit: %s: the cases are %s, not %s" % (name, got, cases))
        counts = [len(cases), sum(k == "failure" for _, k in cases), sum(k == "error" for _, k in cases)]
        check([suite.tests, suite.failures, suite.errors] == counts,
              "junit: %s counts %s, not %s" % (name, [suite.tests, suite.failures, suite.errors], counts))
        totals = [t + c for t, c in zip(totals, counts)]
    check([xml.tests, xml.failures, xml.errors] == totals,
          "junit: the report counts %s, not %s" % ([xml.tests, xml.failures, xml.errors], totals))
    print("junit: %d suites, %d cases, %d failures, %d errors read back" % (len(suites), *totals))


def main():
    checks = {"plot": plot_checks, "vcd": vcd_checks, "junit": junit_checks}
    if len(sys.argv) != 7 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    which, wine_run, build, cthost, examples, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    checks[which](wine_run, build, cthost, examples, work)
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
