#pragma once

class QTextBlockFormat;

namespace rtf {

class RtfBuffer;
struct TabStop;

// One stop's words: its leader, its kind and \tx at twips from the margin.
void writeTabStop(RtfBuffer &out, const TabStop &stop, int twips);

// A paragraph's tab stops. lineStart: where the first line starts, in twips from the margin (the
// editor counts stops from there, RTF from the margin). hangingStop: the left indent of a hanging
// paragraph, a stop that Word and our reader imply, so it is not written; -1 for none. The stops
// the file set left of where the line starts (a list's label stops), which the editor has no use
// for, go first, as read.
void writeTabStops(RtfBuffer &out, const QTextBlockFormat &format, int lineStart, int hangingStop);

} // namespace rtf
