#include "documentoutput.h"
#include "editorsubsystem.h"
#include "fakedialogs.h"
#include "frmmain.h"
#include "officeconverter.h"
#include "richtextbox.h"
#include "testdatabase.h"
#include "testio.h"
#include "windowcontrol.h"
#include "windowtest.h"
#include "wordautomation.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The saved .doc and .rtf files as LibreOffice prints them: on the paper and inside the margins the
// user printed the form with.
namespace {

struct PrintedPage {
    double width = 0; // points
    double height = 0;
    double firstWordX = 0; // the left margin, where the first word starts
};

class SavedPaperTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (office::sofficePath().isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
        window = loadWindow([](frmMain &mainWindow) {
            attachEditor(mainWindow);
            attachDocumentOutput(mainWindow);
        });
        attachWordProcessor(*window);
        ASSERT_TRUE(showExposed(*window));
        window->SSTab->setCurrentIndex(2);
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    QString file(const QString &name) const { return folder.filePath(name); }

    void saveAs(QAction *MainMenus::*command, const QString &name)
    {
        fake.pickFile(file(name));
        WindowControl(command).click(*window);
    }

    // The file made a PDF by LibreOffice, its first page as pdftotext reads it.
    PrintedPage printed(const QString &name) const
    {
        const QString pdfFolder = file(name + QStringLiteral(" pdf"));
        if (!QDir().mkpath(pdfFolder))
            return {};
        const office::Conversion pdf = office::convert(file(name), QStringLiteral("pdf"), pdfFolder);
        EXPECT_FALSE(pdf.path.isEmpty()) << pdf.report.toStdString();
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            { QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf.path,
                QStringLiteral("-") });
        process.waitForFinished(60000);
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression page(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\""));
        const auto pageMatch = page.match(html);
        const auto wordMatch = word.match(html);
        if (!pageMatch.hasMatch() || !wordMatch.hasMatch())
            return {};
        return { pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble(),
            wordMatch.captured(1).toDouble() };
    }

    std::unique_ptr<frmMain> window;
    FakeDialogs fake;
};

void expectPage(const PrintedPage &page, double width, double height, double left)
{
    EXPECT_NEAR(page.width, width, 1);
    EXPECT_NEAR(page.height, height, 1);
    EXPECT_NEAR(page.firstWordX, left, 1);
}

} // namespace

TEST_F(SavedPaperTest, LibraryFormPrintsOnPageSetupsPaperAndAnOpenedFileOnItsOwn)
{
    // A library form: Page Setup's Long paper, 8.5 by 13 inches, with its inch margins.
    window->txtContent->setTextRTF("{\\rtf1 KNOW ALL MEN BY THESE PRESENTS\\par}");
    saveAs(&MainMenus::mnuSaveAsRTFFile, QStringLiteral("form.rtf"));
    saveAs(&MainMenus::mnuSaveAsDocFile, QStringLiteral("form.doc"));
    for (const char *saved : { "form.rtf", "form.doc" }) {
        SCOPED_TRACE(saved);
        expectPage(printed(QString::fromLatin1(saved)), 612, 936, 72);
    }

    // An A4 file with margins of 2 cm and 2.5 cm keeps them in both saves.
    ASSERT_TRUE(testio::writeFile(file(QStringLiteral("a4.rtf")),
        "{\\rtf1\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1418\\margb1418 "
        "KNOW ALL MEN BY THESE PRESENTS\\par}"));
    fake.pickFile(file(QStringLiteral("a4.rtf")));
    WindowControl(&MainMenus::mnuOpen).click(*window);
    saveAs(&MainMenus::mnuSaveAsRTFFile, QStringLiteral("a4 copy.rtf"));
    saveAs(&MainMenus::mnuSaveAsDocFile, QStringLiteral("a4 copy.doc"));
    for (const char *saved : { "a4 copy.rtf", "a4 copy.doc" }) {
        SCOPED_TRACE(saved);
        expectPage(printed(QString::fromLatin1(saved)), 595.3, 841.9, 56.7);
    }
    EXPECT_TRUE(fake.boxes().size() == 4) << "one success message a save";
}
