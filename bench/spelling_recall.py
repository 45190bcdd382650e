#!/usr/bin/env python3
"""Spelling recall: injects misspellings into a copy of real trees and counts how many
orvane-cli reports as unknown words at the line where they were put.

Two kinds, N of each: common misspellings (codespell's list read as correct word ->
misspelling, replacing that correct word; not those that orvane-cli's dictionaries and word
lists hold as words, "ned" or "mot") and made-up one-edit typos of dictionary words
(a letter dropped, doubled, replaced or two swapped; the result unknown to the dictionaries
and word lists orvane-cli reads, which would take it for a real word, and to codespell's list). Each goes into its own line, chosen at random among the prose of
comments, of string literals of non-test sources (those of test sources are test data and
not checked) and of form texts (.dfm Caption, Hint, Title, TextHint, Text and string lists,
continuation lines included). The word replaced is lower case, four letters or more, and
known to the dictionaries. Each misspelling is put in once: the same unknown word in several
files reads as a term of the project, as it is meant to.

A third kind, "opening", N in C/C++ sources and N in Pascal units: a capitalised word at an
opening position of a comment (the first word of a comment line after its decoration, //, ///,
/*, /**, " * ", {, (*, or the first word after a sentence's end) replaced by a misspelling of
the same two kinds, capitalised ("Retruns", "Calcualte"). Recall is given for each kind and
place, and for the lower-case ones and the openings together, over all places and for C/C++
sources and Pascal units on their own. Every miss is listed with its line.

Usage: bench/spelling_recall.py [-n 100] [--seed 1] [--cli build/dev/bin/orvane-cli]
                                [--keep] FOLDER...
Needs libhunspell and codespell (Debian packages); the dictionaries and word lists are those
beside the orvane-cli given (its dict folder).
"""
import argparse
import csv
import ctypes
import glob
import io
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCE_EXTENSIONS = (".cpp", ".h", ".hpp", ".c", ".cc", ".cxx")
PASCAL_EXTENSIONS = (".pas", ".dpr", ".dpk", ".inc")
FORM_PROPERTIES = ("Caption", "Hint", "Title", "TextHint", "Text", "Items.Strings",
                   "Lines.Strings", "EditLabel.Caption", "DisplayLabel")
WORD = re.compile(r"(?<![A-Za-z0-9_'\\])[a-z]{4,}(?![A-Za-z0-9_'])")
# A capitalised word that opens a comment line (after its decoration) or a sentence.
OPENING = re.compile(r"(?:^[\s/*!<{(-]*|[.!?]\s+)([A-Z][a-z]{3,})(?=[\s,.;:!?)}]|$)")
PROSE_TOKEN = re.compile(r"[\"'(\[]?[a-z]+[\"')\],.;:!?]*")
VENDORED = {"third_party", "thirdparty", "3rdparty", "external", "vendor"}


class Hunspell:
    """The en_US and en_GB pairs and the word lists (technical.txt, software-terms.txt) of a
    dictionary folder: what orvane-cli knows with its defaults."""

    def __init__(self, folder):
        lib = ctypes.CDLL("libhunspell-1.7.so.0")
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.lib = lib
        self.handles = [lib.Hunspell_create(f"{folder}/{l}.aff".encode(), f"{folder}/{l}.dic".encode())
                        for l in ("en_US", "en_GB")]
        self.listed = set()
        for name in glob.glob(os.path.join(folder, "*.txt")):
            with open(name, encoding="utf-8") as f:
                self.listed.update(w.strip().lower() for w in f if not w.startswith("#"))

    def knows(self, word):
        return word.lower() in self.listed or \
            any(self.lib.Hunspell_spell(h, word.encode()) for h in self.handles)


