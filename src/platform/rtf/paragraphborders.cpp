#include "paragraphborders.h"

#include "rtfbuffer.h"
#include "rtfunits.h"

#include <QTextCursor>
#include <QTextDocument>

#include <QVariantList>

#include <algorithm>
#include <iterator>

namespace rtf {

namespace {

// Index + 1 is the kind; the order is fixed (a saved document's kinds refer to it).
constexpr const char *kKindWords[] = { "brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash",
    "brdrhair", "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrtriple", "brdrwavy", "brdrinset", "brdroutset",
    "brdremboss", "brdrengrave", "brdrtnthsg", "brdrthtnsg", "brdrtnthtnsg", "brdrtnthmg", "brdrthtnmg",
    "brdrtnthtnmg", "brdrtnthlg", "brdrthtnlg", "brdrtnthtnlg", "brdrwavydb", "brdrdashdotstr", "brdrframe" };
constexpr int kKinds = int(std::size(kKindWords));

constexpr const char *kSideWords[kBorderSides] = { "brdrt", "brdrl", "brdrb", "brdrr", "brdrbtw" };

} // namespace

int borderKind(QByteArrayView word)
{
    for (int i = 0; i < kKinds; ++i) {
        if (word == QByteArrayView(kKindWords[i]))
            return i + 1;
    }
    return 0;
}

const char *borderKindWord(int kind)
{
    return kind >= 1 && kind <= kKinds ? kKindWords[kind - 1] : nullptr;
}

bool isDoubleBorder(int kind)
{
    const QByteArrayView word(borderKindWord(kind) ? borderKindWord(kind) : "");
    return word == "brdrdb" || word == "brdrtriple" || word == "brdrwavydb" || word.startsWith("brdrtnth")
        || word.startsWith("brdrthtn");
}

Qt::PenStyle borderPenStyle(int kind)
{
    const QByteArrayView word(borderKindWord(kind) ? borderKindWord(kind) : "");
    if (word == "brdrdot")
        return Qt::DotLine;
    if (word == "brdrdash" || word == "brdrdashsm")
        return Qt::DashLine;
    if (word == "brdrdashd" || word == "brdrdashdotstr")
        return Qt::DashDotLine;
    if (word == "brdrdashdd")
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

namespace {

// The kind each of Qt's cell border styles saves as.
constexpr struct {
    QTextFrameFormat::BorderStyle style;
    const char *word;
} kCellStyles[] = { { QTextFrameFormat::BorderStyle_Solid, "brdrs" },
    { QTextFrameFormat::BorderStyle_Dotted, "brdrdot" }, { QTextFrameFormat::BorderStyle_Dashed, "brdrdash" },
    { QTextFrameFormat::BorderStyle_Double, "brdrdb" },
    { QTextFrameFormat::BorderStyle_DotDash, "brdrdashd" },
    { QTextFrameFormat::BorderStyle_DotDotDash, "brdrdashdd" },
    { QTextFrameFormat::BorderStyle_Groove, "brdrengrave" },
    { QTextFrameFormat::BorderStyle_Ridge, "brdremboss" },
    { QTextFrameFormat::BorderStyle_Inset, "brdrinset" },
    { QTextFrameFormat::BorderStyle_Outset, "brdroutset" } };

} // namespace

QTextFrameFormat::BorderStyle cellBorderStyle(int kind)
{
    if (isDoubleBorder(kind))
        return QTextFrameFormat::BorderStyle_Double;
    // Otherwise the style of the same name, or of the same pen (small dashes, stripes).
    for (const auto &entry : kCellStyles) {
        if (borderKind(entry.word) == kind)
            return entry.style;
    }
    for (const auto &entry : kCellStyles) {
        if (borderPenStyle(borderKind(entry.word)) == borderPenStyle(kind))
            return entry.style;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

int cellBorderKind(QTextFrameFormat::BorderStyle style)
{
    if (style == QTextFrameFormat::BorderStyle_None)
        return 0;
    for (const auto &entry : kCellStyles) {
        if (entry.style == style)
            return borderKind(entry.word);
    }
    return borderKind("brdrs");
}

ParagraphBorders paragraphBorders(const QTextBlockFormat &format)
{
    ParagraphBorders borders;
    const QVariantList sides = format.property(kParagraphBordersProperty).toList();
    for (int i = 0; i < kBorderSides && i < sides.size(); ++i) {
        const QVariantList side = sides.at(i).toList();
        if (side.size() < 4 || !borderKindWord(side.at(0).toInt()))
            continue;
        BorderLine &line = borders[size_t(i)];
        line.kind = side.at(0).toInt();
        line.width = side.at(1).toInt();
        line.space = side.at(2).toInt();
        line.color = side.at(3).value<QColor>();
    }
    return borders;
}

void setParagraphBorders(QTextBlockFormat &format, const ParagraphBorders &borders)
{
    if (std::none_of(borders.begin(), borders.end(), [](const BorderLine &l) { return l.present(); })) {
        format.clearProperty(kParagraphBordersProperty);
        return;
    }
    QVariantList sides;
    for (const BorderLine &line : borders) {
        sides.append(line.present() ? QVariant(QVariantList { line.kind, line.width, line.space, line.color })
                                    : QVariant(QVariantList {}));
    }
    format.setProperty(kParagraphBordersProperty, sides);
}

bool sharesBorders(const QTextBlock &first, const QTextBlock &second)
{
    return first.isValid() && second.isValid()
        && first.blockFormat().property(kParagraphBordersProperty)
        == second.blockFormat().property(kParagraphBordersProperty)
        && QTextCursor(first).currentFrame() == QTextCursor(second).currentFrame();
}

void reserveBorderRoom(QTextDocument &document, int from, int to)
{
    // A double border's width is that of each of its lines, with as much between them.
    const auto room = [](const BorderLine &line) {
        return line.present() ? twipsToUnits(line.space + line.width * (isDoubleBorder(line.kind) ? 3 : 1))
                              : 0.0;
    };
    QTextCursor cursor(&document);
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(kParagraphBordersProperty) || format.hasProperty(kBorderRoomProperty))
            continue;
        const ParagraphBorders borders = paragraphBorders(format);
        // Inside a shared box only the between-border takes room.
        const qreal above
            = room(sharesBorders(block.previous(), block) ? borders[BorderBetween] : borders[BorderTop]);
        const qreal below = sharesBorders(block, block.next()) ? 0 : room(borders[BorderBottom]);
        if (above == 0 && below == 0)
            continue;
        format.setTopMargin(format.topMargin() + above);
        format.setBottomMargin(format.bottomMargin() + below);
        format.setProperty(kBorderRoomProperty, QVariantList { above, below });
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

qreal spaceAbove(const QTextBlockFormat &format)
{
    const QVariantList room = format.property(kBorderRoomProperty).toList();
    return std::max(0.0, format.topMargin() - (room.size() == 2 ? room.at(0).toReal() : 0));
}

qreal spaceBelow(const QTextBlockFormat &format)
{
    const QVariantList room = format.property(kBorderRoomProperty).toList();
    return std::max(0.0, format.bottomMargin() - (room.size() == 2 ? room.at(1).toReal() : 0));
}

void writeParagraphBorders(
    RtfBuffer &out, const QTextBlockFormat &format, const std::function<int(const QColor &)> &colorIndex)
{
    if (!format.hasProperty(kParagraphBordersProperty))
        return;
    const ParagraphBorders borders = paragraphBorders(format);
    for (int i = 0; i < kBorderSides; ++i) {
        const BorderLine &line = borders[size_t(i)];
        if (!line.present())
            continue;
        out.controlWord(kSideWords[i]);
        out.controlWord(borderKindWord(line.kind));
        if (line.width > 0)
            out.controlWord("brdrw", line.width);
        if (line.space > 0)
            out.controlWord("brsp", line.space);
        if (line.color.isValid())
            out.controlWord("brdrcf", colorIndex(line.color));
    }
}

} // namespace rtf
