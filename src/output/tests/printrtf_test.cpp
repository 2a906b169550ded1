#include "outputfixture.h"

#include "dialogseam.h"
#include "printrtf.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

QString paragraphs(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Paragraph %1 of the agreement between the parties.").arg(i));
    return lines.join(u'\n');
}

// The PDF's text layer as pdftotext reads it, one page after another; empty without pdftotext.
QString pdfText(const QString &path, bool layout = false)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    QStringList arguments { path, QStringLiteral("-") };
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintTest : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        pdf = folder.filePath(QStringLiteral("printed.pdf"));
        QPrinter &printer = dialogs::printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }

    QString pdf;
};

TEST_F(PrintTest, LongDocumentPrintsEveryPageAndAShortOneOne)
{
    const struct {
        int paragraphs;
        bool manyPages;
    } cases[] = { { 3, false }, { 400, true } };
    for (const auto &c : cases) {
        QFile::remove(pdf);
        window->txtContent->setText(paragraphs(c.paragraphs));
        const int pages = PrintRTF(*window->txtContent, dialogs::printer(), 1620, 1440, 1440, 1440);
        EXPECT_EQ(pdfPages(pdf), pages) << c.paragraphs;
        if (c.manyPages)
            EXPECT_GT(pages, 5);
        else
            EXPECT_EQ(pages, 1);
    }
}

// A PDF's text is searched and copied: every printed line is in it once, though the page above
// it drew as far as the page's edge.
TEST_F(PrintTest, PrintedTextLayerHoldsEachLineOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    window->txtContent->setText(paragraphs(150));
    ASSERT_GT(PrintRTF(*window->txtContent, dialogs::printer(), 1620, 1440, 1440, 1440), 2);
    const QString text = pdfText(pdf);
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("Paragraph %1 of").arg(i);
        ASSERT_EQ(text.count(line), 1) << line.toStdString();
    }
}

// Tables print as tables: a row's cells side by side, each cell's text once.
TEST_F(PrintTest, TablesPrintWithCellsSideBySide)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QByteArray rows;
    for (int i = 1; i <= 80; ++i)
        rows += QByteArrayLiteral("\\trowd\\trgaph108\\clbrdrb\\brdrs\\cellx3000\\clbrdrb\\brdrs\\cellx6000\\"
                                  "pard\\intbl Vendor")
            + QByteArray::number(i) + QByteArrayLiteral("\\cell\\pard\\intbl\\qr Vendee")
            + QByteArray::number(i) + QByteArrayLiteral("\\cell\\row\n");
    window->txtContent->setTextRTF("{\\rtf1 Before\\par " + rows + "\\pard After\\par}");
    ASSERT_GT(PrintRTF(*window->txtContent, dialogs::printer(), 1620, 1440, 1440, 1440), 1);
    const QString text = pdfText(pdf, true);
    for (int i = 1; i <= 80; ++i) {
        const QRegularExpression row(QStringLiteral("Vendor%1 +Vendee%1\\b").arg(i));
        ASSERT_EQ(text.count(row), 1) << i << "\n" << text.toStdString();
    }
}

TEST_F(PrintTest, WiderMarginsNeedMorePages)
{
    window->txtContent->setText(paragraphs(400));
    const int normal = PrintRTF(*window->txtContent, dialogs::printer(), 1620, 1440, 1440, 1440);
    const int narrow = PrintRTF(*window->txtContent, dialogs::printer(), 1620, 5760, 1440, 5760);
    EXPECT_GT(narrow, normal);
    // Margins that leave no room print nothing rather than loop.
    EXPECT_EQ(PrintRTF(*window->txtContent, dialogs::printer(), 9000, 1440, 9000, 1440), 0);
}

TEST_F(PrintTest, PrintDocumentChecksAndConfirms)
{
    const struct {
        int tab;
        QString content; // of the active editor
        dialogs::Answer answer;
        QStringList shown;
        bool printed;
    } cases[] = {
        { 2, QString(), dialogs::Answer::No, { "No open document!   " }, false },
        { 0, QStringLiteral("Deed"), dialogs::Answer::No, { "Print Document?   " }, false },
        { 2, QStringLiteral("Deed"), dialogs::Answer::Yes, { "Print Document?   " }, true },
        { 5, QStringLiteral("My deed"), dialogs::Answer::Yes, { "Print Document?   " }, true },
    };
    int seen = 0;
    for (const auto &c : cases) {
        QFile::remove(pdf);
        showTab(c.tab);
        window->txtContent->setText(c.tab == 5 ? QString() : c.content);
        window->txtMyContent->setText(c.tab == 5 ? c.content : QString());
        fake.answerNext(c.answer);
        emit window->PrintDocument();
        QStringList shown;
        for (; seen < fake.boxes().size(); ++seen) {
            shown.append(fake.boxes().at(seen).text);
            EXPECT_EQ(fake.boxes().at(seen).title, "Print");
        }
        EXPECT_EQ(shown, c.shown) << c.tab;
        EXPECT_EQ(QFile::exists(pdf), c.printed) << c.tab;
    }
    EXPECT_EQ(fake.boxes().at(0).style, 48);
    EXPECT_EQ(fake.boxes().at(1).style, 36);
}

TEST_F(PrintTest, PrinterThatCannotOpenIsReported)
{
    dialogs::printer().setOutputFileName(folder.filePath(QStringLiteral("missing/printed.pdf")));
    window->txtContent->setText(QStringLiteral("Deed"));
    fake.answerNext(dialogs::Answer::Yes);
    emit window->PrintDocument();
    ASSERT_EQ(fake.boxes().size(), 2);
    EXPECT_EQ(fake.boxes().at(1).text,
        "The document could not be printed.   \nPlease check the printer and try again.   ");
    EXPECT_EQ(fake.boxes().at(1).style, 16);
}

} // namespace
