#pragma once

#include <QByteArray>

class QTextDocument;
class QTextDocumentFragment;

namespace rtf {

// The whole document as a complete RTF file (with its page settings when it has any).
QByteArray write(const QTextDocument &document);

// A piece of a document (a selection) as a complete RTF document.
QByteArray writeFragment(const QTextDocumentFragment &fragment);

} // namespace rtf
