#pragma once

#include <QTextFormat>

// Character properties that keep what the editor shows in a simpler form, so a save writes it back.
// Every kept property (here, in listproperties.h, paragraphborders.h, sections.h, tabstops.h) has
// an id of its own: a table cell's format is a character format, and text typed into an empty
// cell takes it.
namespace rtf {

// Character: the text belongs to a note shown in brackets where its mark stood; 1 footnote,
// 2 endnote. The brackets carry it too and are not part of the note.
constexpr int kNoteProperty = QTextFormat::UserProperty + 0x55;
enum NoteKind : int { Footnote = 1, Endnote = 2 };

// Character: the text is the result of a field (a page number in a footer); the value is the
// field's instruction.
constexpr int kFieldProperty = QTextFormat::UserProperty + 0x56;

// Character: effects the editor does not draw (a TextEffect mask), and text raised (positive) or
// lowered by half-points, which the editor shows as a baseline offset.
constexpr int kTextEffectsProperty = QTextFormat::UserProperty + 0x57;
constexpr int kRaiseProperty = QTextFormat::UserProperty + 0x58;
// Paragraph: \keepn, kept on the page of the paragraph after it (the editor does not follow it).
constexpr int kKeepWithNextProperty = QTextFormat::UserProperty + 0x5B;

// Paragraph: Word's automatic space before or after (\sbauto1, \saauto1), an AutoSpacing mask.
// LibreOffice and the editor show the paragraph's \sb and \sa; Word shows its own amount.
constexpr int kAutoSpacingProperty = QTextFormat::UserProperty + 0x6C;
enum AutoSpacing : int { AutoSpaceBefore = 1, AutoSpaceAfter = 2 };

// Paragraph: widow and orphan control as the paragraph named it, \widctlpar (true) or
// \nowidctlpar (false); the editor's pages do not follow it, word processors do.
constexpr int kWidowControlProperty = QTextFormat::UserProperty + 0x78;

// Paragraph: the tab stops the file set left of where the paragraph's first line starts (a list's
// label stops, \tx220\tx720), as RTF words; the editor has no use for them, word processors do.
constexpr int kStopsBeforeLineProperty = QTextFormat::UserProperty + 0x79;

// Paragraph: an empty paragraph the file had before a table at the start of the document or of a
// cell; the empty paragraph Qt keeps there on its own is not written, this one is.
constexpr int kKeptEmptyParagraphProperty = QTextFormat::UserProperty + 0x7A;

// Character: \kerning, the size in half-points from which pairs of letters are kerned; 0 never.
constexpr int kKerningProperty = QTextFormat::UserProperty + 0x59;
enum TextEffect : int { DoubleStrike = 1, Shadow = 2, Outline = 4, Emboss = 8, Engrave = 16 };

// Block: the paragraph stands in a positioned frame; the value is the frame's RTF words
// (\posx, \absw, \pvpg ...), written back as read since the editor shows the text in the flow.
constexpr int kFrameProperty = QTextFormat::UserProperty + 0x60;

// Image: a picture the editor cannot draw (a Windows metafile ...), shown as a box of its size.
// Its data and its picture words (kind, sizes, scaling) are written back as read.
constexpr int kPictureDataProperty = QTextFormat::UserProperty + 0x61;
constexpr int kPictureWordsProperty = QTextFormat::UserProperty + 0x62;

// Table cell: the height of the cell's row in twips (\trrh: positive at least, negative exactly),
// which the editor does not show; written back so the row keeps its height.
constexpr int kRowHeightProperty = QTextFormat::UserProperty + 0x63;

} // namespace rtf
