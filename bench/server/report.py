#!/usr/bin/env python3
"""Writes the load report from the figures bench/server/run gathered.

    report.py WORK REPORT DURATION RUNS CONNECTIONS WRK_THREADS PROFILER
"""
import os
import re
import sys

work, report, duration, runs_each, connections, wrk_threads, profiler = sys.argv[1:8]

PHASES = {
    "one-core": "One core: every server pinned to CPU 0 (`taskset -c 0`) with one worker thread, wrk on the other CPUs",
    "all-cores": "All cores: every server and wrk on all CPUs",
}


def load_runs():
    """Each server's best run (highest rate) per phase and text, in the order first measured."""
    runs = {}
    lines = open(os.path.join(work, "results.txt")).read().splitlines()[1:]
    for line in lines:
        phase, label, transport, store, mix, requests, seconds, p50, p99, errors, cpu, system = line.split()
        requests = int(requests)
        run = dict(transport=transport, store=store, rate=requests / float(seconds), p50=int(p50) / 1000,
                   p99=int(p99) / 1000, errors=int(errors), cpu=1e6 * float(cpu) / max(requests, 1),
                   kernel=float(system) / max(float(cpu), 1e-9))
        best = runs.get((phase, label, mix))
        if best is None or run["rate"] > best["rate"]:
            runs[(phase, label, mix)] = run
    return runs


