#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the catalogues against the sources.

Runs lupdate over the translated folders into a temporary catalogue and fails, naming each text,
when a source text is missing from translations/qor.ts (or qor.ts holds one the sources no longer
have), and when a translated catalogue (translations/qor_<language>.ts) lacks a text or leaves it
untranslated (unfinished, empty, or a plural form left empty).

Usage: check-translations.py LUPDATE ROOT [LANGUAGE...]   (default language: de)
ROOT is a tree with translations/ and the folders scripts/translated-folders.sh names.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The text of a <source> or <translation> with lupdate's <byte value="xd"/> escapes."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def messages(path):
    """{(context, source, comment): translation element} of a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), message.findtext("comment") or "")
            found[key] = message
    return found


def untranslated(message):
    """Why a message of a translated catalogue does not count as translated; None when it does."""
    translation = message.find("translation")
    if translation is None:
        return "no translation"
    if translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return "unfinished"
    if message.get("numerus") == "yes":
        forms = translation.findall("numerusform")
        if not forms or any(not text_of(form) for form in forms):
            return "a plural form is empty"
        return None
    return None if text_of(translation) else "empty translation"


def describe(key):
    context, source, comment = key
    shown = source.replace("\r", "\\r").replace("\n", "\\n")
    if len(shown) > 100:
        shown = shown[:97] + "..."
    return f'{context}: "{shown}"' + (f" ({comment})" if comment else "")


def folders(root):
    with open(os.path.join(root, "scripts", "translated-folders.sh"), encoding="utf-8") as f:
        match = re.search(r'^QOR_TRANSLATED_FOLDERS="([^"]*)"', f.read(), re.M)
    return [os.path.join(root, name) for name in match.group(1).split()]


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, root = argv[1], argv[2]
    languages = argv[3:] or ["de"]
    with tempfile.TemporaryDirectory() as work:
        fresh_path = os.path.join(work, "fresh.ts")
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language",
                              "en", *folders(root), "-ts", fresh_path], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"lupdate failed:\n{run.stdout}{run.stderr}", file=sys.stderr)
            return 1
        fresh = messages(fresh_path)
    problems = []
    source_catalogue = os.path.join(root, "translations", "qor.ts")
    listed = messages(source_catalogue)
    for key in fresh:
        if key not in listed:
            problems.append(f"translations/qor.ts lacks {describe(key)}")
    for key in listed:
        if key not in fresh:
            problems.append(f"translations/qor.ts holds a text the sources no longer have: {describe(key)}")
    for language in languages:
        name = f"translations/qor_{language}.ts"
        translated = messages(os.path.join(root, name))
        for key in fresh:
            message = translated.get(key)
            why = "missing" if message is None else untranslated(message)
            if why:
                problems.append(f"{name}: {why}: {describe(key)}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"\n{len(problems)} problem(s). Wrap new texts for translation, run the build's target "
              "update_translations (scripts/update-translations.sh) and translate what it adds.")
        return 1
    print(f"{len(fresh)} texts, all in translations/qor.ts and translated in "
          + ", ".join(f"qor_{l}.ts" for l in languages))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
