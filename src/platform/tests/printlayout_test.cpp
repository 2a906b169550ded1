#include "borderpainter.h"
#include "printlayout.h"
#include "rtfreader.h"
#include "tableaders.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The first line of the block, and the second, from the left edge of the text, in inches of the
// page the copy is printed on.
std::pair<qreal, qreal> lineStartsInInches(const QTextDocument &document, const QPaintDevice &device)
{
    const QTextLayout *layout = document.firstBlock().layout();
    if (layout->lineCount() < 2)
        return { -1, -1 };
    const qreal perInch = device.logicalDpiX() / printing::deviceScale(device);
    return { layout->lineAt(0).x() / perInch, layout->lineAt(1).x() / perInch };
}

// A white strip five inches wide and one high at dpi, to print on.
QImage blankPage(int dpi)
{
    QImage page(dpi * 5, dpi, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    return page;
}

// The print copy of source laid out across the whole page; its layout's units times scale are the
// page's pixels.
std::unique_ptr<QTextDocument> layoutOn(const QTextDocument &source, QImage &page, qreal &scale)
{
    auto copy = printing::layoutCopy(source);
    scale = printing::deviceScale(page);
    copy->setTextWidth(page.width() / scale);
    return copy;
}

using Overlay = void (*)(QPainter &, const QTextDocument &, const QRectF &, const QColor &);

// The print copy of source drawn on page, with what overlay draws over its text.
std::unique_ptr<QTextDocument> printOn(
    const QTextDocument &source, QImage &page, Overlay overlay, qreal &scale)
{
    auto copy = layoutOn(source, page, scale);
    QPainter painter(&page);
    painter.scale(scale, scale);
    const QRectF all(QPointF(0, 0), QSizeF(page.size()) / scale);
    copy->drawContents(&painter, all);
    overlay(painter, *copy, all, Qt::black);
    return copy;
}

} // namespace

TEST(PrintLayout, ParagraphIndentsKeepTheirWidthOnThePrintedPage)
{
    // \li1440: one inch from the left; \fi720: the first line half an inch further in.
    const QByteArray rtf
        = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\li1440\\fi720\\f0\\fs24 "
        + QByteArray("The affiant deposes and states under oath. ").repeated(12) + "\\par}";
    QTextDocument source;
    ASSERT_TRUE(rtf::read(rtf, source).ok);
    const QTextBlockFormat before = source.firstBlock().blockFormat();

    for (const QPrinter::PrinterMode mode : { QPrinter::HighResolution, QPrinter::ScreenResolution }) {
        SCOPED_TRACE(mode == QPrinter::HighResolution ? "high resolution" : "screen resolution");
        QTemporaryDir folder;
        QPrinter printer(mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("form.pdf")));
        const auto copy = printing::layoutCopy(source);
        copy->setPageSize(printer.pageRect(QPrinter::DevicePixel).size() / printing::deviceScale(printer));
        copy->pageCount();

        const auto [first, second] = lineStartsInInches(*copy, printer);
        EXPECT_NEAR(first, 1.5, 0.02);
        EXPECT_NEAR(second, 1.0, 0.02);
    }
    EXPECT_EQ(source.firstBlock().blockFormat(), before);
}

// Dots fill the gap before a dot-leader stop on screen and on paper alike, and only there.
TEST(PrintLayout, TabLeadersAreDrawnInTheirGapOnly)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24"
                           "\\pard\\tldot\\tqr\\tx5760 Name\\tab 12\\par"
                           "\\pard\\tqr\\tx5760 Name\\tab 12\\par}";
    QTextDocument source;
    ASSERT_TRUE(rtf::read(rtf, source).ok);
    for (const int dpi : { 96, 300 }) {
        SCOPED_TRACE(dpi);
        QImage page = blankPage(dpi);
        qreal scale = 1;
        const auto copy = printOn(source, page, printing::paintTabLeaders, scale);

        // Ink between the end of "Name" and the start of "12", on each line's lower half.
        const auto inkInGap = [&](const QTextBlock &block) {
            const QTextLine line = block.layout()->lineAt(0);
            const qreal lineTop = block.layout()->position().y() + line.y();
            const int from = int(line.cursorToX(4) * scale) + 2;
            const int to = int(line.cursorToX(5) * scale) - 2;
            const int top = int((lineTop + line.ascent() / 2) * scale);
            const int bottom = int((lineTop + line.ascent()) * scale);
            int ink = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = from; x < to; ++x)
                    ink += qGray(page.pixel(x, y)) < 128;
            return std::pair(ink, to - from);
        };
        const auto [dots, width] = inkInGap(copy->firstBlock());
        EXPECT_GT(width, dpi * 3); // the right tab at four inches reached past three inches
        EXPECT_GT(dots, width / 20);
        EXPECT_EQ(inkInGap(copy->lastBlock()).first, 0);
    }
}

