#include "outputfixture.h"

#include "dialogseam.h"
#include "printrtf.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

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
