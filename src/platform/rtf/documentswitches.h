#pragma once

#include <QByteArrayList>

class QTextDocument;

namespace rtf {

// Document-wide compatibility switches the file set (\dntblnsbdb ...). The editor does not follow
// them, but word processors lay the document out by them, so a save writes them back.
QByteArrayList documentSwitches(const QTextDocument &document);
void setDocumentSwitches(QTextDocument &document, const QByteArrayList &switches);

} // namespace rtf
