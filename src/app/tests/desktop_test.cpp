#include "desktopidentity.h"
#include "dialogseam.h"
#include "fakedialogs.h"
#include "fakewordprocessor.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "showndocument.h"
#include "subsystems.h"
#include "testio.h"
#include "testpaths.h"
#include "windowtest.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Docks showed a generic icon and could not group the window with its menu entry: the window had
// no icon and its class ("Quillory PRO") was not the entry's name.
TEST(DesktopIdentity, WindowsCarryTheIconAndTheClassOfTheDesktopEntry)
{
    desktopidentity::apply();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Zendrell");
    EXPECT_EQ(QApplication::applicationName(), "org.example.Zendrell"); // X11's window class
    QWidget window;
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.windowIcon().pixmap(48, 48).isNull());

    QSettings entry(testpaths::sourceDir() + "/src/app/install/org.example.Zendrell.desktop", QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("StartupWMClass").toString(), QApplication::applicationName());
    EXPECT_EQ(entry.value("Icon").toString(), QGuiApplication::desktopFileName());
    // "Open with" offers the program for saved forms, and a double-clicked one reaches it.
    EXPECT_TRUE(entry.value("Exec").toString().endsWith(" %F")) << entry.value("Exec").toString().toStdString();
    const QStringList types = entry.value("MimeType").toStringList().join(';').split(';', Qt::SkipEmptyParts);
    for (const char *type : { "application/rtf", "text/rtf", "application/msword", "text/plain" })
        EXPECT_TRUE(types.contains(QLatin1String(type))) << type;
}

class StartWithFile : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    FakeDialogs dialogs;
    FakeWordProcessor word;
    std::unique_ptr<frmMain> window;
};

// A file given on the command line, or handed over by a later start, opens as File > Open opens
// the file chosen in its dialog, once the window is on screen.
TEST_F(StartWithFile, OpensAsFileOpenWouldOnceTheWindowShows)
{
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    const QString file = folder.filePath("Deed of Sale.rtf");
    ASSERT_TRUE(testio::writeFile(file, rtfOf(u"THIS DEED OF SALE is made"_s)));
    window = loadWindow(attachSubsystems);

    window->openFileWhenShown(file);
    settle();
    EXPECT_TRUE(window->document().DocumentPath().isEmpty()) << "opened before the window showed";
    ASSERT_TRUE(showExposed(*window));
    settle();
    EXPECT_EQ(window->SSTab->currentIndex(), 2);
    EXPECT_EQ(window->txtContent->Text().trimmed(), "THIS DEED OF SALE is made");
    EXPECT_EQ(window->windowTitle(), "Deed of Sale.rtf");
    EXPECT_EQ(window->document().DocumentPath(), file);
    EXPECT_EQ(dialogs::commonDialog().fileName, file) << "the next dialog proposes it";
    EXPECT_TRUE(dialogs.boxes().isEmpty());

    // A file that cannot be read says so as File > Open does, and keeps what was shown.
    window->openFileWhenShown(folder.filePath("gone.rtf"));
    settle();
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_TRUE(dialogs.boxes().at(0).text.contains("gone.rtf"));
    EXPECT_EQ(window->document().DocumentPath(), file);
}

} // namespace