def run_table(runs, phase):
    rows = [
        "| Server | Transport | Store | Text | req/s | p50 ms | p99 ms | errors | CPU µs per request | in the kernel "
        "| req/s vs peer | CPU vs peer | CPU vs echo |",
        "|---|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for (p, label, mix), run in runs.items():
        if p != phase:
            continue
        peer, echo = runs[(phase, "peer", mix)], runs[(phase, "echo", mix)]
        rows.append(
            f"| {label} | {run['transport']} | {run['store']} | {mix} | {run['rate']:,.0f} | {run['p50']:.2f} | "
            f"{run['p99']:.2f} | {run['errors']} | {run['cpu']:.1f} | {100 * run['kernel']:.0f}% | "
            f"{run['rate'] / peer['rate']:.1f}x | "
            f"{peer['cpu'] / run['cpu']:.1f}x less | {run['cpu'] / echo['cpu']:.2f}x |")
    return rows


def target_lines(runs):
    lines = []
    many = f"-{connections}-installs"
    for phase, label, what in (("one-core", "ours-http-sqlite", "one core, plain HTTP + SQLite"),
                               ("one-core", "ours-http-sqlite" + many, f"one core, plain HTTP + SQLite, {connections} installs"),
                               ("all-cores", "ours-http-postgresql", "all cores, plain HTTP + PostgreSQL"),
                               ("all-cores", "ours-http-postgresql" + many,
                                f"all cores, plain HTTP + PostgreSQL, {connections} installs"),
                               ("all-cores", "ours-http-postgresql-unflushed",
                                "all cores, plain HTTP + PostgreSQL answering before the flush (diagnosis only)")):
        for mix in ("short", "long"):
            if (phase, label, mix) not in runs:
                continue
            ours, peer, echo = runs[(phase, label, mix)], runs[(phase, "peer", mix)], runs[(phase, "echo", mix)]
            ratio = ours["rate"] / peer["rate"]
            lines.append(
                f"- {what}, {mix} text: {ratio:.1f}x the peer's throughput "
                f"({'at least' if ratio >= 10 else 'below'} 10x); CPU per request {ours['cpu']:.1f} µs "
                f"({100 * ours['kernel']:.0f}% of it in the kernel), the echo's {echo['cpu']:.1f} µs (the echo alone "
                f"reaches {echo['rate'] / peer['rate']:.1f}x the peer), the peer's {peer['cpu']:.1f} µs "
                f"({peer['cpu'] / ours['cpu']:.1f}x ours).")
    return lines


# Where a function's cost belongs, by the object it is in or by its name; first match wins.
CATEGORIES = [
    ("extraction engine", [r"plumcrest::extraction::", r"plumcrest::isValidUtf8", r"plumcrest::trimmed",
                           r"plumcrest::withReplacements"]),
    ("JSON codec (Boost.JSON)", [r"libboost_json", r"boost::json::", r"plumcrest::(encodeJson|decodeJson)",
                                 r"plumcrest::\(anonymous namespace\)::(readObject|writeObject|detailsObject|required)"]),
    ("store (SQLite, group commit)", [r"libsqlite3", r"plumcrest::server::(SqliteStore|GroupCommit|HandlePool|Store)"]),
    ("HTTP transport (Beast, Asio, routing, log)", [r"boost::beast::", r"boost::asio::", r"plumcrest::server::http::"]),
    ("keys and hashes (OpenSSL)", [r"libcrypto", r"libssl", r"plumcrest::server::(InstallKeys|toHex)"]),
    ("ICU (zone data; mostly the engine's region of the zone)", [r"libicu"]),
    ("service (validation, dates, counting)", [r"plumcrest::server::"]),
    ("allocator (jemalloc)", [r"libjemalloc"]),
    ("C and C++ libraries (copies, locks)", [r"libc\.so", r"libstdc\+\+", r"ld-linux", r"libm\.so"]),
    ("kernel (system calls, loopback TCP)", [r"\[kernel", r"\[vdso\]"]),
]


def category_of(text):
    for name, patterns in CATEGORIES:
        if any(re.search(pattern, text) for pattern in patterns):
            return name
    return "other"


def profile_entries(name, kind):
    """(cost, function, object) per function, from callgrind_annotate or perf report."""
    path = os.path.join(work, name)
    if not os.path.exists(path):
        return []
    entries = []
    in_functions = False
    for line in open(path, errors="replace"):
        if kind == "callgrind":
            # The functions' table follows the "file:function" heading and ends at a blank line.
            if "file:function" in line:
                in_functions = True
                continue
            if in_functions and not line.strip():
                break
            match = re.match(r"\s*([\d,]+) \([ \d.]+%\)\s+(\S.*?)(?: \[(.+)\])?$", line)
            if in_functions and match:
                function = match.group(2).split(":", 1)[-1]
                entries.append((int(match.group(1).replace(",", "")), function, match.group(3) or ""))
        else:
            match = re.match(r"\s*([\d.]+)%\s+(\S+)\s+\[.\]\s+(.*)$", line)
            if match:
                entries.append((float(match.group(1)), match.group(3).strip(), match.group(2)))
    return entries


def profile_lines(mix):
    entries = profile_entries(f"profile-{mix}.txt", profiler)
    if not entries:
        return [f"(no profile for the {mix} text)"]
    requests = 0
    try:
        requests = int(open(os.path.join(work, f"profile-{mix}.requests")).read().strip() or 0)
    except (OSError, ValueError):
        pass
    total = sum(cost for cost, _, _ in entries)
    unit = "instructions" if profiler == "callgrind" else "samples"
    heading = (f"{mix} text, {requests:,} conversions profiled"
               + (f", {total / max(requests, 1):,.0f} instructions each in user space:" if profiler == "callgrind" and requests
                  else ":"))
    return share_lines(heading, entries, unit)


def sample_lines(mix):
    entries = profile_entries(f"samples-{mix}.txt", "perf")
    if not entries:
        return [f"(no CPU samples for the {mix} text)"]
    return share_lines(f"{mix} text:", entries, "CPU time")


def share_lines(heading, entries, unit):
    total = sum(cost for cost, _, _ in entries)
    shares = {}
    for cost, function, obj in entries:
        name = category_of(obj + " " + function)
        shares[name] = shares.get(name, 0) + cost
    lines = [heading, ""]
    lines += ["| Where | Share of " + unit + " |", "|---|---:|"]
    for name, cost in sorted(shares.items(), key=lambda item: -item[1]):
        lines.append(f"| {name} | {100 * cost / total:.1f}% |")
    lines += ["", "Costliest functions (own cost):", ""]
    for cost, function, obj in sorted(entries, key=lambda entry: -entry[0])[:12]:
        short = re.sub(r"\(.*", "", function.replace("(anonymous namespace)", "{anonymous}"))[:110]
        lines.append(f"- {100 * cost / total:.1f}% `{short}` ({os.path.basename(obj)})")
    return lines + [""]


runs = load_runs()
load = open("/proc/loadavg").read().split()[:3]
lines = [
    "# plumcrest-server under load", "",
    f"wrk {wrk_threads} threads, {connections} connections, loopback; each figure is the best of {runs_each} runs of "
    f"{duration} s, the runs of all servers interleaved; {os.cpu_count()} CPUs, "
    f"load average {' '.join(load)} when the report was written (other work on the machine shows in the figures). "
    "plumcrest-server runs one worker thread per CPU it may use and one store thread that commits the counts in "
    "groups (two groups in flight with PostgreSQL); the peer is one Node.js process (chrono-node); the echo is "
    "Beast + Boost.JSON answering the same request without validation, extraction, keys or store. CPU per request "
    "is the server process's user and system time over the run, divided by the requests it answered. Every request "
    f"converts for one install, except in the rows for {connections} installs, where each connection converts for "
    "an install of its own, as that many apps would.", "",
]
for phase, title in PHASES.items():
    lines += [f"## {title}", ""] + run_table(runs, phase) + [""]
lines += ["## Targets", ""] + target_lines(runs) + [""]
tool = ("valgrind callgrind (instruction counts; this machine's `perf` cannot count instructions), which sees user "
        "space only: the kernel's share (system calls, loopback TCP) is in the CPU figures above, not here"
        if profiler == "callgrind" else "perf record (CPU samples, kernel included)")
lines += ["## Profile of ours", "", f"plumcrest-server on one core, plain HTTP + SQLite, wrk with 8 connections; {tool}.",
          ""]
for mix in ("short", "long"):
    lines += profile_lines(mix)
lines += ["## CPU time of ours, the kernel included", "",
          f"plumcrest-server on one core, plain HTTP + SQLite, under the load of the table ({connections} connections); "
          "perf record, CPU-clock samples of the server process (its system calls and the loopback TCP they run "
          "included).", ""]
for mix in ("short", "long"):
    lines += sample_lines(mix)
open(report, "w").write("\n".join(lines).rstrip() + "\n")
print("\n".join(lines))
