#!/usr/bin/env python3
"""Makes RTF test documents with LibreOffice: writes flat OpenDocument files (.fodt) that use
tables, tab stops with leaders, paragraph and character styles, lists starting at any number with
nested levels, footnotes, headers and footers and text in several scripts, then has LibreOffice
convert them to .rtf. Feed the folder to scripts/layout-compare.py.

usage: scripts/layout-samples.py FOLDER
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

NS = " ".join(
    f'xmlns:{p}="urn:oasis:names:tc:opendocument:xmlns:{u}"'
    for p, u in [("office", "office:1.0"), ("style", "style:1.0"), ("text", "text:1.0"),
                 ("table", "table:1.0"), ("fo", "xsl-fo-compatible:1.0"),
                 ("svg", "svg-compatible:1.0")])

FONTS = """<office:font-face-decls>
 <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'"/>
 <style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'"/>
 <style:font-face style:name="Liberation Mono" svg:font-family="'Liberation Mono'"/>
 <style:font-face style:name="Noto Sans CJK JP" svg:font-family="'Noto Sans CJK JP'"/>
</office:font-face-decls>"""

STYLES = """
 <style:default-style style:family="paragraph">
  <style:paragraph-properties style:tab-stop-distance="0.5in"/>
  <style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt"
     style:font-name-asian="Noto Sans CJK JP" style:font-size-asian="12pt"/>
 </style:default-style>
 <style:style style:name="Standard" style:family="paragraph"/>
 <style:style style:name="Body" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:margin-bottom="6pt" fo:text-align="justify"/>
 </style:style>
 <style:style style:name="Heading1" style:display-name="Heading 1" style:family="paragraph"
     style:parent-style-name="Standard">
  <style:paragraph-properties fo:margin-top="12pt" fo:margin-bottom="6pt"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="16pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Title" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:text-align="center" fo:margin-bottom="12pt"/>
  <style:text-properties fo:font-size="18pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Code" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:margin-left="0.5in"/>
  <style:text-properties style:font-name="Liberation Mono" fo:font-size="10pt"/>
 </style:style>
 <style:style style:name="Signature" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties>
   <style:tab-stops>
    <style:tab-stop style:position="3in" style:type="center" style:leader-style="dotted" style:leader-text="."/>
    <style:tab-stop style:position="6.5in" style:type="right" style:leader-style="solid" style:leader-text="_"/>
   </style:tab-stops>
  </style:paragraph-properties>
 </style:style>
 <style:style style:name="Amounts" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties>
   <style:tab-stops>
    <style:tab-stop style:position="1.5in"/>
    <style:tab-stop style:position="4in" style:type="char" style:char="." style:leader-style="dotted" style:leader-text="."/>
    <style:tab-stop style:position="5.5in" style:type="right" style:leader-style="dash" style:leader-text="-"/>
   </style:tab-stops>
  </style:paragraph-properties>
 </style:style>
 <style:style style:name="Strong" style:family="text">
  <style:text-properties fo:font-weight="bold" fo:color="#8b0000"/>
 </style:style>
 <style:style style:name="Quote" style:family="text">
  <style:text-properties fo:font-style="italic" style:font-name="Liberation Sans" fo:font-size="11pt"/>
 </style:style>
 <text:list-style style:name="Numbers">
  {levels}
 </text:list-style>
 <text:list-style style:name="Bullets">
  <text:list-level-style-bullet text:level="1" text:bullet-char="•">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab"
       text:list-tab-stop-position="0.5in" fo:text-indent="-0.25in" fo:margin-left="0.5in"/>
   </style:list-level-properties>
  </text:list-level-style-bullet>
 </text:list-style>
 <text:notes-configuration text:note-class="footnote" style:num-format="1" text:start-value="0"
    text:footnotes-position="page" text:start-numbering-at="document"/>
"""

NUMBER_LEVEL = """<text:list-level-style-number text:level="{level}" style:num-suffix="."
    style:num-format="{fmt}" text:start-value="{start}">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab"
       text:list-tab-stop-position="{pos}in" fo:text-indent="-0.25in" fo:margin-left="{pos}in"/>
   </style:list-level-properties>
  </text:list-level-style-number>"""


def numbers(starts):
    formats = ["1", "a", "i", "A", "I"]
    return "\n  ".join(
        NUMBER_LEVEL.format(level=i + 1, fmt=formats[i % 5], start=start, pos=0.5 * (i + 1))
        for i, start in enumerate(starts))


def document(body, header="", footer="", starts=(1, 1, 1)):
    page_extra = ""
    master = ""
    if header:
        master += f"<style:header><text:p>{header}</text:p></style:header>"
    if footer:
        master += f"<style:footer><text:p>{footer}</text:p></style:footer>"
    if header:
        page_extra += ('<style:header-style><style:header-footer-properties fo:min-height="0in" '
                       'fo:margin-bottom="0.2in"/></style:header-style>')
    if footer:
        page_extra += ('<style:footer-style><style:header-footer-properties fo:min-height="0in" '
                       'fo:margin-top="0.2in"/></style:footer-style>')
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NS} office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
{FONTS}
<office:styles>{STYLES.replace("{levels}", numbers(starts))}</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1">
  <style:page-layout-properties fo:page-width="8.5in" fo:page-height="11in" fo:margin-top="1in"
     fo:margin-bottom="1in" fo:margin-left="1in" fo:margin-right="1in"/>
  {page_extra}
 </style:page-layout>
 <style:style style:name="Cols" style:family="table">
  <style:table-properties style:width="6.5in" table:align="left"/>
 </style:style>
 <style:style style:name="Cell" style:family="table-cell">
  <style:table-cell-properties fo:padding="0.04in" fo:border="0.5pt solid #000000"/>
 </style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">{master}</style:master-page></office:master-styles>
<office:body><office:text>
{body}
</office:text></office:body></office:document>
"""


