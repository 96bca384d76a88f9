"""The project's own texts with their expected title and place, read from the extraction tests'
tables, for training beside the corpus: HighlightedTextTest's {zone, text, {title, location, …}}
rows and TitlePlaceTest's {text, title, location} rows."""
import json, os, re

ZONES = {"kUs": "America/New_York", "kUk": "Europe/London", "kDe": "Europe/Berlin", "kFr": "Europe/Paris",
         "kEs": "Europe/Madrid"}
REFERENCE_DATE = "2026-03-10"  # the tests' reference day
TABLE_ZONE = "Europe/Berlin"   # the zone of the TitlePlaceTest rows
LITERAL = re.compile(r'\s*"((?:[^"\\]|\\.)*)"')


def literals(source, i):
    """The C++ string literals from i on, joined as the compiler joins them, and where they end."""
    out, found = "", False
    while True:
        m = LITERAL.match(source, i)
        if not m:
            return (out if found else None), i
        out += json.loads('"' + m.group(1) + '"')
        found, i = True, m.end()


def after_comma(source, i):
    m = re.compile(r"\s*,").match(source, i)
    return m.end() if m else None


def highlighted_rows(source):
    for m in re.finditer(r"\{(k[A-Z][a-z]),", source):
        text, i = literals(source, m.end())
        brace = re.compile(r"\s*,?\s*\{").match(source, i)
        if text is None or not brace:
            continue
        title, i = literals(source, brace.end())
        i = after_comma(source, i)
        location, _ = literals(source, i) if i else (None, 0)
        if title is not None and location is not None:
            yield ZONES[m.group(1)], text, title, location


def title_place_rows(source):
    for m in re.finditer(r'\{(?=\s*")', source):
        text, i = literals(source, m.end())
        i = after_comma(source, i)
        title, i = literals(source, i) if i else (None, 0)
        i = after_comma(source, i) if title is not None else None
        location, i = literals(source, i) if i else (None, 0)
        if location is not None and re.compile(r"\s*\}").match(source, i):
            yield TABLE_ZONE, text, title, location


def table_cases(folder):
    rows = []
    for name, reader in (("HighlightedTextTest.cpp", highlighted_rows), ("TitlePlaceTest.cpp", title_place_rows)):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            rows += list(reader(f.read()))
    return [{"id": f"table-{n:03d}", "text": text, "referenceDate": REFERENCE_DATE, "referenceTimezone": zone,
             "expect": {"title": [title], "location": [location]}}
            for n, (zone, text, title, location) in enumerate(rows)]