def codespell_pairs(folder):
    """correct word -> misspellings (only single-word, lower-case corrections)."""
    pairs = {}
    misspelt = set()
    for name in ("dictionary.txt",):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                wrong, _, right = line.strip().partition("->")
                misspelt.add(wrong)
                right = right.split(",")[0].strip()
                if wrong.isalpha() and wrong.islower() and re.fullmatch("[a-z]{4,}", right):
                    pairs.setdefault(right, []).append(wrong)
    return pairs, misspelt


def is_test_source(path):
    parts = re.split(r"[\\/]", path)[-3:]
    words = []
    for part in parts:
        words += re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])", part)
    return any(w.lower() in ("test", "tests", "testing", "unittest", "unittests") for w in words)


def source_spans(text, strings_too, comments_only=False):
    """(line index, start, end) of comment and string-literal prose on each line; with
    comments_only, of comments alone, a span starting at the comment's opening mark."""
    spans = []
    in_block = False
    for i, line in enumerate(text.split("\n")):
        if line.lstrip().startswith("#"):
            continue
        pos = 0
        while pos < len(line):
            if in_block:
                end = line.find("*/", pos)
                spans.append((i, pos, len(line) if end < 0 else end))
                if end < 0:
                    break
                in_block = False
                pos = end + 2
                continue
            c = line[pos]
            if line.startswith("//", pos):
                spans.append((i, pos if comments_only else pos + 2, len(line)))
                break
            if line.startswith("/*", pos):
                in_block = True
                if comments_only:
                    end = line.find("*/", pos + 2)
                    spans.append((i, pos, len(line) if end < 0 else end))
                    if end < 0:
                        break
                    in_block = False
                    pos = end + 2
                    continue
                pos += 2
                continue
            if c in "\"'":
                end = pos + 1
                while end < len(line) and line[end] != c:
                    end += 2 if line[end] == "\\" else 1
                if c == '"' and strings_too and not comments_only and \
                        not line[max(0, pos - 1):pos].isalnum():
                    spans.append((i, pos + 1, min(end, len(line))))
                pos = end + 1
                continue
            pos += 1
    return spans


def pascal_spans(text, strings_too, comments_only=False):
    """(line index, start, end) of Pascal comment and string prose on each line: comments
    { }, (* *) and // (not the directives {$ and (*$), strings in single quotes; with
    comments_only, of comments alone, a span starting at the comment's opening mark."""
    spans = []
    closer = None  # of the block comment open at the line start
    directive = False
    for i, line in enumerate(text.split("\n")):
        pos = 0
        while pos < len(line):
            if closer:
                end = line.find(closer, pos)
                if not directive:
                    spans.append((i, pos, len(line) if end < 0 else end))
                if end < 0:
                    break
                pos = end + len(closer)
                closer = None
                continue
            if line.startswith("//", pos):
                spans.append((i, pos if comments_only else pos + 2, len(line)))
                break
            if line.startswith("{", pos) or line.startswith("(*", pos):
                closer = "}" if line[pos] == "{" else "*)"
                mark = pos
                pos += 1 if closer == "}" else 2
                directive = line.startswith("$", pos)
                if comments_only and not directive:
                    end = line.find(closer, pos)
                    spans.append((i, mark, len(line) if end < 0 else end))
                    if end >= 0:
                        pos = end + len(closer)
                        closer = None
                    else:
                        break
                continue
            if line[pos] == "'":
                end = pos + 1
                while end < len(line):
                    if line[end] == "'" and line[end + 1:end + 2] == "'":
                        end += 2
                    elif line[end] == "'":
                        break
                    else:
                        end += 1
                if strings_too and not comments_only:
                    spans.append((i, pos + 1, min(end, len(line))))
                pos = end + 1
                continue
            pos += 1
    return spans


def form_spans(text):
    spans = []
    current = None
    for i, line in enumerate(text.split("\n")):
        m = re.match(r"\s*([A-Za-z.]+) = (.*)$", line)
        if m:
            current = m.group(1)
            rest_at = m.start(2)
        elif line.lstrip().startswith("'"):
            rest_at = len(line) - len(line.lstrip())
        else:
            current = None if not line.strip().startswith(("object", "end", "item")) else current
            continue
        if current not in FORM_PROPERTIES:
            continue
        # Only inside quotes; #nnn character codes are left alone.
        for q in re.finditer(r"'([^']*)'", line[rest_at:]):
            spans.append((i, rest_at + q.start(1), rest_at + q.end(1)))
    return spans


