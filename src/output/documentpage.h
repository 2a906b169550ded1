#pragma once

#include "pagesettings.h"
#include "pagesetuprules.h"

class QTextDocument;

// The paper and margins a document is printed, previewed and saved with: its own page, read from
// the file it was opened from or set by a change in Page Setup while it was open; else (a library
// form, a new document) Page Setup's page.
namespace documentpage {

PageSettings printedPage(const QTextDocument &document, const PageSettings &pageSetup);

// The document takes the page from now on, as when the user changes Page Setup with it open.
void setOwnPage(QTextDocument &document, const PageSettings &page);

// Runs write (a save) with the printed page in the document; its own page is kept as it was.
template <typename Write>
auto withPrintedPage(QTextDocument &document, const PageSettings &pageSetup, Write write)
{
    const rtf::PageSettings own = rtf::pageSettings(document);
    setOwnPage(document, printedPage(document, pageSetup));
    auto result = write();
    rtf::setPageSettings(document, own);
    return result;
}

} // namespace documentpage