// A shaded cell prints its colour and a cell's own margin keeps its text in on paper too.
TEST(PrintLayout, CellShadingAndMarginsArePrinted)
{
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\trowd\\trgaph0"
                           "\\clcbpat1\\cellx2880\\clpadt720\\clpadft3\\cellx5760"
                           "\\pard\\intbl Shaded\\cell Inset\\cell\\row}";
    QTextDocument source;
    ASSERT_TRUE(rtf::read(rtf, source).ok);
    const int dpi = 300;
    QImage page = blankPage(dpi);
    qreal scale = 1;
    const auto copy = layoutOn(source, page, scale);
    QPainter painter(&page);
    painter.scale(scale, scale);
    copy->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(page.size()) / scale));
    painter.end();

    const QTextBlock shaded = copy->find("Shaded").block();
    const QTextBlock inset = copy->find("Inset").block();
    const QRectF shadedBox = copy->documentLayout()->blockBoundingRect(shaded);
    // Right of the text, inside the first cell.
    const int middle = int(shadedBox.center().y() * scale);
    EXPECT_EQ(page.pixelColor(int(dpi * 1.8), middle), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(int(dpi * 3.8), middle), QColor(255, 255, 255));
    // The second cell starts two inches in; its text half an inch further.
    EXPECT_GE(copy->documentLayout()->blockBoundingRect(inset).left() * scale, dpi * 2.5 - 1);
}

// A bordered paragraph prints its box, a run of paragraphs with the same borders shares one box
// with the between-border inside it, and the side borders run the box's whole height.
TEST(PrintLayout, ParagraphBordersDrawOneBoxPerRun)
{
    struct Case {
        const char *first = "";
        const char *second = "";
        int lines = 0; // horizontal lines drawn
    };
    const QByteArray box = "\\li720\\ri720\\box\\brdrs\\brdrw30\\brsp60";
    const QByteArray between = "\\brdrbtw\\brdrs";
    const Case cases[] = {
        { "", between, 4 }, // different borders: a box each
        { "", "", 2 }, // the same: one box, nothing between
        { between, between, 3 }, // one box, the between-border inside it
    };
    for (const Case &c : cases) {
        const QByteArray rtf
            = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\\pard Zero\\par\\pard" + box
            + c.first + " One\\par\\pard" + box + c.second + " Two\\par\\pard Three\\par}";
        QTextDocument source;
        ASSERT_TRUE(rtf::read(rtf, source).ok);
        for (const int dpi : { 96, 300 }) {
            SCOPED_TRACE(testing::Message() << c.first << " | " << c.second << " at " << dpi);
            QImage page = blankPage(dpi);
            qreal scale = 1;
            const auto copy = printOn(source, page, printing::paintParagraphBorders, scale);

            const auto top = [&](int number) {
                const QTextLayout *layout = copy->findBlockByNumber(number).layout();
                return int((layout->position().y() + layout->lineAt(0).y()) * scale);
            };
            const int end = top(3) + 1;
            // Rows inked across a strip right of the words, down to Three's text.
            const auto inked = [&](int y) {
                int ink = 0;
                for (int x = dpi * 2; x < dpi * 4; ++x)
                    ink += qGray(page.pixel(x, y)) < 128;
                return ink > dpi * 2 * 9 / 10;
            };
            int lines = 0;
            for (int y = 0; y < end; ++y)
                lines += inked(y) && (y == 0 || !inked(y - 1));
            EXPECT_EQ(lines, c.lines);

            // The left border, half an inch in less the spacing, runs from One's top to Two's.
            const int x = int(dpi * (720.0 - 60) / 1440);
            int column = 0;
            for (int y = 0; y < end; ++y)
                column += qGray(page.pixel(x - 1, y)) < 128 || qGray(page.pixel(x, y)) < 128;
            EXPECT_GE(column, top(2) - top(1));
        }
    }
}
