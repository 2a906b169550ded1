#pragma once

#include "databasepassword.h"
#include "documentoutput.h"
#include "editorsubsystem.h"
#include "fakedialogs.h"
#include "fakewordprocessor.h"
#include "frmmain.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "testdatabase.h"
#include "windowcontrol.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A loaded main window with the output commands and the editing commands attached, offscreen.
class OutputTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
        window = loadWindow([this](frmMain &mainWindow) {
            attachEditor(mainWindow);
            attachDocumentOutput(mainWindow);
            registerStandIns(mainWindow);
        });
        ASSERT_TRUE(showExposed(*window));
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    // What the output commands run of other subsystems is recorded.
    void registerStandIns(frmMain &window)
    {
        const auto record
            = [this](const char *name) { return [this, name] { called.append(QString::fromLatin1(name)); }; };
        QObject::connect(&window, &frmMain::StartNewMyForm, &window, record("StartNewMyForm"));
        QObject::connect(&window, &frmMain::AddtoMyForms, &window, record("AddtoMyForms"));
        QObject::connect(&window, &frmMain::SaveAsMSDoc, &window, record("SaveAsMSDoc"));
    }

    void click(const WindowControl &control) { control.click(*window); }
    QAction *menu(QAction *MainMenus::*item) const { return window->menus().*item; }
    void showTab(int tab) { window->SSTab->setCurrentIndex(tab); }

    // Runs work once the modal window that the next command shows is up; a window that work left
    // open is closed, so that a failing test cannot hang.
    static void whenModal(std::function<void(QWidget *)> work)
    {
        QTimer::singleShot(0, [work = std::move(work)] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            work(modal);
            if (modal && modal->isVisible())
                modal->close();
        });
    }

    std::unique_ptr<frmMain> window;
    FakeDialogs fake;
    FakeWordProcessor word;
    QStringList called;
};
