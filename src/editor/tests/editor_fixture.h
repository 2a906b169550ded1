#pragma once

#include "databasepassword.h"
#include "dialogseam.h"
#include "editorsubsystem.h"
#include "fakedialogs.h"
#include "frmmain.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "testdatabase.h"
#include "undocommands.h"
#include "windowcontrol.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A loaded main window with the editing commands attached, on the offscreen platform.
class EditorTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
        window = loadWindow(attachEditor);
        ASSERT_TRUE(showExposed(*window));
        undo = window->findChild<UndoCommands *>();
        ASSERT_NE(undo, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    void click(const WindowControl &control) { control.click(*window); }
    void showTab(int tab) { window->SSTab->setCurrentIndex(tab); }
    bool menuEnabled(QAction *MainMenus::*item) const { return (window->menus().*item)->isEnabled(); }
    static void select(RichTextBox *editor, int start, int length)
    {
        editor->setSelStart(start);
        editor->setSelLength(length);
    }
    // Plain text in both editors, each wholly selected, the tab shown and the change histories of
    // the set-up left behind.
    void prepareBoth(int tab, const QString &text = QStringLiteral("alpha beta"))
    {
        showTab(tab);
        for (RichTextBox *editor : { window->txtContent, window->txtMyContent }) {
            editor->setText(text);
            select(editor, 0, int(text.size()));
        }
    }

    std::unique_ptr<frmMain> window;
    UndoCommands *undo = nullptr;
    FakeDialogs fake;
};
