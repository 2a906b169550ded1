#!/usr/bin/env python3
"""Compares where LibreOffice lays out each word of an RTF file and of our rewrite of it.

For every .rtf given (or found in a given folder), LibreOffice converts the original and the file
that `rtfconv --rewrite` writes back to PDF; `pdftotext -bbox` gives each word's box. A word of the
original counts as kept when the rewrite has the same word, in the same order, on the same page,
with its top-left corner within the tolerance. Prints a table per file and the share of files
that keep at least the bar's share of their words.

usage: scripts/layout-compare.py [--rtfconv build/bin/rtfconv] [--tolerance 3] [--bar 95]
                                 [--keep DIR] FILE_OR_FOLDER...
"""

import argparse
import difflib
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

WORD = re.compile(
    r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(.*?)</word>'
)


def rtf_files(args):
    files = []
    for arg in args:
        path = Path(arg)
        if path.is_dir():
            files += sorted(p for p in path.iterdir() if p.suffix.lower() == ".rtf")
        else:
            files.append(path)
    return files


def to_pdf(folder, profile):
    """Converts every .rtf in folder to PDF in one LibreOffice run (starting it costs seconds)."""
    sources = sorted(str(p) for p in folder.glob("*.rtf"))
    if not sources:
        return
    subprocess.run(
        ["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
         "--convert-to", "pdf", "--outdir", str(folder)] + sources,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=1800, check=False)


# A bullet drawn from a symbol font and the same bullet as a Unicode character look alike.
BULLETS = {"\uf0b7": "\u2022", "\u00b7": "\u2022", "\uf0a7": "\u25aa", "\u25a0": "\u25aa"}


def words(pdf):
    """The words of a PDF as (page, x, y, text), in reading order."""
    if not pdf.exists():
        return None
    out = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True,
                         check=False).stdout.decode("utf-8", "replace")
    result = []
    for page, body in enumerate(out.split("<page ")[1:]):
        for x, y, text in WORD.findall(body):
            text = html.unescape(text)
            result.append((page, float(x), float(y), BULLETS.get(text, text)))
    return result


def score(original, rewrite, tolerance):
    """(share of words found, share of words found in place), in percent."""
    if not original:
        same = not rewrite
        return (100.0, 100.0) if same else (0.0, 0.0)
    matcher = difflib.SequenceMatcher(None, [w[3] for w in original], [w[3] for w in rewrite],
                                      autojunk=False)
    found = placed = 0
    for block in matcher.get_matching_blocks():
        for k in range(block.size):
            a, b = original[block.a + k], rewrite[block.b + k]
            found += 1
            if a[0] == b[0] and abs(a[1] - b[1]) <= tolerance and abs(a[2] - b[2]) <= tolerance:
                placed += 1
    return 100.0 * found / len(original), 100.0 * placed / len(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--rtfconv", default="build/bin/rtfconv")
    parser.add_argument("--tolerance", type=float, default=3.0, help="points (default 3)")
    parser.add_argument("--bar", type=float, default=95.0, help="percent (default 95)")
    parser.add_argument("--keep", help="folder to keep the rewrites and PDFs in")
    options = parser.parse_args()

    files = rtf_files(options.paths)
    work = Path(options.keep or tempfile.mkdtemp(prefix="layout-compare-")).resolve()
    original_dir, rewrite_dir = work / "original", work / "rewrite"
    for folder in (original_dir, rewrite_dir):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    names = {}
    failed = {}
    for i, source in enumerate(files):
        name = f"{i:03d}-{re.sub(r'[^A-Za-z0-9_.-]', '_', source.stem)}.rtf"
        names[source] = name
        shutil.copyfile(source, original_dir / name)
        run = subprocess.run([options.rtfconv, "--rewrite", str(source), str(rewrite_dir / name)],
                             capture_output=True, timeout=120, check=False)
        if run.returncode != 0:
            failed[source] = run.stderr.decode("utf-8", "replace").strip().splitlines()[-1:]

    profile = Path(tempfile.mkdtemp(prefix="layout-compare-profile-"))
    try:
        to_pdf(original_dir, profile)
        to_pdf(rewrite_dir, profile)
    finally:
        shutil.rmtree(profile, ignore_errors=True)

    rows = []
    for source in files:
        pdf = Path(names[source]).with_suffix(".pdf").name
        original = words(original_dir / pdf)
        rewrite = words(rewrite_dir / pdf)
        if original is None:
            rows.append((source.name, 0, None, None, "LibreOffice cannot read the original"))
        elif rewrite is None:
            note = "; ".join(failed.get(source, [])) or "LibreOffice cannot read the rewrite"
            rows.append((source.name, len(original), 0.0, 0.0, note))
        else:
            found, placed = score(original, rewrite, options.tolerance)
            rows.append((source.name, len(original), found, placed, ""))

    width = max((len(r[0]) for r in rows), default=4)
    print(f"{'file':<{width}}  {'words':>6}  {'text %':>6}  {'place %':>7}")
    for name, count, found, placed, note in rows:
        if found is None:
            print(f"{name:<{width}}  {count:>6}  {'-':>6}  {'-':>7}  {note}")
        else:
            print(f"{name:<{width}}  {count:>6}  {found:>6.1f}  {placed:>7.1f}  {note}")
    scored = [r for r in rows if r[2] is not None]
    good = sum(1 for r in scored if r[3] >= options.bar)
    share = 100.0 * good / len(scored) if scored else 0.0
    print(f"\n{good} of {len(scored)} files keep at least {options.bar:g} % of their words in place "
          f"(within {options.tolerance:g} pt): {share:.1f} %")
    if not options.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
