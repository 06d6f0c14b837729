#!/usr/bin/env python3
"""Compiles one unit, then refuses it when it read a header its target may not see.

    check-includes.py VIEW -- COMPILER-COMMAND...

VIEW is the target's include view (cmake/VqrLayers.cmake): its .links file
names the source root and what the target may see. The compiler's dependency
file (-MF) lists every file the unit read, each resolved here to the real
path, so an include that climbs out of a folder ("../main/X.h",
<gui/../main/X.h>) is caught however it is spelled. Files outside the source
tree and files of the build tree are not the layers' business.
"""
import os
import subprocess
import sys


def dependencies(text):
    """The file names of a make-style dependency file, target names left out."""
    names, word, escaped = [], [], False
    text = text.replace("\\\n", " ")
    for ch in text:
        if escaped:
            word.append(ch)
            escaped = False
        elif ch == "\\":
            escaped = True
        elif ch.isspace():
            if word:
                names.append("".join(word))
                word = []
        else:
            word.append(ch)
    if word:
        names.append("".join(word))
    # "target: dep dep ..." lines; a name ending in ':' is a target.
    return [n for n in names if not n.endswith(":")]


def main(argv):
    if len(argv) < 4 or argv[2] != "--":
        print("usage: check-includes.py VIEW -- COMMAND...", file=sys.stderr)
        return 2
    view, command = argv[1], argv[3:]
    rc = subprocess.call(command)
    if rc != 0:
        return rc
    depfile = output = None
    for i, arg in enumerate(command[:-1]):
        if arg == "-MF":
            depfile = command[i + 1]
        elif arg == "-o":
            output = command[i + 1]
    if depfile is None:
        return 0
    with open(os.path.join(view, ".links")) as f:
        lines = f.read().split("\n")
    source = os.path.realpath(lines[0])
    seen = [s for s in lines[1].split(";") if s]
    build = os.path.realpath(os.getcwd())
    with open(depfile) as f:
        names = dependencies(f.read())

    refused = []
    for name in names:
        if name.startswith("/usr/"):
            continue
        real = os.path.realpath(name)
        if not real.startswith(source + "/") or real.startswith(build + "/"):
            continue
        rel = real[len(source) + 1:]
        if not any(rel == s or rel.startswith(s + "/") for s in seen):
            refused.append((name, rel))
    # The unit itself is its target's own, whichever file of the folder it is.
    unit = os.path.realpath(command[-1]) if command else ""
    refused = [(n, r) for n, r in refused if os.path.realpath(n) != unit]
    if not refused:
        return 0
    target = os.path.basename(os.path.normpath(view))
    for name, rel in refused:
        print(f"error: {command[-1]}: reads {rel} (as {name}), which {target} may not see; "
              f"it sees {', '.join(seen)}", file=sys.stderr)
    if output:
        try:
            os.remove(output)
        except OSError:
            pass
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