def p(text, style="Body"):
    return f'<text:p text:style-name="{style}">{text}</text:p>'


def table(rows, widths):
    cols = "<table:table-column/>" * len(widths)
    body = "".join(
        "<table:table-row>" + "".join(
            f'<table:table-cell table:style-name="Cell" office:value-type="string">{p(c, "Standard")}</table:table-cell>'
            for c in row) + "</table:table-row>" for row in rows)
    return f'<table:table table:name="T{len(rows)}x{len(widths)}" table:style-name="Cols">{cols}{body}</table:table>'


def items(entries, style="Numbers"):
    """entries: (text, nested entries) pairs."""
    out = [f'<text:list text:style-name="{style}">']
    for text, nested in entries:
        out.append(f"<text:list-item>{p(text, 'Standard')}")
        if nested:
            out.append(items(nested, style))
        out.append("</text:list-item>")
    out.append("</text:list>")
    return "".join(out)


LOREM = ("The parties agree that the terms of this agreement shall bind their heirs, successors and "
         "assigns, and that any notice shall be given in writing at the addresses stated above.")


def samples():
    yield "tables", document(
        p("Schedule of Payments", "Title")
        + table([["Date", "Particulars", "Amount"], ["January 15", "First instalment", "10,000.00"],
                 ["February 15", "Second instalment with a longer description that wraps", "10,000.00"],
                 ["March 15", "Balance", "5,500.00"]], [1, 2, 1])
        + p(LOREM)
        + table([["Vendor", "Vendee"], ["Juan dela Cruz", "Maria Santos"]], [1, 1])
        + p("After the tables."))
    yield "tabstops", document(
        p("Signatures and amounts", "Heading1")
        + p("Name\tSignature\tDate", "Signature")
        + p("Juan dela Cruz\t\t", "Signature")
        + p("Item\tDescription\t1,234.50\t9", "Amounts")
        + p("Total\tAll items\t12.5\t10", "Amounts")
        + p("Default stops:\tone\ttwo\tthree", "Standard"))
    yield "styles", document(
        p("A Title in Its Own Style", "Title") + p("First heading", "Heading1")
        + p(f'{LOREM} <text:span text:style-name="Strong">Strongly worded</text:span> and '
            f'<text:span text:style-name="Quote">quoted words</text:span> in the middle.')
        + p("int main() { return 0; }", "Code") + p("Second heading", "Heading1") + p(LOREM))
    yield "lists-start-4", document(
        p("Numbered from four", "Heading1")
        + items([("Fourth item", []), ("Fifth item", [("Sub one", []), ("Sub two", [])]),
                 ("Sixth item", [("Sub again", [("Deep", []), ("Deeper", [])])])])
        + p("Between the lists.") + items([("Bullet", []), ("Another bullet", [])], "Bullets"),
        starts=(4, 1, 1))
    yield "lists-start-12", document(
        items([(f"Clause {n}", [("Proviso", [])] if n % 2 else []) for n in range(6)])
        + p(LOREM), starts=(12, 3, 2))
    yield "footnotes", document(
        p("Notes", "Heading1")
        + p('The vendor warrants the title<text:note text:id="n1" text:note-class="footnote">'
            '<text:note-citation>1</text:note-citation><text:note-body>'
            '<text:p text:style-name="Standard">Subject to the annotations on the title.</text:p>'
            '</text:note-body></text:note> and will defend it.')
        + p(LOREM))
    yield "header-footer", document(
        p("Document with header and footer", "Heading1") + p(LOREM) + p(LOREM),
        header="Republic of the Philippines", footer="Page footer text")
    yield "scripts", document(
        p("日本語の文章です。契約書の条項を確認してください。", "Standard")
        + p("中文文本：双方同意本协议的条款。", "Standard")
        + p("한국어 텍스트: 계약 조건에 동의합니다.", "Standard")
        + p("Русский текст: стороны согласны с условиями договора.", "Standard")
        + p("Ελληνικό κείμενο: τα μέρη συμφωνούν με τους όρους.", "Standard")
        + p(LOREM))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[1]).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    sources = []
    for name, text in samples():
        path = folder / f"{name}.fodt"
        path.write_text(text, encoding="utf-8")
        sources.append(str(path))
    profile = Path(tempfile.mkdtemp(prefix="layout-samples-profile-"))
    try:
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", "rtf", "--outdir", str(folder)] + sources,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=False)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    for source in sources:
        Path(source).unlink()
    made = sorted(folder.glob("*.rtf"))
    print(f"{len(made)} RTF files in {folder}")
    return 0 if len(made) == len(sources) else 1


if __name__ == "__main__":
    sys.exit(main())
