#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCursor;
class QTextDocument;

namespace rtf {

// True when the data starts like an RTF document ("{\rtf", after optional white space).
bool looksLikeRtf(QByteArrayView data);

struct ReadResult {
    bool ok = false; // false: the data is not RTF at all; the document is left as it was
    QString warning; // set when the input was damaged (truncated, unbalanced) but read anyway
    // The kinds of parts the editor cannot keep that the data had ("headers and footers",
    // "comments", "drawings", "pictures"); each is logged as a warning.
    QStringList leftOut;
};

// Replaces the document's content with the RTF in data (also its page settings). Its undo history
// is cleared and it is marked unmodified.
ReadResult read(QByteArrayView data, QTextDocument &document);

// Inserts the RTF in data at the cursor, replacing its selection.
ReadResult insert(QByteArrayView data, QTextCursor &cursor);

} // namespace rtf
