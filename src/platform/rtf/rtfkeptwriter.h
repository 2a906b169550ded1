#pragma once

#include <QByteArrayView>
#include <QStringView>

class QTextBlockFormat;
class QTextImageFormat;

namespace rtf {

class RtfBuffer;

// True when words are control words only (\word or \wordN), as the reader keeps them: what goes
// back into a file as read is checked, so a property never writes text or groups.
bool onlyControlWords(const QString &words);

// A note the editor shows in brackets goes out as a real one: its mark, then its own group that
// the note's text runs fill and closeGroup ends. kind: a NoteKind.
void openNote(RtfBuffer &out, int kind);

// A field's result (a page number in a footer) goes out inside its field, so readers update it;
// the result's runs follow and closeField ends both.
void openField(RtfBuffer &out, QStringView instruction);
void closeField(RtfBuffer &out);

// Hidden text in its own group: the run's words (runWords), \v, then the text; a hidden
// paragraph mark (U+2029) is a \par.
void writeHiddenText(RtfBuffer &out, QByteArrayView runWords, QStringView text);

// Word's automatic space before and after a paragraph, where the paragraph had it.
void writeAutoSpacing(RtfBuffer &out, const QTextBlockFormat &format);

// Widow and orphan control where the paragraph named it.
void writeWidowControl(RtfBuffer &out, const QTextBlockFormat &format);

// A positioned frame's words, as the file named them.
void writeFrame(RtfBuffer &out, const QTextBlockFormat &format);

// A picture the editor shows as a box (a Windows metafile ...) goes out as it was read; false
// when the picture is one the editor shows, to be written from its image.
bool writeKeptPicture(RtfBuffer &out, const QTextImageFormat &format);

} // namespace rtf
