#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextFrameFormat>

#include <array>
#include <functional>

// Paragraph borders as the rich-text control keeps them: Qt has no block borders, so a
// paragraph's borders ride along in a block property the writer reads back and the editor and the
// print path draw over the laid-out text.
namespace rtf {

class RtfBuffer;

constexpr int kParagraphBordersProperty = QTextFormat::UserProperty + 0x68;
// Block: the room (layout units, above and below) added to the paragraph's spacing for its
// borders, as Word and LibreOffice lay them out; the writer takes it off the spacing again.
constexpr int kBorderRoomProperty = QTextFormat::UserProperty + 0x69;

struct BorderLine {
    int kind = 0; // index into the border kinds (\brdrs, \brdrdb, \brdrdot ...); 0: no border
    int width = 0; // twips (\brdrw); 0 where the file named none
    int space = 0; // twips between the border and the text (\brsp)
    QColor color; // invalid: the text's colour (\brdrcf absent)
    bool operator==(const BorderLine &) const = default;
    bool present() const { return kind > 0; }
};

enum BorderSide : int { BorderTop, BorderLeft, BorderBottom, BorderRight, BorderBetween };
constexpr int kBorderSides = 5;
using ParagraphBorders = std::array<BorderLine, kBorderSides>;

// The kind of a border style control word (brdrs, brdrdb ...), 0 for a word that is none.
int borderKind(QByteArrayView word);
// The control word of a kind, nullptr for 0 or out of range.
const char *borderKindWord(int kind);
bool isDoubleBorder(int kind);
Qt::PenStyle borderPenStyle(int kind);
// The style a table cell's border of a kind is drawn with, and the kind that style saves as; a kind
// that does not come back from its style is kept beside it (kCellBorderKindsProperty).
QTextFrameFormat::BorderStyle cellBorderStyle(int kind);
int cellBorderKind(QTextFrameFormat::BorderStyle style);

ParagraphBorders paragraphBorders(const QTextBlockFormat &format);
void setParagraphBorders(QTextBlockFormat &format, const ParagraphBorders &borders);

// Paragraphs next to each other in the same frame with the same borders share one box.
bool sharesBorders(const QTextBlock &first, const QTextBlock &second);

// Gives the bordered paragraphs from position from to to the room their borders take.
void reserveBorderRoom(QTextDocument &document, int from, int to);
// The paragraph's spacing above and below without its borders' room, in layout units.
qreal spaceAbove(const QTextBlockFormat &format);
qreal spaceBelow(const QTextBlockFormat &format);

// The border words of a paragraph, after its \pard; colorIndex gives a colour's table entry.
void writeParagraphBorders(
    RtfBuffer &out, const QTextBlockFormat &format, const std::function<int(const QColor &)> &colorIndex);

} // namespace rtf
