#pragma once

#include <QString>
#include <QTextListFormat>

class QTextBlock;

namespace rtf {

// Before Qt 6.6 a list always numbers from 1. A list that starts elsewhere keeps its numbering
// style in kListStyleProperty and shows as a list Qt draws no marker for; paintListNumbers draws
// its numbers. These give every reader of a list's style the style it was made with.
QTextListFormat::Style listStyle(const QTextListFormat &format);
bool drawsOwnNumbers(const QTextListFormat &format);

// Sets the list's first number on a format whose style is already set.
void setListStart(QTextListFormat &format, int start);

// The block's list marker text as the list numbers it ("4." for the first item of a list starting
// at 4); empty for bullets and blocks outside a list.
QString listItemText(const QTextBlock &block);
// The same for the block that is item index (from 0) of its list, for a caller that walks the
// list in order: finding a block's place in its list takes as long as the list.
QString listItemText(const QTextBlock &block, int index);

} // namespace rtf
