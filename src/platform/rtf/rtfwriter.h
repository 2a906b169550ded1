#pragma once

#include <QByteArray>

class QFont;
class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

namespace rtf {

// The whole document as a complete RTF file (with its page settings when it has any).
QByteArray write(const QTextDocument &document);

// A piece of a document (a selection) as a complete RTF document. Text without an explicit font
// or size is written in defaultFont; the overload without it uses a new document's default font.
QByteArray writeFragment(const QTextDocumentFragment &fragment);
QByteArray writeFragment(const QTextDocumentFragment &fragment, const QFont &defaultFont);

// The selection as a complete RTF document in its document's default font; its first paragraph
// keeps that paragraph's own format (alignment, indents, the font of its mark) however much of it
// is selected.
QByteArray writeSelection(const QTextCursor &selection);

} // namespace rtf
