#pragma once

#include <QString>
#include <QTextListFormat>

namespace rtf {

class RtfBuffer;

// Word and LibreOffice put a list's text this far right of its bullet (a quarter inch).
constexpr int kBulletHangTwips = 360;

// A nested list (indent 2 or more) is written as that level of an RTF list, so that Word and
// LibreOffice nest it too; the levels above it share its numbering kind.
int listLevels(const QTextListFormat &format);

QString bulletFor(QTextListFormat::Style style);
// The list's own bullet where it was read with one, else its style's.
QString bulletOf(const QTextListFormat &format);
bool isBullet(QTextListFormat::Style style);

// One \listlevel of the list table: numbering kind, start, marker text and indents.
void writeListLevel(RtfBuffer &out, const QTextListFormat &format, int level, qreal indentWidth);

} // namespace rtf
