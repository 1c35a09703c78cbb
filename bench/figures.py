#!/usr/bin/env python3
"""Every speed figure the pages state, measured again: each benchmark run several times, and for
each figure the page, the statement, today's median and spread over the runs, and whether it lies
within what the page says.

    python3 bench/figures.py [--runs N] [harness ...]

Each harness is one benchmark command (below); with none named, every one whose build is there
runs, and the others are named with the preset to build first. Each run gives a figure, the
median of its rounds' ratios; today's figure is the median of the runs', printed with the least and
the greatest of them, and it is within what its page says when it lies inside the page's range ("a
to b", or one value) widened by one unit of the page's last digit. The statements are found on the pages by their text: a page whose
statement changed, or moved, shows here as "not on the page". Exits 1 if a figure lies outside.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name: (presets it needs, the files it runs, the command, its environment)
WINEPREFIX = os.path.join(ROOT, "build/windows-x86/wineprefix")
HARNESSES = {
    "linux": (["default", "default-portable"], ["build/default/bin/bench_exports"],
              ["build/default/bin/bench_exports", "{rounds}", "build/default-portable/bin/libquorvane_extension.so"], {}),
    "linux-portable": (["default-portable", "default"], ["build/default-portable/bin/bench_exports"],
                       ["build/default-portable/bin/bench_exports", "{rounds}",
                        "build/default/bin/libquorvane_extension.so"], {}),
    "i686": (["linux-i686"], ["build/linux-i686/bin/bench_exports"],
             ["build/linux-i686/bin/bench_exports", "{rounds}"], {}),
    "i686-portable": (["linux-i686-portable"], ["build/linux-i686-portable/bin/bench_exports"],
                      ["build/linux-i686-portable/bin/bench_exports", "{rounds}"], {}),
    "wine-x86": (["windows-x86"], ["build/windows-x86/bin/bench_exports.exe"],
                 ["wine", "build/windows-x86/bin/bench_exports.exe", "{rounds}"],
                 {"WINEPREFIX": WINEPREFIX, "WINEDEBUG": "-all"}),
}
for runtime, script in (("node", ["bench/bench_package.mjs", "build/wasm/package", "{rounds}"]),
                        ("chromium", ["bench/bench_in_browser.mjs", "build/wasm/package", "{rounds}"]),
                        ("firefox", ["bench/bench_in_browser.mjs", "build/wasm/package", "{rounds}"])):
    for entry, suffix in (("quorvane_extension", ""), ("quorvane_extension_portable", "-portable")):
        browser = [] if runtime == "node" else [runtime]
        HARNESSES[runtime + suffix] = (["wasm"], ["build/wasm/package/quorvane_extension.mjs"],
                                       ["node"] + script + [entry] + browser, {})

# Rounds per run: the native benchmarks' and the web ones'.
ROUNDS = {name: 101 for name in HARNESSES}
ROUNDS.update({name: 41 for name in HARNESSES if name.startswith(("node", "chromium", "firefox"))})

NUMBER = r"(?P<figure>\d+\.\d+(?:\s+to\s+\d+\.\d+)?)"


def row(first, column):
    """A regex of a table row whose first cells are first (their text), with the figure in the
    figure cell column (0 the first after them) and figures in the cells before it."""
    return (r"\| " + "".join(re.escape(c) + r" \| " for c in first) + r"(?:\d+\.\d+(?: to \d+\.\d+)? \| ){%d}" % column +
            NUMBER + r" \|")


def statements():
    """(page, what the statement says, regex that finds its figure on the page, harness, line, field)"""
    s = []
    readme, windows, web = "docs/README-speed.md", "docs/README-windows.md", "docs/README-web.md"
    rows = (("quorvane_camera_set", "two `sincos`", "quorvane_camera_set / two sincos"),
            ("quorvane_lengthdir_x", "two `cos`", "quorvane_lengthdir_x / two cos"),
            ("quorvane_lengthdir_y", "one `cos`, one `sin`", "quorvane_lengthdir_y / cos and sin"),
            ("quorvane_lengthdir_z", "one `sin`", "quorvane_lengthdir_z / one sin"))
    for export, floor, line in rows:
        s.append((readme, f"runtime build, {export} / {floor}", row([f"`{export}`", floor], 0), "linux", line, "ratio"))
    s.append((readme, "runtime build, a pitch near the largest doubles / an ordinary one",
              row(["placement with a pitch near the largest doubles", "the same with an ordinary pitch"], 0),
              "linux", "placement, pitch near the largest doubles / ordinary", "ratio"))
    s.append((readme, "runtime build, a Free Pascal program's state / the default",
              r"\| placement in a Free Pascal program's state \| the same in the default state \| " + NUMBER,
              "linux", "placement in a Free Pascal program / default state", "ratio"))
    for export, _, line in rows:
        for column, (harness, what, label) in enumerate((
                ("linux", "runtime build / floor", line),
                ("linux-portable", "portable build / floor", line),
                ("linux-portable", "portable / runtime", export + ", this build / the other"))):
            s.append((readme, f"{export}, {what}", row([f"`{export}`"], column), harness, label, "ratio"))
    s.append((readme, "portable / runtime placement, anchor (1, 2, 3), distance 10",
              r"anchor \(1, 2, 3\) and distance 10, " + NUMBER, "linux-portable",
              "quorvane_camera_set, this build / the other, anchor (1, 2, 3), distance 10", "ratio"))
    for function, label in (("`cos`", "own cos / C runtime's"), ("`sin`", "own sin / C runtime's"),
                            ("the cosine and sine of one angle, against `sincos`", "own cos_sin / C runtime's sincos")):
        for column, kind in ((0, "throughput"), (1, "latency")):
            s.append((readme, f"{function}, {kind}", row([function], column), "linux-portable", f"{label}, {kind}", "ratio"))
    for what, pattern, label in (
            ("the fused variant against the plain one", r"The fused variant takes %s of the plain one's time",
             "own cos and sin, fused variant / plain"),
            ("what the rounding test costs", r"The rounding test costs the portable `cos` and `sin` %s",
             "own cos and sin, rounding test / none"),
            ("the accurate path against the fast one", r"which costs %s fast calls", "own cos and sin, accurate path / fast path"),
            ("the dearest call of an export", r"takes it, costs %s ordinary ones",
             "quorvane_lengthdir_z, pitches of the accurate path / others")):
        s.append((readme, what, pattern.replace(" ", r"\s+") % NUMBER, "linux-portable", label, "ratio"))
    s.append((readme, "the share of calls that take the accurate path: one in",
              r"one\s+call\s+in\s+(?P<figure>\d+)\s+on\s+the\s+radian", "linux-portable", "accurate path", "one in"))
    s.append((readme, "32-bit: the portable cos and sin against glibc's, the least",
              r"\(ratios\s+(?P<figure>\d+\.\d+)\s+to\s+\d+\.\d+\s+of\s+that\s+floor", "i686-portable", "own ", "least"))
    s.append((readme, "32-bit: the portable cos and sin against glibc's, the greatest",
              r"\(ratios\s+\d+\.\d+\s+to\s+(?P<figure>\d+\.\d+)\s+of\s+that\s+floor", "i686-portable", "own ", "greatest"))
    s.append((readme, "32-bit: what the rounding test costs", r"the\s+rounding\s+test\s+costs\s+" + NUMBER + r"\s+there",
              "i686-portable", "own cos and sin, rounding test / none", "ratio"))
    # (the 32-bit table's rows: the paragraph after it begins "(The same table's")
    thirty_two_bit_table = r"(?=(?:\|[^\n]*\n)*\n+\(The same table's)"
    for export in ("quorvane_camera_set", "quorvane_lengthdir_x", "quorvane_lengthdir_y", "quorvane_lengthdir_z"):
        label = export + ", x87 at 64 bits / at 53 bits"
        s.append((readme, f"32-bit runtime build, {export}, a host at 64 bits / at 53", row([f"`{export}`"], 0) +
                  r" *[\d. to]+ *\|\n" + thirty_two_bit_table, "i686", label, "ratio"))
        s.append((readme, f"32-bit portable build, {export}, a host at 64 bits / at 53",
                  r"\| `%s` \| [\d. to]+ \| %s \|\n" % (export, NUMBER) + thirty_two_bit_table, "i686-portable", label, "ratio"))
        s.append((windows, f"32-bit DLL under Wine, {export}, a host at 64 bits / at 53", row([f"`{export}`"], 0),
                  "wine-x86", label, "ratio"))
    for what, pattern, line in (("placement", r"from the same runs: placement %s", "quorvane_camera_set / two sincos"),
                                ("lengthdir_x", r"`lengthdir_x` %s,", "quorvane_lengthdir_x / two cos"),
                                ("lengthdir_y", r"`_y` %s,", "quorvane_lengthdir_y / cos and sin"),
                                ("lengthdir_z", r"`_z` %s,", "quorvane_lengthdir_z / one sin"),
                                ("a pitch near the largest doubles", r"a pitch near the largest doubles %s",
                                 "placement, pitch near the largest doubles / ordinary")):
        s.append((windows, f"32-bit DLL under Wine in the default state, {what}", pattern.replace(" ", r"\s+") % NUMBER,
                  "wine-x86", line, "ratio"))
    runtimes = (("Node 20.20 (V8 11.3)", "node"), ("Chromium 156 (headless shell)", "chromium"),
                ("Firefox 153 ESR (headless)", "firefox"))
    exports = (("`quorvane_camera_set` and its nine getters", "quorvane_camera_set and its nine getters"),
               ("`quorvane_lengthdir_x`", "quorvane_lengthdir_x"), ("`quorvane_lengthdir_y`", "quorvane_lengthdir_y"),
               ("`quorvane_lengthdir_z`", "quorvane_lengthdir_z"))
    columns = (("main entry", "", "{}", "ratio"), ("its transcription", "", "{}", "transcription"),
               ("its `.wasm`", "", "the .wasm: {}", "ratio"), ("portable entry", "-portable", "{}", "ratio"),
               ("its `.wasm`, portable", "-portable", "the .wasm: {}", "ratio"))
    for runtime, harness in runtimes:
        for k, (export, line) in enumerate(exports):
            for column, (what, suffix, label, field) in enumerate(columns):
                # the runtime's first row names it; the next rows, an empty first cell, follow it
                pattern = row([runtime, export], column) if k == 0 else (
                    re.escape(f"| {runtime} |") + r"[^\n]*\n(?:[^\n]*\n){%d}" % (k - 1) + row(["", export], column).replace(r"\|  \| ", r"\| \| ", 1))
                s.append((web, f"{runtime}, {line}, {what}", pattern, harness + suffix, label.format(line), field))
    return s


def parse(output):
    """{line label: {field: value}} from a benchmark's output, native or web."""
    lines = {}
    for text in output.splitlines():
        m = re.match(r"^(.*?)\s+(\d+\.\d+)\s+(\d+\.\d+)\s+(\d+\.\d+)\s+(\d+\.\d+) to (\d+\.\d+)$", text)
        if m:
            lines[m.group(1).strip()] = {"ratio": float(m.group(4))}
            continue
        m = re.match(r"^(.{52})(.{62})(\d+\.\d+) \((\d+\.\d+) to (\d+\.\d+)\)\s*(?:(\d+\.\d+)\s+(\d+\.\d+))?", text)
        if m:
            fields = {"ratio": float(m.group(3))}
            if m.group(6):
                fields["transcription"] = float(m.group(6))
            lines[m.group(1).strip()] = fields
    m = re.search(r"the accurate path taken in [\d.]+% of the calls \(1 in (\d+)\)", output)
    if m:
        lines["accurate path"] = {"one in": float(m.group(1))}
    # The 32-bit floor statement: the least and greatest of the own functions against glibc's.
    own = [v["ratio"] for k, v in lines.items() if k.startswith("own ") and "C runtime" in k]
    if own:
        lines["own "] = {"least": min(own), "greatest": max(own)}
    return lines


