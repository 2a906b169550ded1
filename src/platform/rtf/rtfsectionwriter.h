#pragma once

#include "pagesettings.h"
#include "sections.h"

class QTextBlock;
class QTextTable;

namespace rtf {

class RtfBuffer;

// The document's page, in the header.
void writePageSettings(RtfBuffer &out, const PageSettings &page);

// The first section's words that place its headers and footers and start it.
void writeFirstSection(RtfBuffer &out, const PageTextPlacement &placement);

// The first paragraph of a table, which carries the section the table starts.
QTextBlock firstBlockOf(const QTextTable &table);

// Whether two paragraphs are pieces of one that starts a section (split by the user): the break
// between them would be the section's break again.
bool sameSectionStart(const QTextBlock &previous, const QTextBlock &block);

// Ends the section before with \sect (in place of the \par of an open paragraph, or as an empty
// paragraph of its own after a table) and starts the next with \sectd and its words as read. Its
// headers and footers follow, written by the caller.
void writeSectionStart(RtfBuffer &out, const Section &section, bool paragraphOpen);

} // namespace rtf
