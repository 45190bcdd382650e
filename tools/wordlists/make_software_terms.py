#!/usr/bin/env python3
"""Builds dict/software-terms.txt from the maintained software-term word lists pinned in
package.json (install them first: npm ci --prefix tools/wordlists).

Keeps plain words (letters, an inner apostrophe) of three letters or more, and drops every
entry that the English dictionaries of the build already know (so the list holds only what
they lack), that codespell lists as a common misspelling, or that dict/technical.txt has.

The broad lists (identifiers harvested from C++ and Win32 headers, names of fonts) hold
slips as well as terms ("paramters", "unamed"), so an entry of theirs is kept only when it is
written in lower case or capitalised (an entry in capitals alone would, folded, accept the
lower-case word it never attests) and is no slip of a dictionary word: no dictionary word is
one letter dropped, added or doubled, or two neighbours swapped, away from it; a font's name
("Calibri") is only tested for swaps and doubled letters, as most short names are one letter
from a word. Names of people are left out: the word rules take them for parts of compounds
("nessessary" as "Ness" and "Essary").

Usage: make_software_terms.py [--hunspell-dir /usr/share/hunspell] [--codespell-dir DIR]
"""
import argparse
import ctypes
import glob
import gzip
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCES = [
    "@cspell/dict-software-terms/dict/softwareTerms.txt.gz",
    "@cspell/dict-software-terms/dict/software-tools.txt",
    "@cspell/dict-software-terms/dict/computing-acronyms.txt",
    "@cspell/dict-software-terms/dict/networkingTerms.txt",
    "@cspell/dict-software-terms/dict/webServices.txt",
    "@cspell/dict-cpp/dict/cpp-refined.txt.gz",
    "@cspell/dict-companies/dict/companies.txt",
    "@cspell/dict-fullstack/dict/fullstack.txt",
    "@cspell/dict-filetypes/filetypes.txt.gz",
    "@cspell/dict-public-licenses/public-licenses.txt.gz",
]
# (list, how strictly its slips are tested): "edits" for harvested identifiers, "swaps" for names.
BROAD = [
    ("@cspell/dict-win32/dict/win32.txt.gz", "edits"),
    ("@cspell/dict-cpp/dict/cpp.txt.gz", "edits"),
    ("@cspell/dict-cpp/dict/cpp-legacy.txt.gz", "edits"),
    ("@cspell/dict-fonts/dict/fonts.txt", "swaps"),
]
LETTERS = "abcdefghijklmnopqrstuvwxyz"
WORD = re.compile(r"^[A-Za-z]+('[A-Za-z]+)?$")


def read_lines(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            # "!" marks a forbidden word, "~" a case-insensitive variant.
            if not line or line.startswith("!"):
                continue
            yield line.lstrip("~")


class Hunspell:
    def __init__(self, folder, languages):
        lib = ctypes.CDLL("libhunspell-1.7.so.0")
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.lib = lib
        self.handles = []
        for language in languages:
            base = os.path.join(folder, language)
            self.handles.append(lib.Hunspell_create((base + ".aff").encode(), (base + ".dic").encode()))

    def knows(self, word):
        return any(self.lib.Hunspell_spell(h, word.encode("utf-8")) for h in self.handles)


def swaps_and_doubles(word):
    for i in range(len(word) - 1):
        yield word[:i] + word[i + 1] + word[i] + word[i + 2:]
    for i, c in enumerate(word):
        yield word[:i] + c + word[i:]
        if i + 1 < len(word) and word[i + 1] == c:
            yield word[:i] + word[i + 1:]


def one_letter_edits(word):
    yield from swaps_and_doubles(word)
    for i in range(len(word) + 1):
        for c in LETTERS:
            yield word[:i] + c + word[i:]
    for i in range(len(word)):
        if len(word) > 3:
            yield word[:i] + word[i + 1:]


def is_slip(entry, strictness, hunspell, terms):
    """terms: the entries of the curated lists, folded ("bluethooth" is a slip of "bluetooth")."""
    word = entry.lower()
    edits = swaps_and_doubles(word) if strictness == "swaps" else one_letter_edits(word)
    return any(e != word and (e in terms or hunspell.knows(e) or hunspell.knows(e.capitalize()))
               for e in set(edits))


def codespell_misspellings(folder):
    words = set()
    for path in glob.glob(os.path.join(folder, "dictionary*.txt")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                words.add(line.split("->", 1)[0].strip().lower())
    return words


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--hunspell-dir", default="/usr/share/hunspell")
    parser.add_argument("--codespell-dir", default="/usr/lib/python3/dist-packages/codespell_lib/data")
    args = parser.parse_args()
    modules = os.path.join(HERE, "node_modules")
    hunspell = Hunspell(args.hunspell_dir, ["en_US", "en_GB"])
    misspellings = codespell_misspellings(args.codespell_dir)
    if not misspellings:
        sys.exit("no codespell dictionary in " + args.codespell_dir)
    technical = {w.lower() for w in read_lines(os.path.join(ROOT, "dict", "technical.txt"))}
    terms = set(technical)
    for source in SOURCES:
        terms.update(entry.lower() for entry in read_lines(os.path.join(modules, source)))
    kept = {}
    sources = [(source, None) for source in SOURCES] + BROAD
    for source, strictness in sources:
        for entry in read_lines(os.path.join(modules, source)):
            key = entry.lower()
            # Mixed-case entries never match a word of a text (such words are skipped or split).
            if len(entry) < 3 or not WORD.match(entry) or re.search("[a-z][A-Z]", entry):
                continue
            # A run of capitals and one lower-case letter other than a plural "s" is a macro
            # prefix (PRIo, SCNx), never a word; folded, it would accept typos ("prio").
            if re.fullmatch("[A-Z]{2,}[a-rt-z]", entry):
                continue
            if key in kept or key in technical:
                continue
            if key in misspellings or hunspell.knows(entry) or hunspell.knows(key):
                continue
            if strictness and (not re.fullmatch("[A-Za-z][a-z']+", entry) or is_slip(entry, strictness, hunspell, terms)):
                continue
            kept[key] = entry
    out = os.path.join(ROOT, "dict", "software-terms.txt")
    with open(out, "w", encoding="utf-8") as f:
        f.write("# Generated by tools/wordlists/make_software_terms.py from the MIT-licensed @cspell\n"
                "# lists software-terms, cpp, companies, fullstack, filetypes, public-licenses, fonts,\n"
                "# and win32 (versions pinned in tools/wordlists/package.json). Do not\n"
                "# edit: add missing words to technical.txt.\n")
        for key in sorted(kept):
            f.write(kept[key] + "\n")
    print(f"{len(kept)} words -> {out}")


if __name__ == "__main__":
    main()
