#pragma once

#include <QByteArrayView>
#include <QTextFormat>

class QTextCharFormat;

// RTF's kinds of underline (\ul, \uldb, \ulw, \uld, \ulwave, \ulth ...). The editor draws each in
// the nearest of Qt's underline styles; the kinds Qt has no style for (double, thick, words only)
// keep their word in a property, so a save writes the kind the file had.
namespace rtf {

constexpr int kUnderlineKindProperty = QTextFormat::UserProperty + 0x7C;

// 1 and up for an underline word, 0 for any other word (\ulnone).
int underlineKind(QByteArrayView word);
// Underlines format in a kind underlineKind gave; 0 takes the underline away.
void setUnderline(QTextCharFormat &format, int kind);
// The word a save writes for the format's underline; nullptr where it has none.
const char *underlineWord(const QTextCharFormat &format);

} // namespace rtf
