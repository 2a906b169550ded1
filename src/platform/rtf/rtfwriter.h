#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;
class QTextDocumentFragment;

namespace rtf {

// The whole document as a complete RTF file (with its page settings when it has any).
QByteArray write(const QTextDocument &document);

// A piece of a document (a selection) as a complete RTF document. Text without an explicit font
// or size is written in defaultFont; the overload without it uses a new document's default font.
QByteArray writeFragment(const QTextDocumentFragment &fragment);
QByteArray writeFragment(const QTextDocumentFragment &fragment, const QFont &defaultFont);

} // namespace rtf
