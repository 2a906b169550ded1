#pragma once

#include "databasepassword.h"
#include "fakedialogs.h"
#include "favoriteshistory.h"
#include "frmmain.h"
#include "hitnavigation.h"
#include "librarybrowser.h"
#include "listclickevents.h"
#include "listhovercaptions.h"
#include "listprobes.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "testdatabase.h"
#include "windowtest.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A form whose first words are bold, to see that the viewer keeps the formatting.
inline QByteArray boldRtf(const char *heading, const char *body)
{
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24{\\b ") + heading + "}\\par "
        + body + "\\par}";
}

// The main window with the library's handlers attached and loaded from a test "Forms.dat".
class BrowserTest : public WindowTest {
protected:
    void TearDown() override
    {
        form.reset();
        WindowTest::TearDown();
    }

    // An empty list of forms leaves "Forms.dat" missing.
    void start(const QList<FormRecord> &forms)
    {
        form.reset();
        newFormCalls = 0;
        QFile::remove(databasePath());
        if (!forms.isEmpty()) {
            ASSERT_TRUE(makeDatabase(forms));
        }
        restart();
    }

    // A new run of the program over the same folder.
    void restart()
    {
        form.reset();
        form = loadWindow([this](frmMain &mainWindow) {
            new HitNavigation(mainWindow);
            new LibraryBrowser(mainWindow);
            new FavoritesHistory(mainWindow);
            new ListHoverCaptions(mainWindow, mainWindow.libraryTab(), mainWindow.searchTab(),
                mainWindow.favoritesAndHistory());
            QObject::connect(&mainWindow, &frmMain::StartNewMyForm, &mainWindow, [this] { ++newFormCalls; });
        });
        ASSERT_TRUE(showActive(*form));
    }

    void showHitNavigation()
    {
        form->searchTab().btnPreviousHit->show();
        form->searchTab().btnNextHit->show();
        form->searchTab().lblDisplayHits->show();
    }
    bool hitNavigationHidden() const
    {
        return form->searchTab().btnPreviousHit->isHidden() && form->searchTab().btnNextHit->isHidden()
            && form->searchTab().lblDisplayHits->isHidden();
    }

    FakeDialogs dialogs;
    std::unique_ptr<frmMain> form;
    int newFormCalls = 0;
};
