#pragma once

#include <QTextFormat>

// Properties the rich-text control keeps on list paragraphs, lists and tables beyond what Qt models.
namespace rtf {

// Block: twips between a bullet paragraph's start and its text, as the editor's bullet commands
// set it, so that removing the bullet gives the margin back.
constexpr int kBulletIndentProperty = QTextFormat::UserProperty + 0x51;

// Block: the first-line indent (RTF \fi, twips) a list paragraph was read with, where its number
// stands relative to its text; written back as read.
constexpr int kListFirstIndentProperty = QTextFormat::UserProperty + 0x53;

// List: the number of its first item when not 1 (\levelstartat, \pnstart).
constexpr int kListStartProperty = QTextFormat::UserProperty + 0x54;

// List: where its numbers stand in the space before the text (\leveljc): 1 centred, 2 right
// aligned; absent for left aligned. Written back so long numbers keep the text where it was.
constexpr int kListNumberAlignmentProperty = QTextFormat::UserProperty + 0x66;

// List: the bullet character a bullet list was read with (Qt draws its own bullet); written back.
constexpr int kListBulletProperty = QTextFormat::UserProperty + 0x5A;

// List: its numbering style where the program draws its numbers itself (see listnumbers.h).
constexpr int kListStyleProperty = QTextFormat::UserProperty + 0x5F;

// Table: where its rows start, in twips from the margin (\trleft), when not at the margin.
constexpr int kTableLeftProperty = QTextFormat::UserProperty + 0x64;

// Table cell: the widths in twips (top, left, bottom, right) of borders thinner than the pixel the
// editor draws them with, so that a save writes them as read (Word's grid lines are half a point).
constexpr int kCellBorderTwipsProperty = QTextFormat::UserProperty + 0x65;

// Table cell: the line kinds (top, left, bottom, right; a paragraph border's kind, 0 none) of
// borders Qt draws in a simpler style (thin-thick, triple, wavy ...), so that a save writes them
// as read.
constexpr int kCellBorderKindsProperty = QTextFormat::UserProperty + 0x6E;

// Table cell: the room left or right of a row whose cells start later or end sooner than the
// table's other rows; the row has no such cell, so an empty one is not saved.
constexpr int kFillerCellProperty = QTextFormat::UserProperty + 0x67;

} // namespace rtf