def one_edit(word, rng):
    i = rng.randrange(len(word))
    kind = rng.choice(["drop", "double", "replace", "swap"])
    letters = "abcdefghijklmnopqrstuvwxyz"
    if kind == "drop":
        return word[:i] + word[i + 1:]
    if kind == "double":
        return word[:i] + word[i] + word[i:]
    if kind == "replace":
        return word[:i] + rng.choice(letters.replace(word[i], "")) + word[i + 1:]
    if i == len(word) - 1:
        i -= 1
    return word[:i] + word[i + 1] + word[i] + word[i + 2:]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folders", nargs="+")
    ap.add_argument("-n", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--cli", default=os.path.join(ROOT, "build/dev/bin/orvane-cli"))
    ap.add_argument("--dict-dir", help="default: the dict folder beside --cli")
    ap.add_argument("--codespell-dir", default="/usr/lib/python3/dist-packages/codespell_lib/data")
    ap.add_argument("--keep", action="store_true", help="keep the temporary copy")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    hunspell = Hunspell(args.dict_dir or os.path.join(os.path.dirname(args.cli), "dict"))
    pairs, misspelt = codespell_pairs(args.codespell_dir)

    work = tempfile.mkdtemp(prefix="orvane-recall-")
    files = []
    for n, folder in enumerate(args.folders):
        target = os.path.join(work, f"{n}-{os.path.basename(os.path.normpath(folder))}")
        shutil.copytree(folder, target)
        for path in glob.glob(os.path.join(target, "**", "*"), recursive=True):
            parts = set(os.path.relpath(path, work).lower().split(os.sep))
            if os.path.isfile(path) and \
                    path.lower().endswith(SOURCE_EXTENSIONS + PASCAL_EXTENSIONS + (".dfm",)) \
                    and not parts & VENDORED:
                files.append(path)

    # Every candidate site: (file, line index, column, word); openings hold capitalised words.
    sites = []
    openings = []
    for path in sorted(files):
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        if path.lower().endswith(".dfm"):
            spans = form_spans(text)
        elif path.lower().endswith(PASCAL_EXTENSIONS):
            spans = pascal_spans(text, strings_too=not is_test_source(path))
        else:
            spans = source_spans(text, strings_too=not is_test_source(path))
        lines = text.split("\n")
        for i, start, end in spans:
            for m in WORD.finditer(lines[i][start:end]):
                # Only words of prose: the blank-separated token is the word with at most
                # quotes, brackets and punctuation around it (not f(x), a::b or a/b).
                a, b = start + m.start(), start + m.end()
                while a > start and not lines[i][a - 1].isspace():
                    a -= 1
                while b < end and not lines[i][b].isspace():
                    b += 1
                if PROSE_TOKEN.fullmatch(lines[i][a:b]):
                    sites.append((path, i, start + m.start(), m.group(0)))
        if not path.lower().endswith(".dfm"):
            comments = pascal_spans(text, False, comments_only=True) \
                if path.lower().endswith(PASCAL_EXTENSIONS) \
                else source_spans(text, False, comments_only=True)
            for i, start, end in comments:
                for m in OPENING.finditer(lines[i][start:end]):
                    openings.append((path, i, start + m.start(1), m.group(1)))
    rng.shuffle(sites)
    rng.shuffle(openings)

    injected = []  # (kind, file, line, typo, place)
    used_lines = set()
    # Each misspelling once: the same unknown word in several files is a project's term.
    used_typos = set()
    # N of each kind in each place the folders hold: C and C++ sources, Pascal units, forms.
    counts = {(k, p): 0 for k in ("common", "made-up") for p in ("source", "pascal", "form")}
    edits = {}
    for path, i, col, word in sites:
        place = "form" if path.lower().endswith(".dfm") else \
            "pascal" if path.lower().endswith(PASCAL_EXTENSIONS) else "source"
        if (path, i) in used_lines or not hunspell.knows(word):
            continue
        kind = "common" if counts[("common", place)] < args.n and word in pairs else "made-up"
        if counts[(kind, place)] >= args.n:
            continue
        if kind == "common":
            typo = rng.choice(pairs[word])
            if hunspell.knows(typo):
                continue
        else:
            typo = one_edit(word, rng)
            if typo in misspelt or hunspell.knows(typo) or len(typo) < 3:
                continue
        if typo in used_typos:
            continue
        used_typos.add(typo)
        used_lines.add((path, i))
        counts[(kind, place)] += 1
        edits.setdefault(path, []).append((i, col, word, typo))
        injected.append((kind, path, i + 1, typo, place))
    for path, i, col, word in openings:
        place = "pascal" if path.lower().endswith(PASCAL_EXTENSIONS) else "source"
        lower = word.lower()
        if counts.get(("opening", place), 0) >= args.n or (path, i) in used_lines or \
                not hunspell.knows(lower):
            continue
        if lower in pairs and rng.random() < 0.5:
            typo = rng.choice(pairs[lower])
        else:
            typo = one_edit(lower, rng)
            if typo in misspelt or hunspell.knows(typo) or len(typo) < 3:
                continue
        typo = typo[0].upper() + typo[1:]
        if hunspell.knows(typo) or typo.lower() in used_typos:
            continue
        used_typos.add(typo.lower())
        used_lines.add((path, i))
        counts[("opening", place)] = counts.get(("opening", place), 0) + 1
        edits.setdefault(path, []).append((i, col, word, typo))
        injected.append(("opening", path, i + 1, typo, place))
    for path, changes in edits.items():
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            lines = f.read().split("\n")
        for i, col, word, typo in changes:
            lines[i] = lines[i][:col] + typo + lines[i][col + len(word):]
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write("\n".join(lines))

    out = subprocess.run([args.cli, "--quiet", "--check", "spelling", "--format", "csv", work],
                         capture_output=True, text=True, errors="replace").stdout
    found = set()
    for row in csv.DictReader(io.StringIO(out)):
        m = re.match(r'Unknown word "(.*)"', row["Message"])
        if m:
            found.add((os.path.normpath(os.path.join(work, row["File"])) if not os.path.isabs(row["File"])
                       else row["File"], int(row["Line"]), m.group(1).lower()))
    total = {}
    hits = {}
    missed = []
    for kind, path, line, typo, place in injected:
        key = (kind, place)
        total[key] = total.get(key, 0) + 1
        if (path, line, typo.lower()) in found:
            hits[key] = hits.get(key, 0) + 1
        else:
            with open(path, encoding="utf-8", errors="surrogateescape") as f:
                text = f.read().split("\n")[line - 1].strip()
            missed.append(f"  {kind:8} {place:7} {os.path.relpath(path, work)}:{line} {typo}\n"
                          f"      {text[:160]}")
    for key in sorted(total):
        print(f"{key[0]:8} {key[1]:7} {hits.get(key, 0):4} / {total[key]:4}")
    for places, where in ((("source", "pascal", "form"), "all"), (("source",), "C/C++"),
                          (("pascal",), "Pascal")):
        for label, kinds in (("lower-case", ("common", "made-up")), ("opening", ("opening",))):
            h = sum(v for k, v in hits.items() if k[0] in kinds and k[1] in places)
            t = sum(v for k, v in total.items() if k[0] in kinds and k[1] in places)
            if t:
                print(f"recall {where:6} {label:10} {h:4} / {t:4} = {100.0 * h / t:.1f} %")
    if missed:
        print("missed:")
        print("\n".join(missed))
    if args.keep:
        print("copy kept in", work)
    else:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
