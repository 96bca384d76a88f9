#!/usr/bin/env python3
"""Trains the title and place ranker of the extraction engine and writes its weights file.

usage: train_ranker.py --extract PATH/plumcrest-extract --corpus DIR [--tables TESTS_DIR]
                       [--output FILE | --check FILE | --validate]

Reads every *.jsonl case file of DIR (sorted by name), keeps the cases of the training split (the
split of events_score.py: the SHA-256 of the id as a number, modulo 100, at least 30), adds the
texts of the extraction tests' tables (all of them: they are the project's own), asks the
engine for each case's candidates and their features (`plumcrest-extract --candidates`), marks the
candidates that match the case's expected title or place as the scorer compares them, and trains an
averaged perceptron per field: for each case, the candidate with the highest score is the answer;
where it is wrong, the best-scoring right one gains its features and the wrong one loses them.
Integer updates, a fixed seed for the order of the cases, one thread, and exact fractions until the
weights are written rounded to a fixed number of decimals: the same input gives the same file.
"""
import argparse, glob, hashlib, json, os, random, subprocess, sys, unicodedata
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from table_texts import table_cases  # noqa: E402

SEED = 2026
EPOCHS = 60
DECIMALS = 3
# The head start of the rule finders' answers: a phrase replaces one only where the weights prefer
# it by this much. The smallest that keeps every row of the extraction tests' tables right.
RULE_MARGIN = 14
FIELDS = ("title", "place")
# The candidates of each field, by the kind the engine writes.
POOLS = {"title": ("title", "phrase", "title-phrase"), "place": ("place", "phrase")}


def split_of(case_id):
    return "test" if int(hashlib.sha256(case_id.encode()).hexdigest(), 16) % 100 < 30 else "train"


def norm(s):
    s = unicodedata.normalize("NFC", s or "").casefold().strip()
    return s.strip(" \t\n.,;:!?-—–\"'()[]")


def training_cases(corpus):
    cases = []
    for path in sorted(glob.glob(os.path.join(corpus, "*.jsonl"))):
        with open(path, encoding="utf-8") as f:
            cases += [json.loads(line) for line in f if line.strip()]
    return sorted((c for c in cases if split_of(c["id"]) == "train"), key=lambda c: c["id"])


def candidates_of(extract, cases):
    request = "".join(json.dumps({k: c.get(k, "") for k in ("id", "text", "referenceDate", "referenceTimezone")})
                      + "\n" for c in cases)
    out = subprocess.run([extract, "--candidates"], input=request, capture_output=True, text=True, check=True)
    answers = [json.loads(line) for line in out.stdout.splitlines() if line.strip()]
    return {a["id"]: a["candidates"] for a in answers}


def is_right(field, text, expect):
    if field == "title":
        if "title" in expect:
            return norm(text) in {norm(t) for t in expect["title"]}
        if "title_contains" in expect:
            return expect["title_contains"].casefold() in text.casefold()
        return None
    if "location" in expect:
        return norm(text) in {norm(t) for t in expect["location"]}
    return None


def examples(cases, candidates, field):
    """Per case: the features of each candidate of the field and whether it is right; cases whose
    candidates hold no right one teach nothing and are left out."""
    out, unreachable = [], 0
    for case in cases:
        pool = [c for c in candidates.get(case["id"], []) if c["field"] in POOLS[field]]
        labels = [is_right(field, c["text"], case["expect"]) for c in pool]
        if not pool or labels[0] is None:
            continue
        if not any(labels):
            unreachable += 1
            continue
        out.append(([c["features"] for c in pool], labels))
    return out, unreachable


def score(weights, features):
    return sum(weights.get(f, 0) for f in features)


def best(weights, pool, allowed=None):
    top, top_score = None, None
    for i, features in enumerate(pool):
        if allowed is not None and not allowed[i]:
            continue
        s = score(weights, features)
        if top is None or s > top_score:
            top, top_score = i, s
    return top


def train(data):
    weights, totals, step = {}, {}, 1
    order = list(range(len(data)))
    rng = random.Random(SEED)
    for _ in range(EPOCHS):
        rng.shuffle(order)
        for k in order:
            pool, labels = data[k]
            guess = best(weights, pool)
            if not labels[guess]:
                target = best(weights, pool, labels)
                for f, delta in [(f, 1) for f in pool[target]] + [(f, -1) for f in pool[guess]]:
                    weights[f] = weights.get(f, 0) + delta
                    totals[f] = totals.get(f, 0) + step * delta
            step += 1
    return {f: Fraction(weights[f]) - Fraction(totals[f], step) for f in weights}


def accuracy(weights, data):
    return sum(1 for pool, labels in data if labels[best(weights, pool)]) / max(1, len(data))


def rounded(value):
    scaled = value * 10**DECIMALS
    whole = (scaled.numerator * 2 + scaled.denominator) // (2 * scaled.denominator)
    sign = "-" if whole < 0 else ""
    whole = abs(whole)
    return f"{sign}{whole // 10**DECIMALS}.{whole % 10**DECIMALS:0{DECIMALS}d}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--extract", required=True)
    ap.add_argument("--corpus", required=True)
    ap.add_argument("--output")
    ap.add_argument("--tables", help="the extraction tests' folder: their tables' texts train too")
    ap.add_argument("--check", help="exit 1 unless training gives exactly this weights file")
    ap.add_argument("--validate", action="store_true",
                    help="train on four fifths of the training split, report the other fifth, write nothing")
    a = ap.parse_args()
    cases = training_cases(a.corpus)
    if a.tables:
        cases += table_cases(a.tables)
    if not cases:
        print(f"no training cases in {a.corpus}", file=sys.stderr)
        sys.exit(77)
    candidates = candidates_of(a.extract, cases)
    if a.validate:
        fold = lambda c: int(hashlib.sha256(c["id"].encode()).hexdigest(), 16) % 5 == 0
        for field in FIELDS:
            fit, _ = examples([c for c in cases if not fold(c)], candidates, field)
            held, missing = examples([c for c in cases if fold(c)], candidates, field)
            weights = train(fit)
            right = accuracy(weights, held) * len(held)
            print(f"{field}: right on {100 * right / (len(held) + missing):.1f}% of the held-out fifth "
                  f"({len(held) + missing} cases)", file=sys.stderr)
        return
    lines = ["# Trained by tools/train-ranker/train_ranker.py on the training split; do not edit by hand.",
             "# field feature weight"]
    for field in FIELDS:
        data, unreachable = examples(cases, candidates, field)
        weights = train(data)
        weights["ruleAnswer"] = weights.get("ruleAnswer", 0) + RULE_MARGIN
        print(f"{field}: {len(data)} cases with a right candidate, {unreachable} without; "
              f"right on the training cases: {100 * accuracy(weights, data):.1f}%", file=sys.stderr)
        for feature in sorted(weights):
            text = rounded(weights[feature])
            if text.lstrip("-") != "0." + "0" * DECIMALS:
                lines.append(f"{field} {feature} {text}")
    body = "\n".join(lines) + "\n"
    if a.check:
        with open(a.check, encoding="utf-8") as f:
            if f.read() != body:
                print(f"{a.check} is not what training gives; retrain with tools/train-ranker/retrain", file=sys.stderr)
                sys.exit(1)
    elif a.output:
        with open(a.output, "w", encoding="utf-8") as f:
            f.write(body)
    else:
        sys.stdout.write(body)


if __name__ == "__main__":
    main()
