#!/usr/bin/env python3
"""Fails when a folder of src/ includes a header it may not.

Each folder may include its own headers and those of the folders listed for it
below, and the Qt modules listed for it. A Qt header is told by the module
folder of the Qt include directory that holds it.

Usage: check-layers.py SRC_DIR QT_INCLUDE_DIR
"""
import os
import re
import sys

LOGIC_QT = {"QtCore"}
DEVICE_QT = LOGIC_QT | {"QtGui", "QtPrintSupport"}
WINDOW_QT = DEVICE_QT | {"QtWidgets", "QtNetwork", "QtMultimedia"}

# folder: (project folders it may include, Qt modules it may include)
ALLOWED = {
    "base": ([], LOGIC_QT),
    "settings": (["base"], LOGIC_QT),
    "amount": (["base", "settings"], LOGIC_QT),
    "formats": (["base", "settings"], LOGIC_QT),
    "print": (["base", "settings", "formats"], LOGIC_QT),
    "journal": (["base", "settings", "amount", "formats"], LOGIC_QT),
    "cheque": (["base", "settings", "amount", "formats", "print", "journal"], LOGIC_QT),
    "lists": (["base", "settings"], LOGIC_QT),
    "series": (["base", "settings", "amount", "formats", "print", "journal", "cheque"], LOGIC_QT),
    "accessories": (["base", "settings"], LOGIC_QT),
    "qtdevice": (["base", "settings", "amount", "print"], DEVICE_QT),
    "ui/widgets": (["base", "settings", "amount"], WINDOW_QT),
    "ui/platform": (["base", "settings", "amount", "ui/widgets"], WINDOW_QT),
    "ui/formats": (["base", "settings", "formats", "qtdevice", "ui/widgets"], WINDOW_QT),
    "ui/journal": (["base", "settings", "amount", "formats", "journal", "ui/widgets", "ui/platform"], WINDOW_QT),
    "ui/print": (["base", "settings", "formats", "print", "qtdevice", "ui/widgets"], WINDOW_QT),
    "ui/lists": (["base", "settings", "lists", "ui/widgets"], WINDOW_QT),
    "ui/series": (["base", "settings", "amount", "formats", "print", "journal", "cheque", "series", "ui/widgets",
                   "ui/print"], WINDOW_QT),
    "ui/accessories": (["base", "settings", "accessories", "ui/widgets", "ui/platform"], WINDOW_QT),
    "ui/main": (["base", "settings", "amount", "formats", "print", "journal", "cheque", "lists", "series",
                 "accessories", "qtdevice", "ui/widgets", "ui/platform", "ui/formats", "ui/journal", "ui/print",
                 "ui/lists", "ui/series", "ui/accessories"], WINDOW_QT),
    "cli": (["base", "settings", "amount", "formats", "print", "journal", "cheque", "series", "qtdevice"],
            DEVICE_QT),
    "main": (["ui/main", "cli"], LOGIC_QT),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative):
    """The entry of ALLOWED that holds a path relative to src/."""
    parts = relative.split("/")
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def qt_module(header, qt_include, cache):
    """The Qt module a header belongs to, or None when it is not Qt's."""
    if header in cache:
        return cache[header]
    module = None
    if "/" in header and header.split("/")[0].startswith("Qt"):
        module = header.split("/")[0]
    elif header.startswith("Q"):
        for candidate in sorted(os.listdir(qt_include)):
            if os.path.isfile(os.path.join(qt_include, candidate, header)):
                module = candidate
                break
    cache[header] = module
    return module


def main():
    src, qt_include = sys.argv[1], sys.argv[2]
    cache = {}
    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src)
            folder = folder_of(relative)
            if folder not in ALLOWED:
                faults.append(f"{relative}: the folder {folder} has no entry in the table of layers")
                continue
            folders, modules = ALLOWED[folder]
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, header = match.groups()
                    where = f"{relative}:{number}: {header}"
                    if kind == '"':
                        target = folder_of(header)
                        if target != folder and target not in folders:
                            faults.append(f"{where}: {folder} may not include {target}")
                    else:
                        module = qt_module(header, qt_include, cache)
                        if module and module not in modules:
                            faults.append(f"{where}: {folder} may not include {module}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
