#include "printlayout.h"
#include "rtfreader.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The first line of the block, and the second, from the left edge of the text, in inches.
std::pair<qreal, qreal> lineStartsInInches(const QTextDocument &document, int dpi)
{
    const QTextLayout *layout = document.firstBlock().layout();
    if (layout->lineCount() < 2)
        return { -1, -1 };
    return { layout->lineAt(0).x() / dpi, layout->lineAt(1).x() / dpi };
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
        const auto copy = printing::layoutCopy(source, printer);
        copy->setDocumentMargin(0);
        copy->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
        copy->pageCount();

        const auto [first, second] = lineStartsInInches(*copy, printer.logicalDpiX());
        EXPECT_NEAR(first, 1.5, 0.02);
        EXPECT_NEAR(second, 1.0, 0.02);
    }
    EXPECT_EQ(source.firstBlock().blockFormat(), before);
}
