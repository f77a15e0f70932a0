#!/usr/bin/env python3
"""Checks that every text the user reads is marked for translation.

The program's texts are written in French, where they are used, and marked
the Qt way: tr("…") in a class that has Q_OBJECT or Q_DECLARE_TR_FUNCTIONS,
QCoreApplication::translate("Context", "…") elsewhere, QT_TRANSLATE_NOOP in
tables. lupdate gathers them, by context, into translations/ondrevo.ts: the
one list of every text of the program, and the file a translation starts from.

What the program writes, prints or reads back as data (the amount in words,
the lines of the journal and of its CSV, the formats' bank names, settings
keys and values) is not a text to translate. It stays a plain literal, in a
file listed below with its reason, or on a line that carries the comment
"// untranslated: <reason>" (alone on its line, the comment covers the
statement that follows it).

Checks, in order:
  1. no literal that reads as French prose is left unmarked under src/;
  2. translations/ondrevo.ts is what lupdate makes of src/ today.

  tools/check-texts.py            both checks
  tools/check-texts.py --update   rewrites translations/ondrevo.ts
Non-zero when a check fails.
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CATALOGUE = os.path.join("translations", "ondrevo.ts")

# Files that hold data rather than texts, each with its reason.
DATA_FILES = {
    "src/amount/FrenchWords.cpp": "the amount in words is what the cheque says",
    "src/settings/AppSettings.cpp": "the settings table: sections, keys and stored default values",
    "src/settings/AppSettings.h": "section names, window-position keys and the settings file name",
}

MARKING_CALLS = {
    "tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP",
}
# Calls a marked literal may sit in without losing its mark.
TRANSPARENT_CALLS = {"QStringLiteral", "QLatin1String", "QStringView", "u8"}

UNTRANSLATED = "// untranslated:"

# Names and symbols that read the same in any language.
NAMES = {"Ondrevo", "Mervane", "Tesmar", "CUPS", "PDF", "CSV"}


def reads_as_prose(text):
    """True for a literal a person would read as French wording."""
    if text in NAMES:
        return False
    letters = re.sub(r"\\.", " ", text)
    if not re.search(r"[A-Za-zÀ-ÿ]", letters):
        return False
    if re.search(r"[À-ÿ]", letters):
        return True
    if re.search(r"[A-Za-z]{2,}[ '][A-Za-z]", letters):
        return True
    if re.search(r"[A-Za-z]{2,} ?(:|\.\.\.|…)\s*$", letters):
        return True
    return bool(re.fullmatch(r"[A-Z][a-z]{2,}", letters))


def tokens(source):
    """Yields (kind, value, line) for identifiers, string literals, comments
    (value: text and whether it stands alone on its line) and punctuation."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            alone = not source[source.rfind("\n", 0, i) + 1:i].strip()
            yield ("comment", (source[i:end], alone), line)
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif source.startswith("#include", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif c == "R" and source.startswith('R"', i):
            close = source.find("(", i)
            delimiter = ")" + source[i + 2:close] + '"'
            end = source.find(delimiter, close)
            text = source[close + 1:end]
            yield ("string", text, line)
            line += text.count("\n")
            i = end + len(delimiter)
        elif c == '"':
            j = i + 1
            while j < n and source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            yield ("string", source[i + 1:j], line)
            i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (source[j].isalnum() or source[j] == "_"):
                j += 1
            word = source[i:j]
            if word in ("u", "u8", "U", "L") and j < n and source[j] in "\"'R":
                i = j  # a prefix: the literal follows
                continue
            yield ("name", word, line)
            i = j
        else:
            yield ("punct", c, line)
            i += 1


def unmarked_literals(source):
    """(line, text) of every prose literal of `source` outside a marking call."""
    found = []
    calls = []  # the name before each open parenthesis, innermost last
    last_name = None
    covered_to_statement_end = False
    # A trailing marker covers the literals of its own line, before or after it.
    covered_lines = {line for kind, value, line in tokens(source)
                     if kind == "comment" and value[0].startswith(UNTRANSLATED) and not value[1]}
    for kind, value, line in tokens(source):
        if kind == "comment":
            text, alone = value
            if text.startswith(UNTRANSLATED) and alone:
                covered_to_statement_end = True  # alone on its line: the next statement
            continue
        if kind == "name":
            last_name = value
            continue
        if kind == "punct":
            if value == "(":
                calls.append(last_name)
            elif value == ")":
                if calls:
                    calls.pop()
            elif value == ";" and not calls:
                covered_to_statement_end = False
            last_name = None
            continue
        # A literal.
        last_name = None
        if not reads_as_prose(value) or covered_to_statement_end or line in covered_lines:
            continue
        enclosing = [c for c in calls if c not in TRANSPARENT_CALLS]
        if enclosing and enclosing[-1] in MARKING_CALLS:
            continue
        found.append((line, value))
    return found


def source_files():
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), ROOT)


