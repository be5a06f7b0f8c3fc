#!/usr/bin/env python3
"""Checks software catalogues against the texts in use.

    check_translations.py DIR CODE...

DIR holds sw.<CODE>.ts as the build writes them (the committed catalogue with
every id of src/ merged in by lupdate). Every id in use must have a finished
translation whose placeholders, tags and line breaks equal the English source.
Prints one line per fault and a summary per catalogue; exits 1 on any fault.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tscatalogue  # noqa: E402


def check(path):
    """Returns (ids in use, ids without a finished translation, ids whose
    markers differ, fault lines)."""
    try:
        _, messages = tscatalogue.read(path)
    except (OSError, tscatalogue.ET.ParseError) as e:
        return 0, 0, 0, ["cannot be read: %s" % e]
    in_use = unfinished = differing = 0
    faults = []
    for m in messages:
        if m.state in ("vanished", "obsolete"):
            continue
        in_use += 1
        found = tscatalogue.problems(m)
        if m.state or not all(m.texts):
            unfinished += 1
        if any(not p.startswith(("no ", "not ", "a plural")) for p in found):
            differing += 1
        faults.extend("%s: %s" % (m.id, p) for p in found)
    return in_use, unfinished, differing, faults


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    folder, codes = argv[1], argv[2:]
    failed = False
    for code in codes:
        name = "sw.%s.ts" % code
        in_use, unfinished, differing, faults = check(os.path.join(folder, name))
        for f in faults:
            print("%s: %s" % (name, f))
        print("%s: %d ids in use, %d without a finished translation, %d with placeholders, tags or line breaks "
              "unlike the source" % (name, in_use, unfinished, differing))
        failed = failed or bool(faults) or in_use == 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
