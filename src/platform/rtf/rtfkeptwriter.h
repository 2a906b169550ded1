#pragma once

#include <QStringView>

namespace rtf {

class RtfBuffer;

// A note the editor shows in brackets goes out as a real one: its mark, then its own group that
// the note's text runs fill and closeGroup ends. kind: a NoteKind.
void openNote(RtfBuffer &out, int kind);

// A field's result (a page number in a footer) goes out inside its field, so readers update it;
// the result's runs follow and closeField ends both.
void openField(RtfBuffer &out, QStringView instruction);
void closeField(RtfBuffer &out);

} // namespace rtf
