#!/usr/bin/env python3
"""Writes translations from a JSON file into a software catalogue.

    merge_translations.py CATALOGUE.ts TRANSLATIONS.json

The JSON object maps ids to the translated text; a numerus message takes a
list with one text per plural form of the catalogue's language (a single text
where the language has one form). A translation that fits is written as
finished. One that does not (a placeholder, tag or line break dropped or
added, the wrong number of plural forms) is reported and not written: the
message keeps what it had, so that the misfit is never shown. Ids the catalogue does not hold are reported and
skipped; everything else in the file stays as it is. Run the i18n_update
target first so that the catalogue holds every id in use.
"""

import json
import os
import re
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tscatalogue  # noqa: E402

MESSAGE = re.compile(r'(<message id="([^"]*)"[^>]*>)(.*?)(</message>)', re.S)
TRANSLATION = re.compile(r"( *)<translation[^>]*?(?:/>|>.*?</translation>)", re.S)


def protect(text):
    # the escaping lupdate writes, so that a later lupdate run changes nothing
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def translation_xml(indent, texts, numerus):
    if not numerus:
        return "%s<translation>%s</translation>" % (indent, protect(texts[0]))
    forms = "".join("%s    <numerusform>%s</numerusform>\n" % (indent, protect(t)) for t in texts)
    return "%s<translation>\n%s%s</translation>" % (indent, forms, indent)


def wanted_texts(value, message):
    """The texts of a JSON value for a message, and what is wrong with them."""
    if isinstance(value, str):
        value = [value]
    if not isinstance(value, list) or not all(isinstance(t, str) for t in value) or not value:
        return None, ["is neither a text nor a list of texts"]
    if not message.numerus:
        if len(value) != 1:
            return value[:1], ["gives %d texts for a message without plural forms" % len(value)]
        return value, []
    forms = len(message.texts) or 1
    if len(value) != forms:
        return value, ["gives %d plural forms where the language has %d" % (len(value), forms)]
    return value, []


def merge(ts_path, translations):
    """Writes the translations into the catalogue; returns the report lines."""
    with open(ts_path, encoding="utf-8") as f:
        content = f.read()
    _, parsed = tscatalogue.read(ts_path)
    messages = {m.id: m for m in parsed}
    report = []
    used = set()

    def replace(match):
        msg_id = match.group(2)
        if msg_id not in translations:
            return match.group(0)
        used.add(msg_id)
        message = messages[msg_id]
        texts, faults = wanted_texts(translations[msg_id], message)
        if texts is None:
            report.append("%s: %s" % (msg_id, faults[0]))
            return match.group(0)
        for i, text in enumerate(texts):
            prefix = "plural form %d " % (i + 1) if message.numerus else ""
            faults += [prefix + d for d in tscatalogue.differences(message.source, text)]
            if not text.strip():
                faults.append(prefix + "is empty")
        if faults:
            report.extend("%s: %s (not written)" % (msg_id, f) for f in faults)
            return match.group(0)
        body = match.group(3)
        tr = TRANSLATION.search(body)
        if not tr:
            report.append("%s: the catalogue has no translation element" % msg_id)
            return match.group(0)
        new = translation_xml(tr.group(1), texts, message.numerus)
        return match.group(1) + body[: tr.start()] + new + body[tr.end():] + match.group(4)

    content = MESSAGE.sub(replace, content)
    for msg_id in sorted(set(translations) - used):
        report.append("%s: not in the catalogue (skipped)" % msg_id)
    tmp = ts_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, ts_path)
    return report


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[2], encoding="utf-8") as f:
        translations = json.load(f)
    if not isinstance(translations, dict):
        sys.stderr.write("%s: the JSON must be an object of ids\n" % argv[2])
        return 2
    report = merge(argv[1], translations)
    for line in report:
        print(line)
    print("%s: %d translations read, %d problems" % (os.path.basename(argv[1]), len(translations), len(report)))
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