def missing_builds(harness):
    presets, files, _, _ = HARNESSES[harness]
    absent = [f for f in files if not os.path.exists(os.path.join(ROOT, f))]
    if not absent:
        return []
    return presets


def run(harness, runs):
    _, _, command, env = HARNESSES[harness]
    command = [c.replace("{rounds}", str(ROUNDS[harness])) for c in command]
    results = []
    for i in range(runs):
        print(f"  {harness}, run {i + 1} of {runs}: {' '.join(command)}", file=sys.stderr, flush=True)
        done = subprocess.run(command, cwd=ROOT, env={**os.environ, **env}, capture_output=True, text=True)
        if done.returncode != 0:
            print(done.stdout + done.stderr, file=sys.stderr)
            sys.exit(f"{harness} failed")
        results.append(parse(done.stdout))
    return results


def stated_range(figure):
    parts = [float(p) for p in re.split(r"\s+to\s+", figure)]
    return min(parts), max(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3, help="runs of each benchmark (at least 3)")
    parser.add_argument("harness", nargs="*", help="the harnesses to run: " + ", ".join(HARNESSES))
    args = parser.parse_args()
    if args.runs < 3:
        parser.error("at least three runs")
    chosen = args.harness or list(HARNESSES)
    for h in chosen:
        if h not in HARNESSES:
            parser.error(f"no harness {h}")

    measured, skipped = {}, {}
    for h in chosen:
        presets = missing_builds(h)
        if presets:
            skipped[h] = presets
            continue
        measured[h] = run(h, args.runs)

    pages = {}
    outside = 0
    print(f"{'page':<24} {'statement':<78} {'page says':<13} {'today (median, runs)':<26} within")
    for page, what, pattern, harness, line, field in statements():
        if harness not in measured:
            continue
        if page not in pages:
            with open(os.path.join(ROOT, page), encoding="utf-8") as f:
                pages[page] = f.read()
        found = re.search(pattern, pages[page])
        values = [r[line][field] for r in measured[harness] if line in r and field in r[line]]
        digits = 0 if field == "one in" else 2
        today = (f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f} to {max(values):.{digits}f})" if values
                 else "no such line")
        if not found:
            print(f"{page:<24} {what:<78} {'not on page':<13} {today:<26} ?")
            outside += 1
            continue
        low, high = stated_range(found.group("figure"))
        # today's figure, the median of the runs', within the page's range widened by one unit of
        # its last digit (a count, as the share of the accurate path, is stated whole)
        slack = 1 if field == "one in" else 0.01
        within = bool(values) and low - slack <= statistics.median(values) <= high + slack
        outside += not within
        stated = " ".join(found.group("figure").split())
        print(f"{page:<24} {what:<78} {stated:<13} {today:<26} {'yes' if within else 'NO'}")
    for h, presets in skipped.items():
        print(f"{h}: not measured; build {' and '.join(presets)} first "
              f"(cmake --preset P && cmake --build --preset P)")
    print(f"harnesses: {', '.join(f'{h} ({ROUNDS[h]} rounds x {args.runs} runs)' for h in measured)}")
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
