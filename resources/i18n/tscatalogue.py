"""Reading the software catalogues (sw.<code>.ts) and comparing a translation
with its English source: the placeholders, markup tags and line breaks that
the code and the widgets rely on must come through unchanged."""

import re
import xml.etree.ElementTree as ET
from collections import Counter

# "%a", "%b", "%amount", "%n" are replaced by the code; "%1" ... "%9" by
# QString::arg. A percent sign before a number of two or more digits is a
# percentage in some languages ("%10"), not a placeholder.
PLACEHOLDER = re.compile(r"%(?:[1-9](?![0-9])|[A-Za-z]+)")
TAG = re.compile(r"</?[A-Za-z][^<>]*>")


class Message:
    def __init__(self, msg_id, source, numerus, state, texts):
        self.id = msg_id
        self.source = source
        self.numerus = numerus
        self.state = state  # "" when finished, else the translation's type
        self.texts = texts  # one text, or one per plural form


def read(path):
    """Returns the catalogue's language and its messages in file order."""
    root = ET.parse(path).getroot()
    messages = []
    for msg in root.iter("message"):
        source = msg.findtext("source") or ""
        numerus = msg.get("numerus") == "yes"
        tr = msg.find("translation")
        state = "unfinished" if tr is None else tr.get("type", "")
        if tr is None:
            texts = []
        elif numerus:
            texts = [f.text or "" for f in tr.findall("numerusform")]
        else:
            texts = [tr.text or ""]
        messages.append(Message(msg.get("id", ""), source, numerus, state, texts))
    return root.get("language", ""), messages


def markers(text):
    return (Counter(PLACEHOLDER.findall(text)), Counter(TAG.findall(text)), text.count("\n"))


def differences(source, text):
    """What the translation drops or adds against the source, as readable
    phrases; empty when the two match."""
    found = []
    names = ("placeholder", "tag", None)
    for name, want, have in zip(names, markers(source), markers(text)):
        if name is None:
            if want != have:
                found.append("%d line break(s) where the source has %d" % (have, want))
            continue
        for item in sorted((want - have).keys()):
            found.append("drops %s %s" % (name, item))
        for item in sorted((have - want).keys()):
            found.append("adds %s %s" % (name, item))
    return found


def problems(message):
    """Every reason why a message is not a usable finished translation: the
    first is "no translation" or "not finished" when it is not finished, the
    rest name what differs from the source."""
    if message.state in ("vanished", "obsolete"):
        return []
    found = []
    if not any(message.texts):
        return ["no translation"]
    if message.state:
        found.append("not finished")
    elif not all(message.texts):
        found.append("a plural form without text" if message.numerus else "no text")
    for i, text in enumerate(message.texts):
        if not text:
            continue
        prefix = "plural form %d " % (i + 1) if message.numerus else ""
        found.extend(prefix + d for d in differences(message.source, text))
    return found
