#pragma once

#include <QByteArrayList>
#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Document-wide switches the file set (\widowctrl, \htmautsp, \dntblnsbdb ...), each word as read
// without its backslash, its number included. The editor does not follow them, but word
// processors lay the document out by them, so a save writes them back. A document no file set
// (a library form, a new one) has the program's own: widow control on, as a word processor starts
// every new document, so a signature block never prints alone at the top of a page.
QByteArrayList documentSwitches(const QTextDocument &document);
void setDocumentSwitches(QTextDocument &document, const QByteArrayList &switches);
// Back to the program's own switches.
void forgetDocumentSwitches(QTextDocument &document);

// The word of a kept switch without its number ("hyphhotz" of "hyphhotz360").
QByteArrayView switchName(QByteArrayView word);

} // namespace rtf
