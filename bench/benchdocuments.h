#pragma once

#include <QByteArray>

namespace benchdocuments {

// A long form as RTF, about 50 letter pages: 250 justified paragraphs of 80 words at 12 points (an
// accented letter and a peso sign among them), every ninth word bold and, with italics, every
// thirteenth of the others italic.
QByteArray fiftyPageForm(bool italics);
// The same form at any length: five of those paragraphs to a page.
QByteArray formOfPages(int pages, bool italics);

} // namespace benchdocuments
