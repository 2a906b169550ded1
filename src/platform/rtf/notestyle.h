#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QTextDocument;

// The document's footnote paragraph style (the style sheet's "Footnote" or Word's "footnote text").
// The editor shows notes in brackets where their mark stood, but LibreOffice lays every note out
// by this style (its hanging indent sets the note's text clear of its number), so its layout words
// are kept and a save writes the style back.
namespace rtf {

class RtfBuffer;

bool isNoteStyleName(QByteArrayView name);
// True for the style words kept: indents, spacing, alignment and size (never a table index).
bool isNoteStyleWord(QByteArrayView word);

// The style's words as read (\s31\li340\fi-340\fs20 Footnote), empty for none.
QByteArray noteStyle(const QTextDocument &document);
void setNoteStyle(QTextDocument &document, const QByteArray &style);
// The style sheet holding the kept style, nothing when there is none.
void writeNoteStyleSheet(RtfBuffer &out, const QTextDocument &document);

} // namespace rtf
