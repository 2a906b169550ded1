#pragma once

#include <QString>
#include <QTextFormat>

class QTextCharFormat;

// Hidden text (\v): word processors neither show nor print it, but keep it. Qt cannot hide
// characters, so each hidden run stands in the document as one object character of a kind no
// layout draws (it takes no room), whose format keeps the run's text and formatting for the save.
// A hidden paragraph mark is part of the text, as U+2029.
namespace rtf {

constexpr int kHiddenTextObject = QTextFormat::UserObject + 0x7B;
constexpr int kHiddenTextProperty = QTextFormat::UserProperty + 0x7B;

// The format of the object that stands for text hidden in format.
QTextCharFormat hiddenTextFormat(QTextCharFormat format, const QString &text);
// The hidden text an object's format keeps; empty for every other format.
QString hiddenText(const QTextCharFormat &format);

} // namespace rtf
