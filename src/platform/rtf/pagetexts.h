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

QList<PageText> pageTexts(const QTextDocument &document);
void setPageTexts(QTextDocument &document, const QList<PageText> &texts);

} // namespace rtf
