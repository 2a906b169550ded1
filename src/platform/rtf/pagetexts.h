#pragma once

#include <QByteArray>
#include <QList>
#include <QTextDocumentFragment>

class QTextDocument;

namespace rtf {

// A header or footer the document was read with. The editor does not show it; it travels with the
// document so that saving writes it back.
struct PageText {
    QByteArray kind; // the destination it came from: "header", "footerf", "headerl" ...
    QTextDocumentFragment content;
};

// Which of the headers and footers a page shows, and where they sit, as the file said it.
struct PageTextPlacement {
    bool titlePage = false; // \titlepg: the first page has its own
    bool facingPages = false; // \facingp: left and right pages have their own
    int headerDistance = -1; // \headery, twips from the top edge; -1 when the file names none
    int footerDistance = -1; // \footery, twips from the bottom edge
    bool runsOn = false; // \sbknone in the first section: LibreOffice lays out a later \page by it

    bool operator==(const PageTextPlacement &) const = default;
};

QList<PageText> pageTexts(const QTextDocument &document);
void setPageTexts(QTextDocument &document, const QList<PageText> &texts);
PageTextPlacement pageTextPlacement(const QTextDocument &document);
void setPageTextPlacement(QTextDocument &document, const PageTextPlacement &placement);

} // namespace rtf