def check_marks(prefixes):
    failures = 0
    for path in sorted(source_files()):
        if path in DATA_FILES or (prefixes and not path.startswith(tuple(prefixes))):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            source = f.read()
        for line, text in unmarked_literals(source):
            print(f"{path}:{line}: texte non marqué pour la traduction : \"{text[:70]}\"")
            failures += 1
    return failures


def lupdate_program():
    for candidate in (shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate", "/usr/lib/qt6/libexec/lupdate"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def make_catalogue(lupdate, target):
    """Runs lupdate over src/ into `target`; returns its warnings (a class
    calling tr() without Q_OBJECT, a context it cannot tell...)."""
    done = subprocess.run(
        [lupdate, "-locations", "none", "-no-obsolete", "-no-ui-lines",
         "-source-language", "fr_FR", "-extensions", "h,cpp", "-I", os.path.join(ROOT, "src"),
         os.path.join(ROOT, "src"), "-ts", target],
        check=True, capture_output=True, text=True)
    return [line for line in (done.stdout + done.stderr).splitlines()
            if not re.match(r"\s*(Scanning directory|Updating|Found \d+ source text)", line) and line.strip()]


def main():
    parser = argparse.ArgumentParser(description="Textes marqués pour la traduction et catalogue à jour.")
    parser.add_argument("--update", action="store_true", help="réécrit translations/ondrevo.ts")
    parser.add_argument("--marks-only", action="store_true", help="vérifie les marques sans le catalogue")
    parser.add_argument("paths", nargs="*", help="ne vérifie que les fichiers sous ces chemins (src/…)")
    args = parser.parse_args()
    if args.marks_only:
        return 1 if check_marks(args.paths) else 0

    lupdate = lupdate_program()
    if lupdate is None:
        print("textes : lupdate est introuvable (paquet qt6-l10n-tools).", file=sys.stderr)
        return 2
    catalogue = os.path.join(ROOT, CATALOGUE)
    if args.update:
        os.makedirs(os.path.dirname(catalogue), exist_ok=True)
        if os.path.exists(catalogue):
            os.remove(catalogue)  # lupdate merges into an existing file; start afresh
        warnings = make_catalogue(lupdate, catalogue)
        print("\n".join(warnings) if warnings else f"textes : {CATALOGUE} réécrit.")
        return 1 if warnings else 0

    failures = check_marks(args.paths)
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "ondrevo.ts")
        warnings = make_catalogue(lupdate, fresh)
        with open(fresh, encoding="utf-8") as f:
            made = f.read().splitlines()
    try:
        with open(catalogue, encoding="utf-8") as f:
            kept = f.read().splitlines()
    except FileNotFoundError:
        kept = []
    for warning in warnings:
        print(f"lupdate : {warning}")
        failures += 1
    if made != kept:
        print(f"textes : {CATALOGUE} n'est pas à jour ; tools/check-texts.py --update le refait.")
        sys.stdout.writelines(line + "\n" for line in list(difflib.unified_diff(kept, made, lineterm=""))[:40])
        failures += 1
    if failures:
        return 1
    print(f"textes : tous marqués pour la traduction ; {CATALOGUE} à jour.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
