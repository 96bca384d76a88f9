#!/usr/bin/env python3
"""Runs plumcrest-extract, chrono-node and dateparser in one run on the evaluation corpus.

usage: compare_peers.py [--build DIR] [--corpus FILE] [--repeat N] [--dateparser-repeat N] [--out FILE]

Accuracy: each command once over the corpus (score.py). Throughput: the corpus repeated N
times (repeat.py), one warm-up run, whole process timed; ratios are against chrono-node measured
in this same run. dateparser is slow, so its throughput run uses fewer repeats by default.
The peers are copied into bench/extraction/peers-copy (ignored by git) and installed there with
`npm ci`; nothing is written into the shared evaluation folder.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def run_score(score, vectors, command, warmup, summary):
    args = [sys.executable, score, vectors, "--json", summary] + (["--warmup"] if warmup else []) + ["--"] + command
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
    with open(summary, encoding="utf-8") as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--eval", default=os.path.join(os.path.dirname(ROOT), "..", "shared", "eval"))
    ap.add_argument("--corpus", default=None)
    ap.add_argument("--repeat", type=int, default=100)
    ap.add_argument("--dateparser-repeat", type=int, default=5)
    ap.add_argument("--out", default=os.path.join(HERE, "results", "peers.md"))
    o = ap.parse_args()

    eval_dir = os.path.abspath(o.eval if os.path.isdir(o.eval) else "/work/shared/eval")
    corpus = o.corpus or os.path.join(eval_dir, "chrono.jsonl")
    score = os.path.join(eval_dir, "score.py")
    repeat = os.path.join(eval_dir, "repeat.py")
    ours = os.path.join(o.build, "src", "extraction", "plumcrest-extract")
    if not os.access(ours, os.X_OK):
        sys.exit(f"{ours} not built: cmake --preset release && cmake --build --preset release")

    peers = os.path.join(HERE, "peers-copy")
    if not os.path.isdir(os.path.join(peers, "node_modules", "chrono-node")):
        shutil.copytree(os.path.join(eval_dir, "peers"), peers, dirs_exist_ok=True)
        subprocess.run(["npm", "ci", "--silent"], cwd=peers, check=True)

    commands = {
        "plumcrest-extract": [ours, "--jsonl"],
        "chrono-node": ["node", os.path.join(peers, "chrono_peer.js")],
        "chrono-node --forward-date": ["node", os.path.join(peers, "chrono_peer.js"), "--forward-date"],
        "dateparser": ["/usr/bin/python3", os.path.join(peers, "dateparser_peer.py")],
    }
    throughput_repeats = {"plumcrest-extract": o.repeat, "chrono-node": o.repeat,
                          "dateparser": o.dateparser_repeat}

    with tempfile.TemporaryDirectory() as tmp:
        accuracy = {name: run_score(score, corpus, cmd, False, os.path.join(tmp, "a.json"))
                    for name, cmd in commands.items()}
        speed = {}
        for name, n in throughput_repeats.items():
            repeated = os.path.join(tmp, f"x{n}.jsonl")
            if not os.path.exists(repeated):
                with open(repeated, "w", encoding="utf-8") as f:
                    subprocess.run([sys.executable, repeat, corpus, str(n)], stdout=f, check=True)
            speed[name] = (n, run_score(score, repeated, commands[name], True, os.path.join(tmp, "s.json")))

    langs = ["ALL", "en", "en-GB", "de", "fr", "es"]
    lines = [f"# Extraction engine against its peers\n",
             f"Corpus `{os.path.basename(corpus)}`; accuracy is the whole-case pass rate (%).\n",
             "| engine | " + " | ".join(langs) + " |", "|---|" + "---|" * len(langs)]
    for name, summary in accuracy.items():
        groups = summary["groups"]
        cells = [f"{100 * groups[g]['case_acc']:.1f}" if g in groups else "-" for g in langs]
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    chrono_rate = speed["chrono-node"][1]["cases_per_s"]
    lines += ["", "Throughput: corpus repeated N times, one warm-up run, whole process.\n",
              "| engine | N | cases | wall s | cases/s | ratio to chrono-node |", "|---|---|---|---|---|---|"]
    for name, (n, summary) in speed.items():
        rate = summary["cases_per_s"]
        lines.append(f"| {name} | {n} | {summary['cases']} | {summary['wall_s']:.2f} | {rate:.0f} | "
                     f"{rate / chrono_rate:.1f}× |")
    text = "\n".join(lines) + "\n"
    os.makedirs(os.path.dirname(o.out), exist_ok=True)
    with open(o.out, "w", encoding="utf-8") as f:
        f.write(text)
    print(text)


if __name__ == "__main__":
    main()
